#include "src/pathutil/hv_string.h"

#include <algorithm>
#include <cwchar>

#include "platform/environment.h"
#include "platform/text/encoding.h"
#include "src/pathutil/wildcard.h"

namespace {

// The ANSI buffer is given back only when a long text would leave most of it unused.
constexpr size_t kShortAnsiSize = 128;
constexpr size_t kMostAnsiSlack = 10;

int Collation(CString a, CString b, bool ignoreCase) {
  if (ignoreCase) {
    a.MakeLower();
    b.MakeLower();
  }
  return std::wcscoll(a.GetString(), b.GetString());
}

bool HasPrefix(std::wstring_view text, std::wstring_view prefix, bool ignoreCase) {
  return Collation(text.substr(0, prefix.size()), prefix, ignoreCase) == 0 &&
         text.size() >= prefix.size();
}

bool HasSuffix(std::wstring_view text, std::wstring_view suffix, bool ignoreCase) {
  return text.size() >= suffix.size() &&
         Collation(text.substr(text.size() - suffix.size()), suffix, ignoreCase) == 0;
}

}  // namespace

HvString& HvString::operator=(const HvString& other) {
  text_ = other.text_;
  return *this;
}

HvString& HvString::operator=(const char* ansi) {
  text_ = FromAnsi(ansi ? ansi : "");
  return *this;
}

const char* HvString::ToAnsi() {
  const size_t needed = View().size() + 1;
  ansi_.resize(View().size());
  if (needed > kShortAnsiSize && ansi_.capacity() > kMostAnsiSlack * needed) ansi_.shrink_to_fit();
  std::ranges::transform(text_, ansi_.begin(), ToAnsiCharacter);
  return ansi_.c_str();
}

HvString HvString::Mid(int start, size_t count) const {
  return View().substr(std::clamp(start, 0, GetLength()), count);
}

void HvString::Replace(Text find, Text with, bool ignoreCase, int maxCount) {
  if (find.empty()) return;
  CString result;
  Text rest = text_;
  for (int count = 0; !rest.empty() && (maxCount == 0 || count < maxCount);) {
    if (ignoreCase ? StartsWithNoCase(rest, find) : rest.starts_with(find)) {
      result += with;
      rest.remove_prefix(find.size());
      ++count;
    } else {
      result += rest.front();
      rest.remove_prefix(1);
    }
  }
  text_ = result + rest;
}

HvString HvString::NextToken(Text separator) {
  const int found = Find(separator);
  const HvString token = found == kNotFound ? *this : Left(found);
  text_ = text_.Mid(token.GetLength() + static_cast<int>(separator.size()));
  return token;
}

void HvString::ExpandEnvironment() {
  const HvString expanded = ExpandEnvironmentStringsW(text_);
  if (expanded.FitsBuffer()) *this = expanded;
}

int HvString::Find(Text other, int from) const {
  return Position(View().find(other, std::max(from, 0)));
}

int HvString::CollateNoCase(Text other) const {
  return Collation(text_, other, /*ignoreCase=*/true);
}

bool HvString::StartsWith(Text other, bool ignoreCase) const {
  return HasPrefix(text_, other, ignoreCase);
}

bool HvString::EndsWith(Text other, bool ignoreCase) const {
  return HasSuffix(text_, other, ignoreCase);
}

bool HvString::MatchesWildcardList(Text patterns, bool ignoreCase, bool single) const {
  return single ? MatchesWildcard(text_, patterns, ignoreCase)
                : MatchesAnyWildcard(text_, patterns, ignoreCase);
}

HvString HvString::TrimRight(Text suffix, bool ignoreCase) const {
  Text rest = text_;
  while (!suffix.empty() && HasSuffix(rest, suffix, ignoreCase)) rest.remove_suffix(suffix.size());
  return rest;
}

HvString HvString::TrimLeft(Text text, bool asPrefix) const {
  if (!asPrefix) return TrimLeftChars(text);
  Text rest = text_;
  while (!text.empty() && HasPrefix(rest, text, /*ignoreCase=*/true)) {
    rest.remove_prefix(text.size());
  }
  return rest;
}

HvString HvString::TrimLeftChars(Text set) const {
  const int first = FindFirstNotOf(set);
  return first == kNotFound ? HvString() : Mid(first);
}
