/*
 * Checks the text layer by comparing results with literal texts: formatting, number parsing and
 * writing, conversions between encodings, code pages, and the byte reader and writer. Most round
 * trips start from a text with characters of one to four UTF-8 bytes, so a conversion that handles
 * only the short forms fails. Input that is malformed or out of range has a fixed outcome here
 * too, such as U+FFFD, a saturated number or a failed result.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/text/bytes.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"
#include "tests/support/printers.h"

namespace {

TEST(Text, FormatPrintsArgumentsByTheirOwnType) {
  EXPECT_EQ(Format(L"%s%d.%03d %c %I64d%%", L"Door", 32, 7, L'x', int64_t{1} << 40),
            L"Door32.007 x 1099511627776%");
  EXPECT_EQ(Format(L"%.16g %f", 1.0 / 3, -0.25), L"0.3333333333333333 -0.250000");
  // The argument holds format marks itself and must come out as it is, not be scanned again. A
  // mark without an argument prints nothing.
  EXPECT_EQ(Format(L"[%s] [%s] [%n]", L"%s%n"), L"[%s%n] [] []");
  EXPECT_EQ(FormatMessage(L"%2 in %1%3", {L"a.dwg", L"Tag"}), L"Tag in a.dwg");
}

TEST(Text, LeadingNumbersSaturateAndWholeNumbersAreStrict) {
  // The leading forms skip blanks, take a sign and stop at the first character that does not fit.
  // ParseDouble below needs the whole text to be one finite number.
  EXPECT_EQ(LeadingInt(L" +12abc"), 12);
  EXPECT_EQ(LeadingInt(L"-99999999999"), INT32_MIN);
  EXPECT_EQ(LeadingDouble(L"2.5mm"), 2.5);
  for (const auto* text : {L"", L"1x", L"nan", L"1e999"}) EXPECT_FALSE(ParseDouble(text)) << text;
  EXPECT_FALSE(ToInt32(3e9));
}

TEST(Text, NumberIsWrittenAsTheShortestTextThatReadsBack) {
  const auto shortest = [](double value) {
    char digits[kMostNumberCharacters];
    // Without a format, std::to_chars writes the fewest characters that read back as the same
    // double, which makes it the reference for ToText.
    return FromUtf8(std::string_view(digits, std::to_chars(digits, std::end(digits), value).ptr));
  };
  // 7 shares no factor with 10, so the steps reach numbers ending in each digit without trying all
  // of them.
  constexpr int kStep = 7;
  for (int whole = -120'000; whole <= 120'000; whole += kStep) {
    ASSERT_EQ(ToText(whole), shortest(whole)) << whole;
  }
  for (const double value : {0.0, -0.0, 99'999.0, -99'999.0, 1e5, -1e5, 12.5, 1e-7, 1e300,
                             0.1 + 0.2, std::numeric_limits<double>::denorm_min(), HUGE_VAL,
                             -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_EQ(ToText(value), shortest(value)) << value;
  }
  EXPECT_EQ(ToText(-0.0), L"-0");
  // "1e+05" has five characters and "100000" six, so the exponent wins. 99999 is still written in
  // full.
  EXPECT_EQ(ToText(1e5), L"1e+05");
}

TEST(Text, EncodingsCarryEveryPlaneAndReplaceWhatIsMalformed) {
  const CString text = L"a\u00E9\u20AC\U0001F6AA";
  EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
  EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
  // The overlong pair C0 80 and the cut-off E2 82 become one U+FFFD each, not one per byte.
  EXPECT_EQ(FromUtf8("\xC0\x80z\xE2\x82"), L"\uFFFDz\uFFFD");
  EXPECT_TRUE(EqualsNoCase(L"T\u00DCR", L"t\u00FCr"));
  // The code page has E9 but not the euro sign. U+1F6AA lies above FFFF and is written as its two
  // surrogates, which must join again on the way back.
  EXPECT_EQ(ToEscapedAnsi(text), "a\xE9\\U+20AC\\U+D83D\\U+DEAA");
  EXPECT_EQ(FromEscapedAnsi(ToEscapedAnsi(text)), text);
  EXPECT_EQ(FromEscapedAnsi("\\u+00e9 \\U+-0E9 \\U+0E9 \\U+0000"),
            L"\u00E9 \\U+-0E9 \\U+0E9 \\U+0000");
  // A drawing reads them alike, around the text of its own code page.
  const auto asUtf8 = [](std::string_view bytes) { return ToUtf16(FromUtf8(bytes)); };
  // Of two backslashes the first is plain text and the second begins the escape. The callback
  // decodes the bytes between the escapes, and an escape of zero stays as text.
  EXPECT_EQ(FromUtf16(ResolveUnicodeEscapes("\xC3\xA4\\u+00e9\\\\U+20AC\\U+0000", asUtf8)),
            L"\u00E4\u00E9\\\u20AC\\U+0000");
}

TEST(Text, CodePagesGiveTheirOwnCharactersAboveAscii) {
  const std::pair<int, std::wstring_view> cases[] = {
      {1250, L"a\u0160\u02C7\u0154\u0171\u02D9"}, {1251, L"a\u0409\u040E\u0410\u044B\u044F"},
      {1252, L"a\u0160\u00A1\u00C0\u00FB\u00FF"}, {1253, L"a\uFFFD\u0385\u0390\u03CB\uFFFD"},
      {1254, L"a\u0160\u00A1\u00C0\u00FB\u00FF"},
  };
  for (const auto& [number, text] : cases) {
    const CodePage* page = FindCodePage(number);
    ASSERT_TRUE(page) << number;
    EXPECT_EQ(FromCodePage("a\x8A\xA1\xC0\xFB\xFF", *page), text) << number;
  }
  // The row above gives 1254 the same characters as 1252. These bytes tell the two apart.
  EXPECT_EQ(FromCodePage("\x81\x9E\xD0\xF0", *FindCodePage(1254)), L"\uFFFD\uFFFD\u011E\u011F");
  EXPECT_FALSE(FindCodePage(932));
  EXPECT_FALSE(FindCodePage(0));
}

TEST(Text, ByteReaderFailsInsteadOfPassingTheEnd) {
  Bytes bytes;
  // The limit of 4 counts the terminator, so "Window" is cut to "Win". The last text has no
  // terminator, which makes the second read below fail.
  ByteWriter(bytes).Write<int32_t>(7).WriteTerminatedText(L"Window", 4).WriteText(L"no end");
  ByteReader reader(bytes);
  EXPECT_EQ(reader.Read<int32_t>(), 7);
  EXPECT_EQ(reader.ReadTerminatedText(4), L"Win");
  EXPECT_TRUE(reader.Ok());
  EXPECT_EQ(reader.ReadTerminatedText(), L"");
  EXPECT_FALSE(reader.Ok());
}

}  // namespace
