// What the tools that take their content from a file have in common.
#pragma once

#include "src/property/prop.h"

// The end of ValidateSource, for a source that was found at `resolved`. When that is not where the
// tool's path leads, the user is asked whether to search for the file by its name from now on.
HRESULT ConfirmSourceLocation(CProp& sourceFile, const CString& resolved, StringId question);

// The put accessor of a positive scale, which tells a value that is as good as zero from one that
// is merely refused.
HRESULT PutScale(CProp& scale, double value);
