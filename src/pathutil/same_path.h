// Whether two paths name the same file: what the rest of the plug-in wants of the path library.
#pragma once

#include "platform/text/cstring.h"
#include "src/pathutil/hv_string.h"

// Goes by the texts where they settle it, then by the files' identity, and by the texts without
// case and the canonical forms when a file cannot be opened: names that differ only in letter case
// are one file only when no two files have them. A server that does not answer a probe is left
// alone. An empty path is the same as no other.
bool HvAreSamePath(const CString& first, const CString& second);

// Absolute, in long form and with variables expanded: a drive path on this computer, a UNC path on
// another. Empty for a path that is empty or too long.
HvString HvGetCanonicalPath(const HvString& path);
