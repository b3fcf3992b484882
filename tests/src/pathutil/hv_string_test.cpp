/*
 * Pins down the edge behaviour of HvString and its wildcard matcher by comparing results on short
 * texts. The string tests cover bounds, trimming, replacement, tokens, the length limit and the
 * ANSI copy. The wildcard tests run a table of pattern lists and then a worst case for
 * backtracking.
 */
#include "src/pathutil/hv_string.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/src/pathutil/fixtures.h"

namespace {

TEST(HvString, SlicesAndSearchesStayInsideTheText) {
  const HvString text = L"abcabc";
  // The start is clamped to 0 without shortening the count, so three characters still come back.
  EXPECT_EQ(text.Mid(-5, 3), L"abc");
  EXPECT_EQ(text.Mid(6, 1), L"");
  EXPECT_EQ(text.Mid(2, 0), L"");
  EXPECT_EQ(text.Find(L"bc", 2), 4);
  EXPECT_EQ(text.Find(L"a", 99), HvString::kNotFound);
  EXPECT_FALSE(text.EndsWith(L"xabcabc"));
}

TEST(HvString, TrimsByWholeAffixOrByCharacterSet) {
  EXPECT_EQ(HvString(L"a\\b\\\\").TrimRight(L"\\"), L"a\\b");
  EXPECT_EQ(HvString(L"xbaABab").TrimRight(L"ab"), L"xbaAB");
  EXPECT_EQ(HvString(L"\\\\").TrimLeft(L"\\"), L"");
  // With true, whole affixes go from both ends whatever their case: AB and ab on the left, AB on
  // the right. With false, the left end goes by character set, dropping a, b, b, a, while the
  // right end still loses a whole ab.
  EXPECT_EQ(HvString(L"ABabbaxbaAB").Trim(L"ab", true), L"baxba");
  EXPECT_EQ(HvString(L"abbaxbaab").Trim(L"ab", false), L"xba");
  EXPECT_EQ(HvString(L"ab").Trim(L"", true), L"ab");
}

TEST(HvString, ReplacedTextIsNotSearchedAgain) {
  const auto replaced = [](auto... arguments) {
    HvString text = L"aXAa";
    text.Replace(arguments...);
    return text;
  };
  EXPECT_EQ(replaced(L"a", L"aa"), L"aaXAaa");
  EXPECT_EQ(replaced(L"a", L"b", true, 2), L"bXba");
  EXPECT_EQ(replaced(L"", L"b"), L"aXAa");
}

TEST(HvString, TokensComeOffTheFront) {
  HvString text = L"srv::share";
  EXPECT_EQ(text.NextToken(L"::"), L"srv");
  EXPECT_EQ(text.NextToken(L"::"), L"share");
  EXPECT_TRUE(text.IsEmpty());
}

TEST(HvString, OverlongResultEmptiesAFormatAndUndoesAnExpansion) {
  const std::wstring longest(HvString::kMaxLength, L'x');
  HvString text;
  text.Format(L"%s", longest.c_str());
  EXPECT_EQ(text.View(), longest);
  // The text still holds the longest string here, so the empty result shows that an overlong
  // format clears it.
  text.Format(L"%s!", longest.c_str());
  EXPECT_EQ(text, L"");

  setenv("DRAV_LONG", ToUtf8(longest).c_str(), 1);
  text = L"%DRAV_LONG%!";
  text.ExpandEnvironment();
  EXPECT_EQ(text, L"%DRAV_LONG%!");
  text = L"%DRAV_LONG%";
  text.ExpandEnvironment();
  EXPECT_EQ(text.View(), longest);
}

TEST(HvString, AnsiCopyReusesItsBuffer) {
  HvString text = L"a name too long to be stored inline";
  const char* const buffer = text.ToAnsi();
  text = "T\xFCr";
  text.Append(L"\u20AC");
  EXPECT_EQ(text.ToAnsi(), buffer);
  EXPECT_STREQ(buffer, "T\xFCr?");
}

TEST(Wildcards, EachSymbolMatchesWhatItStandsFor) {
  // A run of spaces takes a whole run at least as long and gives nothing back, so "a ?" fails on
  // "a" with two spaces. A tilde negates at the start of a pattern or set and is literal in "*~a".
  // An unclosed bracket matches nothing, not even itself.
  const struct {
    const wchar_t* patterns;
    std::vector<HvString> matching, others;
  } cases[] = {
      {L"", {L""}, {L"a"}},
      {L"[a-z]:*,[A-Z]:*", {L"c:\\x", L"C:"}, {L"\\\\srv\\x", L"1:"}},
      {L"#@.?", {L"1a-x", L"0\u00E4  "}, {L"aa-x", L"11-x", L"1a1x", L"1a-"}},
      {L"a  b", {L"a  b", L"a    b"}, {L"a b"}},
      {L"a ?", {L"a   b"}, {L"a  "}},
      {L"*ab**c*", {L"aabxc", L"abcabd"}, {L"acb", L"ab"}},
      {L"*ab", {L"abab"}, {L"aba"}},
      {L"~*`.tmp", {L"a.dwg", L"a-tmp"}, {L"a.tmp"}},
      {L"*~a", {L"x~a"}, {L"xb"}},
      {L"[~a-c]", {L"d", L"B"}, {L"b", L""}},
      {L"[]a-]", {L"]", L"a", L"-"}, {L"b"}},
      {L"[-a]", {L"-", L"a"}, {L"A"}},
      {L"[ab,[~a", {}, {L"a", L"b", L"[ab"}},
      {L"a`,b", {L"a,b"}, {L"a", L"b"}},
      {L"a``,b", {L"a`", L"b"}, {L"a`,b"}},
  };
  for (const auto& [patterns, matching, others] : cases) {
    SCOPED_TRACE(ToUtf8(patterns));
    for (const auto& text : matching)
      EXPECT_TRUE(text.MatchesWildcardList(patterns)) << ToUtf8(text);
    for (const auto& text : others)
      EXPECT_FALSE(text.MatchesWildcardList(patterns)) << ToUtf8(text);
  }
  EXPECT_TRUE(HvString(L"A,B").MatchesWildcardList(L"a,[b]", /*ignoreCase=*/true, /*single=*/true));
  // Ignoring case reaches a character listed in a set, as [b] above, but not a range.
  EXPECT_FALSE(HvString(L"B").MatchesWildcardList(L"[a-c]", /*ignoreCase=*/true));
}

TEST(Wildcards, ManyStarsDoNotTakeExponentialTime) {
  const HvString text = CString(std::wstring(1000, L'a'));
  // Trying every placement of the eight a's among 1000 would take over 10^19 attempts before the
  // absent b is given up.
  EXPECT_FALSE(text.MatchesWildcardList(L"*a*a*a*a*a*a*a*a*b"));
  EXPECT_TRUE((text + L"b").MatchesWildcardList(L"*a*a*a*a*a*a*a*a*b"));
}

}  // namespace
