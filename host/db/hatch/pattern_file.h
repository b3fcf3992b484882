// Pattern files, and the one that is current: hatches look their patterns up there by name.
// The format is described at the top of host/support/drav.pat.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/db/hatch/pattern.h"
#include "platform/files/text_file.h"

// The pattern that has no lines and fills its area.
inline constexpr std::wstring_view kSolidPattern = L"SOLID";
// The names of patterns whose scale is a pen width begin with this. Lists show them without the
// product's name.
inline constexpr std::wstring_view kIsoPatternPrefix = L"DRAV_ISO";

// How a pattern file is encoded.
inline constexpr TextFormat kPatternFileFormat{.encoding = TextFormat::kAnsi, .escapes = true};

CString dvdbPatternDisplayName(const CString& name);

struct DvDbNamedPattern {
  CString name;
  DvDbPattern families;
};

// The sound patterns of a file, in its order. One with a line that cannot be read is left out.
std::vector<DvDbNamedPattern> dvdbParsePatterns(std::wstring_view text);

// The file that was made current, or else drav.pat on the support path; nothing when that is gone.
std::optional<CString> QWKHatchGetRegistryHPFileName();
// The empty name goes back to drav.pat.
void QWKHatchWriteRegistryHPFileName(std::wstring_view file);

// Those of the sound patterns of the current file, in its order.
CStringArray dvdbPredefinedPatternNames();
// Names ignore letter case. The file is read up to the pattern, and only its lines are kept.
std::optional<DvDbNamedPattern> dvdbFindPredefinedPattern(std::wstring_view name);
// A custom pattern has a file of its own name on the support path, or stands in the current file.
std::optional<DvDbNamedPattern> dvdbFindCustomPattern(std::wstring_view name);
