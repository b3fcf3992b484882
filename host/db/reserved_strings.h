// The names that the host reserves. Each has a global spelling, which is stored, and a local one,
// which is shown; they differ in more than case where the host is translated.
#pragma once

#include <cstdint>
#include <string_view>

enum class ReservedString : int32_t {
  kByLayer = 0,
  kByBlock = 1,
  kDefault = 2,
  kContinuous = 3,
  kStandard = 4,
  kNormal = 5,
  kNone = 6,
  kMonochrome = 7,
  kMissing = 8,
  kByColor = 9,
  kModel = 10,
  kTitle = 17,
  kHeader = 18,
  kData = 19,
};

enum class Spelling { kGlobal, kLocal };

// Empty for a number that reserves nothing.
std::wstring_view dvdbGetReservedString(ReservedString which,
                                        Spelling spelling = Spelling::kGlobal);
// In either spelling and any letter case.
bool dvdbIsReservedString(std::wstring_view name, ReservedString which);
// The global spelling of a reserved name; any other name as it is.
std::wstring_view dvdbGlobalSpelling(std::wstring_view name);
