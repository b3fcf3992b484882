// Type-safe text formatting. An argument is printed by its own type, a missing one prints as
// nothing, and no pattern can make the formatter read or write anything but its arguments.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/text/cstring.h"

struct FormatArgument {
  FormatArgument(std::wstring_view text) : value(text) {}
  FormatArgument(const CString& text) : value(text.View()) {}
  FormatArgument(const wchar_t* text) : value(std::wstring_view(text ? text : L"")) {}
  FormatArgument(double number) : value(number) {}
  template <class Integer>
  requires std::integral<Integer> || std::is_enum_v<Integer> FormatArgument(Integer number)
      : value(static_cast<int64_t>(number)) {}

  std::variant<std::wstring_view, int64_t, double> value;
};

// Knows %s, %c, %d, %X, %f, %g and %%, with a width (zero-padded, or left-aligned by '-') and a
// precision. Size prefixes as in %ld and %I64d are accepted and need not match.
CString FormatList(std::wstring_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
CString Format(std::wstring_view pattern, const Arguments&... arguments) {
  const std::initializer_list<FormatArgument> list = {arguments...};
  return FormatList(pattern, list);
}

// Replaces the inserts %1 to %9.
CString FormatMessage(std::wstring_view pattern, std::initializer_list<FormatArgument> inserts);
