// Globally unique ids, written in the source as they are written everywhere else: "{...}"_guid.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

struct GUID {
  static constexpr std::string_view kPattern = "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}";

  template <class Char>
  static constexpr std::optional<GUID> Parse(std::basic_string_view<Char> text) {
    if (text.size() != kPattern.size()) return std::nullopt;
    GUID guid;
    for (size_t i = 0, digit = 0; i < text.size(); ++i) {
      if (kPattern[i] != 'X') {
        if (text[i] != kPattern[i]) return std::nullopt;
        continue;
      }
      const int value = HexValue(text[i]);
      if (value < 0) return std::nullopt;
      uint64_t& half = guid.halves[digit++ / 16];
      half = half << 4 | value;
    }
    return guid;
  }

  // The check of null pointers mistakes the comparison that the compiler writes for this
  // one for a 0 that stands for a pointer.
  // NOLINTNEXTLINE(modernize-use-nullptr)
  friend constexpr auto operator<=>(const GUID&, const GUID&) = default;

  std::array<uint64_t, 2> halves{};

 private:
  static constexpr int HexValue(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A') + 10;
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a') + 10;
    return -1;
  }
};

using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL{};

consteval GUID operator""_guid(const char* text, size_t length) {
  return GUID::Parse(std::string_view(text, length)).value();
}

CString StringFromGUID(const GUID& guid);
GUID CoCreateGuid();
