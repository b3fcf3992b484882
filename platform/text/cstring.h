// CString, the wide text of the whole system, and the comparisons that ignore letter case.
// A function that only reads a text takes a std::wstring_view.
#pragma once

#include <compare>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CString {
 public:
  static constexpr int kNotFound = -1;

  CString() = default;
  CString(const wchar_t* text) : text_(text ? text : L"") {}
  CString(std::wstring_view text) : text_(text) {}
  CString(std::wstring text) : text_(std::move(text)) {}

  operator std::wstring_view() const { return text_; }
  std::wstring_view View() const { return text_; }
  const wchar_t* GetString() const { return text_.c_str(); }

  bool IsEmpty() const { return text_.empty(); }
  int GetLength() const { return static_cast<int>(text_.size()); }
  wchar_t operator[](int index) const { return text_[index]; }
  auto begin() const { return text_.begin(); }
  auto end() const { return text_.end(); }

  int Find(std::wstring_view part) const;
  // Slices are cut to what the text holds.
  CString Left(int count) const;
  CString Mid(int first) const;

  void Empty() { text_.clear(); }
  CString& Replace(std::wstring_view from, std::wstring_view to);
  CString& MakeUpper();
  CString& MakeLower();
  CString& Trim();
  CString& TrimRight();
  CString& operator+=(std::wstring_view tail);
  CString& operator+=(wchar_t tail);

  friend CString operator+(CString head, std::wstring_view tail) { return std::move(head += tail); }
  friend bool operator==(const CString& a, std::wstring_view b) { return a.View() == b; }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
    return a.text_.compare(b.text_) <=> 0;
  }
  // Preferred over the view form and its mirror image, which would be ambiguous.
  template <std::same_as<CString> Text>
  friend bool operator==(const CString& a, const Text& b) {
    return a.text_ == b.text_;
  }

 private:
  std::wstring text_;
};

using CStringArray = std::vector<CString>;

template <>
struct std::hash<CString> : std::hash<std::wstring_view> {};

bool IsLetter(wchar_t character);
wchar_t ToUpper(wchar_t character);
wchar_t ToLower(wchar_t character);
// Without the white space at either end, as Trim leaves a text.
std::wstring_view Trimmed(std::wstring_view text);

// Negative, zero or positive. The order is that of the code points and never the locale's.
int CompareNoCase(std::wstring_view a, std::wstring_view b);

inline bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

inline bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

struct LessNoCase {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    return CompareNoCase(a, b) < 0;
  }
};
