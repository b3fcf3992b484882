// Numbers to and from text, the same in every locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

// The number that a text starts with after any blanks, or 0. One that is too large saturates.
int64_t LeadingInt64(std::wstring_view text);
int32_t LeadingInt(std::wstring_view text);
double LeadingDouble(std::wstring_view text);

// The number that is the whole text. A double must be finite.
std::optional<int32_t> ParseInt(std::wstring_view text);
std::optional<double> ParseDouble(std::wstring_view text);

// The shortest text that reads back as the same number.
CString ToText(double value);
// Those characters, written where `first` points, as std::to_chars writes them; answers where they
// end. Room for kMostNumberCharacters is always enough.
inline constexpr size_t kMostNumberCharacters = 32;
char* WriteNumber(char* first, double value);
// In decimal digits, with a minus sign when it is negative.
CString IntegerText(int64_t value);

// Truncates towards zero; nothing when the result does not fit or the value is no number.
std::optional<int32_t> ToInt32(double value);
