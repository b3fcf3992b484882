/*
 * Reads and writes numbers through std::from_chars and std::to_chars, which ignore the locale. The
 * four readers share one scan that records how it ended: the Leading functions use whatever it
 * found, while the Parse functions insist that it reached the end of the text.
 */
#include "platform/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/text/encoding.h"

namespace {

template <class Number>
struct Scan {
  Number value{};
  bool negative = false;
  // Also set for a fraction too close to zero, since from_chars reports both with the same error.
  bool overflow = false;
  bool whole = false;
};

// Blanks and a plus sign go first because from_chars accepts neither. Without a number it leaves
// the value at 0, which the Leading functions then return.
template <class Number>
Scan<Number> ScanNumber(std::wstring_view text) {
  // A text of blanks alone gives npos, which the minimum turns into its whole length.
  text.remove_prefix(std::min(text.find_first_not_of(L" \t\r\n"), text.size()));
  if (text.starts_with(L'+')) text.remove_prefix(1);
  const std::string digits = ToUtf8(text);
  const char* const end = digits.data() + digits.size();
  Scan<Number> scan{.negative = digits.starts_with('-')};
  const auto [stop, error] = std::from_chars(digits.data(), end, scan.value);
  scan.overflow = error == std::errc::result_out_of_range;
  scan.whole = error == std::errc() && stop == end;
  return scan;
}

template <class Integer>
Integer LeadingInteger(std::wstring_view text) {
  using Limits = std::numeric_limits<Integer>;
  const auto scan = ScanNumber<Integer>(text);
  // As an int32_t, "-99999999999" gives the lowest value and "99999999999" the highest.
  if (scan.overflow) return scan.negative ? Limits::min() : Limits::max();
  return scan.value;
}

}  // namespace

int64_t LeadingInt64(std::wstring_view text) { return LeadingInteger<int64_t>(text); }

int32_t LeadingInt(std::wstring_view text) { return LeadingInteger<int32_t>(text); }

double LeadingDouble(std::wstring_view text) {
  const auto scan = ScanNumber<double>(text);
  // A negative exponent tells the two range errors apart: "1e-999" stays 0, while "1e999" becomes
  // HUGE_VAL.
  const bool tiny = text.find(L"e-") != text.npos || text.find(L"E-") != text.npos;
  if (scan.overflow && !tiny) return scan.negative ? -HUGE_VAL : HUGE_VAL;
  return scan.value;
}

std::optional<int32_t> ParseInt(std::wstring_view text) {
  const auto scan = ScanNumber<int32_t>(text);
  return scan.whole ? std::optional(scan.value) : std::nullopt;
}

std::optional<double> ParseDouble(std::wstring_view text) {
  const auto scan = ScanNumber<double>(text);
  // from_chars also reads "inf" and "nan", so reaching the end is not enough.
  return scan.whole && std::isfinite(scan.value) ? std::optional(scan.value) : std::nullopt;
}

char* WriteNumber(char* first, double value) {
  // A whole number of at most five digits has no shorter form with an exponent, so its digits are
  // those of the integer, which are much quicker to find. Such numbers are common in drawings.
  constexpr double kPlainBelow = 1e5;
  char* const last = first + kMostNumberCharacters;
  // Negative zero is left to the general case, as an integer would lose its sign. The limit
  // matters too: 100000 is shorter as "1e+05".
  if (std::abs(value) < kPlainBelow && value == std::trunc(value) &&
      !(value == 0 && std::signbit(value))) {
    return std::to_chars(first, last, static_cast<int32_t>(value)).ptr;
  }
  return std::to_chars(first, last, value).ptr;
}

CString ToText(double value) {
  char digits[kMostNumberCharacters];
  return std::wstring(digits, WriteNumber(digits, value));
}

CString IntegerText(int64_t value) {
  char digits[24];
  return std::wstring(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

std::optional<int32_t> ToInt32(double value) {
  using Limits = std::numeric_limits<int32_t>;
  // Truncating before the comparison lets 2147483647.9 fit. Not-a-number fails both comparisons
  // and gives nothing.
  const double whole = std::trunc(value);
  if (whole >= Limits::min() && whole <= Limits::max()) return static_cast<int32_t>(whole);
  return std::nullopt;
}
