/*
 * Translates between the numbers, global spellings and local spellings of the reserved names by
 * searching one constant table. Testing a name first turns it into its global spelling, so one
 * comparison covers both spellings and any letter case.
 */
#include "host/db/reserved_strings.h"

#include "platform/text/cstring.h"

namespace {

struct Reserved {
  ReservedString which;
  std::wstring_view global;
  std::wstring_view local;
};

using enum ReservedString;

// Searched by number, not indexed, because the numbers have a gap: 10 is followed by 17.
constexpr Reserved kReserved[] = {
    {kByLayer, L"ByLayer", L"ByLayer"},
    {kByBlock, L"ByBlock", L"ByBlock"},
    {kDefault, L"Default", L"Default"},
    {kContinuous, L"Continuous", L"Continuous"},
    {kStandard, L"Standard", L"Standard"},
    {kNormal, L"Normal", L"Normal"},
    {kNone, L"NONE", L"None"},
    {kMonochrome, L"Monochrome", L"Monochrome"},
    {kMissing, L"Missing", L"Missing"},
    {kByColor, L"ByColor", L"ByColor"},
    {kModel, L"Model", L"Model"},
    {kTitle, L"_TITLE", L"Title"},
    {kHeader, L"_HEADER", L"Header"},
    {kData, L"_DATA", L"Data"},
};

bool IsSpelled(const Reserved& reserved, std::wstring_view name) {
  return EqualsNoCase(name, reserved.global) || EqualsNoCase(name, reserved.local);
}

}  // namespace

std::wstring_view dvdbGetReservedString(ReservedString which, Spelling spelling) {
  for (const Reserved& reserved : kReserved) {
    if (reserved.which == which)
      return spelling == Spelling::kGlobal ? reserved.global : reserved.local;
  }
  return {};
}

bool dvdbIsReservedString(std::wstring_view name, ReservedString which) {
  // An empty name is refused first, since a number outside the table also yields an empty spelling
  // and the two would match.
  return !name.empty() && dvdbGlobalSpelling(name) == dvdbGetReservedString(which);
}

std::wstring_view dvdbGlobalSpelling(std::wstring_view name) {
  for (const Reserved& reserved : kReserved) {
    if (IsSpelled(reserved, name)) return reserved.global;
  }
  // This view still points at the caller's characters, so it lasts only as long as they do, unlike
  // the table's literals.
  return name;
}
