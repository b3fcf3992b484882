// The host is strict. Misuse that a forgiving host would let corrupt a drawing is reported here;
// it fails the command that caused it, and any test.
#pragma once

#include <string_view>

#include "platform/text/cstring.h"

void ReportFault(std::wstring_view description);

// The faults since the last call.
CStringArray TakeFaults();
