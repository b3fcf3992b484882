// The drawing in the temporary folder through which a tool that is run hands its content over.
#pragma once

#include <string_view>

inline constexpr std::wstring_view kPasteDrawingName = L"wkclpdata.dwg";
