#include "platform/text/format.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

constexpr int kDefaultPrecision = 6;
constexpr int kLargestField = 99;

struct Conversion {
  bool alignLeft = false;
  bool padWithZeros = false;
  int width = 0;
  int precision = kDefaultPrecision;
  wchar_t letter = L's';
};

bool Take(std::wstring_view& text, std::wstring_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

int TakeNumber(std::wstring_view& text) {
  int number = 0;
  for (; !text.empty() && text.front() >= L'0' && text.front() <= L'9'; text.remove_prefix(1)) {
    number = std::min(number * 10 + (text.front() - L'0'), kLargestField);
  }
  return number;
}

Conversion TakeConversion(std::wstring_view& text) {
  Conversion conversion;
  conversion.alignLeft = Take(text, L"-");
  conversion.padWithZeros = Take(text, L"0");
  conversion.width = TakeNumber(text);
  if (Take(text, L".")) conversion.precision = TakeNumber(text);
  while (Take(text, L"I64") || Take(text, L"l")) continue;
  if (!text.empty()) {
    conversion.letter = text.front();
    text.remove_prefix(1);
  }
  return conversion;
}

CString Render(std::wstring_view text, const Conversion&) { return text; }

CString Render(int64_t number, const Conversion& conversion) {
  if (conversion.letter == L'c') return std::wstring(1, static_cast<wchar_t>(number));
  char digits[24];
  const int base = conversion.letter == L'X' ? 16 : 10;
  CString text = std::wstring(digits, std::to_chars(digits, std::end(digits), number, base).ptr);
  text.MakeUpper();
  return text;
}

CString Render(double number, const Conversion& conversion) {
  const auto notation =
      conversion.letter == L'f' ? std::chars_format::fixed : std::chars_format::general;
  char digits[512];  // The longest double in fixed notation with the largest precision.
  return std::wstring(
      digits, std::to_chars(digits, std::end(digits), number, notation, conversion.precision).ptr);
}

CString Render(const FormatArgument& argument, const Conversion& conversion) {
  CString text = std::visit([&](auto value) { return Render(value, conversion); }, argument.value);
  if (text.GetLength() >= conversion.width) return text;
  const CString padding =
      std::wstring(conversion.width - text.GetLength(), conversion.padWithZeros ? L'0' : L' ');
  return conversion.alignLeft ? text + padding : padding + text;
}

// Copies the pattern, and has `replace` consume and render what follows each '%'.
template <class Replace>
CString Substitute(std::wstring_view pattern, Replace replace) {
  CString result;
  for (size_t at; (at = pattern.find(L'%')) != pattern.npos;) {
    result += pattern.substr(0, at);
    pattern.remove_prefix(at + 1);
    result += Take(pattern, L"%") ? CString(L"%") : replace(pattern);
  }
  result += pattern;
  return result;
}

}  // namespace

CString FormatList(std::wstring_view pattern, std::span<const FormatArgument> arguments) {
  size_t next = 0;
  return Substitute(pattern, [&](std::wstring_view& rest) {
    const Conversion conversion = TakeConversion(rest);
    return next < arguments.size() ? Render(arguments[next++], conversion) : CString();
  });
}

CString FormatMessage(std::wstring_view pattern, std::initializer_list<FormatArgument> inserts) {
  return Substitute(pattern, [&](std::wstring_view& rest) {
    const size_t index = TakeNumber(rest) - 1;
    return index < inserts.size() ? Render(inserts.begin()[index], {}) : CString();
  });
}
