/*
 * Carries out the editor's services through the current user, the host's application services and
 * the platform. The one state kept is a count of the holds on the floating windows hook.
 */
#include "host/editor/editor.h"

#include <algorithm>

#include "host/db/host_services.h"
#include "platform/environment.h"

namespace {

int floatingHookHolds = 0;

}  // namespace

void dvedPostCommandPrompt() { dvutPrintf(L"\n"); }

std::optional<DvGePoint3d> dvedGetPoint(std::wstring_view prompt) {
  const auto picked = User::Current().PickPoint(prompt);
  if (!picked) return std::nullopt;
  return DvGePoint3d{picked->x, picked->y};
}

void dvedHelp(std::wstring_view topic) { dvutPrintf(L"\nHelp topic: %s\n", topic); }

std::optional<CString> dvedFindFile(std::wstring_view name) {
  return dvdbHostApplicationServices()->findFile(name);
}

void ExpandPathVariables(CString& path) { path = ExpandEnvironmentStringsW(path); }

void EnableFloatingWindowsHook(bool enable) {
  // Two disables need two enables. The floor at 0 keeps a surplus enable from cancelling a later
  // disable.
  floatingHookHolds = std::max(floatingHookHolds + (enable ? -1 : 1), 0);
}

bool IsFloatingWindowsHookEnabled() { return floatingHookHolds == 0; }
