#include "platform/text/cstring.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

namespace {

constexpr std::wstring_view kWhiteSpace = L" \t\n\v\f\r";
constexpr wchar_t kFirstNonAscii = 0x80;

// Case tables for all of Unicode, whatever the locale of the process is.
locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  return locale;
}

}  // namespace

int CString::Find(std::wstring_view part) const {
  const size_t position = text_.find(part);
  return position == std::wstring::npos ? kNotFound : static_cast<int>(position);
}

CString CString::Left(int count) const { return View().substr(0, std::max(count, 0)); }

CString CString::Mid(int first) const { return View().substr(std::clamp(first, 0, GetLength())); }

CString& CString::Replace(std::wstring_view from, std::wstring_view to) {
  if (from.empty()) return *this;
  for (size_t at = 0; (at = text_.find(from, at)) != std::wstring::npos; at += to.size()) {
    text_.replace(at, from.size(), to);
  }
  return *this;
}

CString& CString::MakeUpper() {
  std::ranges::transform(text_, text_.begin(), ToUpper);
  return *this;
}

CString& CString::MakeLower() {
  std::ranges::transform(text_, text_.begin(), ToLower);
  return *this;
}

CString& CString::Trim() {
  text_.erase(0, text_.find_first_not_of(kWhiteSpace));
  return TrimRight();
}

std::wstring_view Trimmed(std::wstring_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

CString& CString::TrimRight() {
  text_.erase(text_.find_last_not_of(kWhiteSpace) + 1);
  return *this;
}

CString& CString::operator+=(std::wstring_view tail) {
  text_ += tail;
  return *this;
}

CString& CString::operator+=(wchar_t tail) {
  text_ += tail;
  return *this;
}

bool IsLetter(wchar_t character) {
  return UnicodeLocale() ? iswalpha_l(character, UnicodeLocale()) : iswalpha(character);
}

wchar_t ToUpper(wchar_t character) {
  if (character >= kFirstNonAscii && UnicodeLocale()) {
    return static_cast<wchar_t>(towupper_l(character, UnicodeLocale()));
  }
  return character >= L'a' && character <= L'z' ? character - L'a' + L'A' : character;
}

wchar_t ToLower(wchar_t character) {
  if (character >= kFirstNonAscii && UnicodeLocale()) {
    return static_cast<wchar_t>(towlower_l(character, UnicodeLocale()));
  }
  return character >= L'A' && character <= L'Z' ? character - L'A' + L'a' : character;
}

int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] == b[i]) continue;
    const wchar_t left = ToLower(a[i]);
    const wchar_t right = ToLower(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
}
