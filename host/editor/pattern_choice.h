// What the host offers to dialogs in which a hatch pattern is chosen.
#pragma once

#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

// The predefined patterns as a list shows them.
CStringArray OPMFillPatternList();
// The full name of an entry of that list; empty beyond its end.
CString OPMGetPatName(size_t index);
bool OPMCustomPatternValid(std::wstring_view name);

// Lets the user choose a predefined pattern, starting at `current`. Nothing when they cancel.
std::optional<CString> pattern_palette(const CString& current);
