// The host's rules for the names of symbol table records and styles.
#pragma once

#include <string_view>

#include "platform/text/cstring.h"

namespace DvDbSymbolUtilities {

class Services {
 public:
  int compareSymbolName(std::wstring_view a, std::wstring_view b) const;
  bool isLayerZeroName(std::wstring_view name) const;
  bool isTextStandardName(std::wstring_view name) const;

  // The file's name without folder and extension. It may still need repair.
  CString getSymbolNameFromPathName(std::wstring_view path) const;
  // Trims the name, and puts '_' for each character that no name may hold and for an empty name.
  CString repairSymbolName(std::wstring_view name) const;
};

const Services* servicesPtr106();

}  // namespace DvDbSymbolUtilities
