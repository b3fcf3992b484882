// The host's small utilities for lists in texts, ids, file names and COM arrays.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/com/variant.h"
#include "platform/last_error.h"

namespace DvUt {

// Splits at any of the separators, trims the pieces and drops the empty ones.
CStringArray ParseDelimitedString(std::wstring_view text, std::wstring_view separators);
CString MakeDelimitedString(std::span<const CString> pieces, std::wstring_view separator);

inline CString GuidToString(const GUID& guid) { return StringFromGUID(guid); }
inline std::optional<GUID> StringToGuid(std::wstring_view text) { return GUID::Parse(text); }

inline CString GetSystemErrorMessage(SystemError error) { return SystemErrorText(error); }
// Null for the empty text.
[[nodiscard]] BSTR DvUtA2OLE(std::string_view ansi);

// The folder of the executable.
CString GetExecutablePath();
// A path in the temporary folder that no earlier call has answered.
CString GetTempFile(std::wstring_view prefix, std::wstring_view extension = {});
// Leaves nothing that could name a folder or a drive.
CString RemoveInvalidFileChar(std::wstring_view name);

// Starts with a scheme and "://".
bool IsUrl(std::wstring_view text);
// The last part of its path, decoded. It may hold any character.
CString GetFileNameFromUrl(std::wstring_view url);

std::vector<CComPtr<IUnknown>> CopySafeArrayToUnknownArray(const VARIANT& array);

}  // namespace DvUt
