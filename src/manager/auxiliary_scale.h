// A tool's auxiliary scale names where an extra factor for its scale comes from: nowhere, the plot
// scale of the current layout, or a system variable.
#pragma once

#include "platform/text/cstring.h"

inline constexpr std::wstring_view kNoAuxiliaryScale = L"NONE";

// 1 for a source that is no number or is zero.
double DvTcGetAuxiliaryScaleFactor(std::wstring_view source);

// The source as a tool stores it, and as its accessor answers a stored one.
CString DvTcStoredAuxiliaryScale(std::wstring_view source);
CString DvTcAnsweredAuxiliaryScale(std::wstring_view stored);
