// HvString, the text of the path library: slices, comparisons, trimming, tokens and wildcards.
// Nothing fails: a position outside the text gives an empty slice, a vain search kNotFound.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/cstring.h"
#include "platform/text/format.h"

class HvString {
 public:
  using Text = std::wstring_view;

  static constexpr int kNotFound = -1;
  static constexpr size_t kAll = SIZE_MAX;
  // The most that the library makes of a path, a formatted text or an expansion.
  static constexpr int kMaxLength = 1023;

  HvString() = default;
  HvString(const wchar_t* text) : text_(text) {}
  HvString(Text text) : text_(text) {}
  HvString(CString text) : text_(std::move(text)) {}
  HvString(const HvString& other) : text_(other.text_) {}
  HvString& operator=(const HvString& other);
  HvString& operator=(const char* ansi);

  operator Text() const { return text_; }
  Text View() const { return text_; }
  const wchar_t* GetString() const { return text_.GetString(); }
  // Valid until the next call or the end of this object.
  const char* ToAnsi();

  bool IsEmpty() const { return text_.IsEmpty(); }
  int GetLength() const { return text_.GetLength(); }
  bool FitsBuffer() const { return GetLength() <= kMaxLength; }

  HvString Mid(int start, size_t count = kAll) const;
  HvString Left(size_t count) const { return Mid(0, count); }

  void Empty() { text_.Empty(); }
  void MakeLower() { text_.MakeLower(); }
  void Append(Text tail) { text_ += tail; }
  HvString operator+(Text tail) const { return text_ + tail; }
  // Left to right, never within what was put in. A `maxCount` of 0 replaces all.
  void Replace(Text find, Text with, bool ignoreCase = false, int maxCount = 0);
  // Removes and answers the text before the separator, or all of it. The separator goes too.
  HvString NextToken(Text separator);

  // A result longer than kMaxLength empties the text.
  template <class... Arguments>
  void Format(Text pattern, const Arguments&... arguments) {
    text_ = ::Format(pattern, arguments...);
    if (!FitsBuffer()) Empty();
  }
  // A result longer than kMaxLength leaves the text as it is.
  void ExpandEnvironment();

  int Find(Text other, int from = 0) const;
  int FindOneOf(Text set) const { return FindFirstOf(set); }
  int FindFirstOf(Text set) const { return Position(View().find_first_of(set)); }
  int FindLastOf(Text set) const { return Position(View().find_last_of(set)); }
  int FindFirstNotOf(Text set) const { return Position(View().find_first_not_of(set)); }

  // By the locale.
  int CollateNoCase(Text other) const;
  bool StartsWith(Text other, bool ignoreCase = false) const;
  bool EndsWith(Text other, bool ignoreCase = false) const;
  // See wildcard.h. With `single`, commas are ordinary characters.
  bool MatchesWildcardList(Text patterns, bool ignoreCase = false, bool single = false) const;
  friend bool operator==(const HvString& a, const HvString& b) { return a.text_ == b.text_; }

  // Without the whole suffix, as often as it stands there.
  HvString TrimRight(Text suffix, bool ignoreCase = false) const;
  // With `asPrefix` the same at the start, ignoring case; otherwise TrimLeftChars.
  HvString TrimLeft(Text text, bool asPrefix = false) const;
  HvString Trim(Text text, bool flag) const { return TrimLeft(text, flag).TrimRight(text, flag); }
  HvString TrimLeftChars(Text set) const;

 private:
  static int Position(size_t at) { return at == Text::npos ? kNotFound : static_cast<int>(at); }

  CString text_;
  std::string ansi_;  // kept between conversions, and never copied
};
