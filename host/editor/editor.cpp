#include "host/editor/editor.h"

#include <algorithm>
#include <cstdlib>

#include "host/db/host_services.h"
#include "platform/text/encoding.h"

namespace {

int floatingHookHolds = 0;

}  // namespace

void dvedPostCommandPrompt() { dvutPrintf(L"\n"); }

std::optional<DvGePoint3d> dvedGetPoint(std::wstring_view prompt) {
  const auto picked = User::Current().PickPoint(prompt);
  if (!picked) return std::nullopt;
  return DvGePoint3d{picked->x, picked->y};
}

std::optional<CString> dvedFindFile(std::wstring_view name) {
  return dvdbHostApplicationServices()->findFile(name);
}

void ExpandPathVariables(CString& path) {
  CString expanded;
  std::wstring_view rest = path;
  while (!rest.empty()) {
    const size_t close = rest.front() == L'%' ? rest.find(L'%', 1) : rest.npos;
    const char* value =
        close == rest.npos ? nullptr : std::getenv(ToUtf8(rest.substr(1, close - 1)).c_str());
    expanded += value ? FromUtf8(value) : CString(rest.substr(0, 1));
    rest.remove_prefix(value ? close + 1 : 1);
  }
  path = expanded;
}

void EnableFloatingWindowsHook(bool enable) {
  floatingHookHolds = std::max(floatingHookHolds + (enable ? -1 : 1), 0);
}

bool IsFloatingWindowsHookEnabled() { return floatingHookHolds == 0; }
