#include "platform/text/encoding.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <optional>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastAscii = 0x7F;
constexpr char32_t kLastLatin1 = 0xFF;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateRange = 0x400;

// The smallest code point that takes a UTF-8 sequence of each length.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kFirstSupplementary};

constexpr std::string_view kEscapeLead = "\\U+";
constexpr std::string_view kEscapeLeadLower = "\\u+";
constexpr int kEscapeDigits = 4;
constexpr size_t kEscapeLength = kEscapeLead.size() + kEscapeDigits;
constexpr int kHexadecimal = 16;
constexpr int kBitsPerDigit = 4;

bool IsIn(char32_t surrogates, char32_t unit) { return unit - surrogates < kSurrogateRange; }

char32_t Sanitized(char32_t code) {
  const bool surrogate = IsIn(kHighSurrogates, code) || IsIn(kLowSurrogates, code);
  return surrogate || code > kLastCodePoint ? kReplacement : code;
}

// Decodes the sequence of several bytes that `bytes` starts with, and steps over it.
char32_t TakeSequence(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const int length = std::countl_one(lead);
  bytes.remove_prefix(1);
  if (length < 2 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (bytes.front() & 0x3F);
    bytes.remove_prefix(1);
  }
  return code < kSmallestOfLength[length] ? kReplacement : Sanitized(code);
}

void AppendSequence(char32_t code, std::string& bytes) {
  int length = 2;
  while (length < 4 && code >= kSmallestOfLength[length + 1]) ++length;
  bytes += static_cast<char>(0xFF00 >> length | code >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    bytes += static_cast<char>(0x80 | (code >> shift & 0x3F));
  }
}

// The UTF-16 unit of the escape that the bytes begin with, if they do. A unit of 0 would end the
// text where it is kept, so it is no escape.
std::optional<char16_t> LeadingEscape(std::string_view bytes) {
  if (bytes.size() < kEscapeLength ||
      !(bytes.starts_with(kEscapeLead) || bytes.starts_with(kEscapeLeadLower)))
    return std::nullopt;
  const char* const end = bytes.data() + kEscapeLength;
  uint16_t unit = 0;
  const auto read = std::from_chars(bytes.data() + kEscapeLead.size(), end, unit, kHexadecimal);
  return read.ptr == end && unit != 0 ? std::optional<char16_t>(unit) : std::nullopt;
}

}  // namespace

std::u16string ResolveUnicodeEscapes(
    std::string_view bytes, const std::function<std::u16string(std::string_view)>& decode) {
  std::u16string units;
  size_t start = 0;
  for (size_t at = bytes.find('\\'); at != bytes.npos; at = bytes.find('\\', at)) {
    const std::optional<char16_t> escaped = LeadingEscape(bytes.substr(at));
    if (!escaped) {
      ++at;
      continue;
    }
    units += decode(bytes.substr(start, at - start));
    units += *escaped;
    at = start = at + kEscapeLength;
  }
  return units + decode(bytes.substr(start));
}

std::string ToUtf8(std::wstring_view text) {
  const auto isAscii = [](char32_t code) { return code <= kLastAscii; };
  if (std::ranges::all_of(text, isAscii)) return {text.begin(), text.end()};
  std::string bytes;
  for (const char32_t code : text) {
    if (isAscii(code)) {
      bytes += static_cast<char>(code);
    } else {
      AppendSequence(Sanitized(code), bytes);
    }
  }
  return bytes;
}

CString FromUtf8(std::string_view bytes) {
  const auto isAscii = [](unsigned char byte) { return byte <= kLastAscii; };
  if (std::ranges::all_of(bytes, isAscii)) return std::wstring(bytes.begin(), bytes.end());
  CString text;
  while (!bytes.empty()) {
    if (isAscii(bytes.front())) {
      text += static_cast<wchar_t>(bytes.front());
      bytes.remove_prefix(1);
    } else {
      text += static_cast<wchar_t>(TakeSequence(bytes));
    }
  }
  return text;
}

std::u16string ToUtf16(std::wstring_view text) {
  std::u16string units;
  for (const wchar_t character : text) {
    const char32_t code = Sanitized(character);
    if (code < kFirstSupplementary) {
      units += static_cast<char16_t>(code);
    } else {
      const char32_t offset = code - kFirstSupplementary;
      units += static_cast<char16_t>(kHighSurrogates + offset / kSurrogateRange);
      units += static_cast<char16_t>(kLowSurrogates + offset % kSurrogateRange);
    }
  }
  return units;
}

CString FromUtf16(std::u16string_view units) {
  CString text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (IsIn(kHighSurrogates, code) && i + 1 < units.size() && IsIn(kLowSurrogates, units[i + 1])) {
      code = kFirstSupplementary + (code - kHighSurrogates) * kSurrogateRange +
             (units[++i] - kLowSurrogates);
    }
    text += static_cast<wchar_t>(Sanitized(code));
  }
  return text;
}

char ToAnsiCharacter(wchar_t character) {
  return static_cast<char32_t>(character) <= kLastLatin1 ? static_cast<char>(character) : '?';
}

std::string ToAnsi(std::wstring_view text) {
  std::string bytes;
  for (const wchar_t character : text) bytes += ToAnsiCharacter(character);
  return bytes;
}

CString FromAnsi(std::string_view bytes) {
  // Made in one piece: large files are decoded here.
  std::wstring text(bytes.size(), L'\0');
  std::ranges::transform(bytes, text.begin(), [](unsigned char byte) { return wchar_t{byte}; });
  return text;
}

CString FromEscapedAnsi(std::string_view bytes) {
  if (bytes.find('\\') == bytes.npos) return FromAnsi(bytes);
  return FromUtf16(ResolveUnicodeEscapes(bytes, [](std::string_view latin1) {
    std::u16string units(latin1.size(), u'\0');
    std::ranges::transform(latin1, units.begin(),
                           [](unsigned char byte) { return char16_t{byte}; });
    return units;
  }));
}

std::string ToEscapedAnsi(std::wstring_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string bytes;
  for (const char16_t unit : ToUtf16(text)) {
    if (unit <= kLastLatin1) {
      bytes += static_cast<char>(unit);
      continue;
    }
    bytes += kEscapeLead;
    for (int digit = kEscapeDigits - 1; digit >= 0; --digit)
      bytes += kDigits[unit >> digit * kBitsPerDigit & (kHexadecimal - 1)];
  }
  return bytes;
}
