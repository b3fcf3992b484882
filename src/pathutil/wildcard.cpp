/*
 * Matches a text against a pattern by consuming both from the front, with a single remembered
 * position to go back to. Completes deals with the stars and leaves every other symbol to
 * Match::Step. A leading "~" is taken off before matching and turns the result round; lists are
 * split at unescaped commas and tried from left to right.
 */
#include "src/pathutil/wildcard.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/text/cstring.h"

namespace {

constexpr wchar_t kEscape = L'`';
constexpr wchar_t kNot = L'~';

bool IsDigit(wchar_t character) { return character >= L'0' && character <= L'9'; }

// The text must not be empty.
wchar_t Take(std::wstring_view& text) {
  const wchar_t first = text.front();
  text.remove_prefix(1);
  return first;
}

bool TakeIf(std::wstring_view& text, wchar_t wanted) {
  return text.starts_with(wanted) && Take(text) == wanted;
}

// What is left of a text and of its pattern. Each step uses up some of both.
struct Match {
  // Any symbol but a star. Neither the text nor the pattern is empty.
  bool Step() {
    const wchar_t character = Take(text);
    switch (const wchar_t symbol = Take(pattern)) {
      case L'?':
        return true;
      case L'#':
        return IsDigit(character);
      case L'@':
        return IsLetter(character);
      case L'.':
        return !IsLetter(character) && !IsDigit(character);
      case L'[':
        return StepOverClass(character);
      case L' ':
        if (character != L' ') return false;
        if (!pattern.starts_with(L' ')) {
          // The last space of a run in the pattern takes all the spaces left: against four spaces,
          // the first of two takes one and the second three. The minimum covers a text that ends
          // in spaces, where the search finds nothing.
          text.remove_prefix(std::min(text.find_first_not_of(L' '), text.size()));
        }
        return true;
      case kEscape:
        // An escape at the very end of the pattern stands for itself.
        return Same(character, pattern.empty() ? symbol : Take(pattern));
      default:
        return Same(character, symbol);
    }
  }

  bool StepOverClass(wchar_t character) {
    const bool inverted = TakeIf(pattern, kNot);
    const size_t end = pattern.find(L']', 1);  // a bracket in first place is a member
    if (end == pattern.npos) return false;
    std::wstring_view members = pattern.substr(0, end);
    pattern.remove_prefix(end + 1);

    while (!members.empty()) {
      const wchar_t first = Take(members);
      // A hyphen makes a range only with a character behind it; in "[a-]" it is a member.
      const bool isRange = members.size() > 1 && TakeIf(members, L'-');
      const wchar_t last = isRange ? Take(members) : first;
      if (isRange ? first <= character && character <= last : Same(character, first)) {
        return !inverted;
      }
    }
    return inverted;
  }

  bool Same(wchar_t a, wchar_t b) const { return ignoreCase ? ToLower(a) == ToLower(b) : a == b; }

  std::wstring_view text;
  std::wstring_view pattern;
  bool ignoreCase;
};

// After a mismatch only the latest star takes more: what an earlier one could reach by taking
// more, the latest reaches too.
bool Completes(Match match) {
  std::optional<Match> afterStar;
  while (!match.text.empty()) {
    if (TakeIf(match.pattern, L'*')) {
      // The star first takes nothing, and each later mismatch gives it one character more. With
      // "*ab" on "aab", "b" fails on the second "a", the star takes the first, and "ab" then fits.
      afterStar = match;
    } else if (match.pattern.empty() || !match.Step()) {
      if (!afterStar) return false;
      afterStar->text.remove_prefix(1);
      match = *afterStar;
    }
  }
  // Once the text is used up, only stars may remain, since they can stand for nothing.
  return match.pattern.find_first_not_of(L'*') == match.pattern.npos;
}

size_t FirstUnescapedComma(std::wstring_view patterns) {
  // An escape is skipped together with the character behind it: in "a`,b,c" the comma found is the
  // one at 4.
  for (size_t at = 0; at < patterns.size(); at += patterns[at] == kEscape ? 2 : 1) {
    if (patterns[at] == L',') return at;
  }
  return patterns.npos;
}

}  // namespace

bool MatchesWildcard(std::wstring_view text, std::wstring_view pattern, bool ignoreCase) {
  const bool negated = TakeIf(pattern, kNot);
  return Completes({text, pattern, ignoreCase}) != negated;
}

// Each pattern has its own leading "~", and one match is enough: "~a,~b" accepts "a" through its
// second pattern.
bool MatchesAnyWildcard(std::wstring_view text, std::wstring_view patterns, bool ignoreCase) {
  for (;;) {
    const size_t comma = FirstUnescapedComma(patterns);
    if (MatchesWildcard(text, patterns.substr(0, comma), ignoreCase)) return true;
    if (comma == patterns.npos) return false;
    patterns.remove_prefix(comma + 1);
  }
}
