// What a pattern file says about a pattern. It becomes the description of a tool made from a hatch.
#pragma once

#include "platform/text/cstring.h"

// Empty when the file cannot be read or has no such pattern. The last file read is remembered, as
// one drop asks about many patterns of the same file.
CString GetPatternDescription(const CString& patternName, const CString& patternFile);
