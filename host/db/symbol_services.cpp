#include "host/db/symbol_services.h"

#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "platform/files/path.h"

namespace DvDbSymbolUtilities {

int Services::compareSymbolName(std::wstring_view a, std::wstring_view b) const {
  return CompareNoCase(a, b);
}

bool Services::isLayerZeroName(std::wstring_view name) const { return name == kLayerZero; }

bool Services::isTextStandardName(std::wstring_view name) const {
  return dvdbIsReservedString(name, ReservedString::kStandard);
}

CString Services::getSymbolNameFromPathName(std::wstring_view path) const {
  return PathRemoveExtensionW(PathFindFileNameW(path));
}

CString Services::repairSymbolName(std::wstring_view name) const {
  constexpr std::wstring_view kForbidden = L"<>/\\\":;?*|,=";
  const CString trimmed = CString(name).Trim();
  CString repaired;
  for (const wchar_t character : trimmed) {
    const bool allowed = character >= L' ' && kForbidden.find(character) == kForbidden.npos;
    repaired += allowed ? character : L'_';
  }
  return repaired.IsEmpty() ? L"_" : repaired;
}

const Services* servicesPtr106() {
  static constexpr Services kServices;
  return &kServices;
}

}  // namespace DvDbSymbolUtilities
