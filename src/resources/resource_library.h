// The plug-in's resource library, which holds all its texts, dialog templates and pictures.
#pragma once

#include <string_view>

#include "platform/library/library.h"
#include "platform/text/format.h"
#include "src/resources/string_ids.h"

inline constexpr std::wstring_view kResourceLibraryName = L"DvTcToolsRes.dll";

// It then stays loaded for the life of the process.
bool DvTcLoadResourceLibrary();
// Null until it is loaded.
HMODULE DvTcResourceLibrary();

// Empty when the text, or the whole library, is missing.
CString DvTcLoadString(StringId id);

template <class... Arguments>
CString DvTcFormatString(StringId id, const Arguments&... arguments) {
  return Format(DvTcLoadString(id), arguments...);
}
