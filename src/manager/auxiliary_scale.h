// A tool's auxiliary scale names where an extra factor for its scale comes from: nowhere, the plot
// scale of the current layout, or a system variable.
#pragma once

#include <optional>

#include "platform/text/cstring.h"

inline constexpr std::wstring_view kNoAuxiliaryScale = L"NONE";

// 1 for a source that is no number or is zero.
double DvTcGetAuxiliaryScaleFactor(std::wstring_view source);

// The source as a tool stores it, and as its accessor answers a stored one. A put gets nothing
// for a source that would give no factor in this session: neither of the two names, nor a system
// variable that holds a number. A stored one is still read as it is, for one from elsewhere.
std::optional<CString> DvTcStoredAuxiliaryScale(std::wstring_view source);
CString DvTcAnsweredAuxiliaryScale(std::wstring_view stored);
