/*
 * Writes bytes to a scratch file, opens it with CreateFileW and compares what TextLineReader makes
 * of them with the expected lines. Two helpers carry the decoding tests: one builds the reader for
 * a path and a format, the other reads it to its end. The tests cover small samples of the
 * encodings, files longer than one block, and reading in pieces of limited length.
 */
#include "platform/files/text_file.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_view_literals;
using enum TextFormat::Encoding;

TextLineReader ReaderOf(const CString& path, const TextFormat& format) {
  return TextLineReader(CreateFileW(path, GENERIC_READ, FILE_SHARE_READ), format);
}

CStringArray LinesOf(TextLineReader reader) {
  CStringArray lines;
  for (CString line; reader.ReadLine(line);) lines.push_back(line);
  return lines;
}

TEST(TextFile, DecodesLines) {
  // The first flag after the encoding turns on the escapes, which kUtf8 text keeps as plain
  // characters even so. The second lets only CR LF end a line, so a lone CR stays in the text. An
  // odd last byte of UTF-16 gives no line, and an unknown encoding gives no lines at all.
  const struct {
    TextFormat format;
    std::string_view bytes;
    CStringArray lines;
  } cases[] = {
      {{kAnsi, true}, "\\U+00E9\\u+20ac\xFC\n\nlast", {L"\u00E9\u20AC\u00FC", L"", L"last"}},
      {{kAnsi, true}, "\\U+00G9 \\M+1A2B3 \\U+00E", {L"\\U+00G9 \\M+1A2B3 \\U+00E"}},
      {{kAnsi, false}, "\\U+00E9\r\n", {L"\\U+00E9\r"}},
      {{kAnsi, false, true}, "a\r\nb\rx\r", {L"a", L"b\rx\r"}},
      {{kUtf8, true}, "\xC3\xA9\\U+00E9", {L"\u00E9\\U+00E9"}},
      {{kUtf16Be}, "\0A\0\n\0"sv, {L"A"}},
      {{kUtf16Le, false, true}, "\xAC\x20\r\0\n\0B\0"sv, {L"\u20AC", L"B"}},
      // Bytes of an LF that straddle two units are no line end.
      {{kUtf16Le}, "A\n\0B"sv, {L"\u0A41\u4200"}},
      {{TextFormat::Encoding{9}}, "text", {}},
  };
  const ScratchFolder folder;
  for (const auto& [format, bytes, expected] : cases) {
    EXPECT_EQ(LinesOf(ReaderOf(folder.Write(L"text", bytes), format)), expected) << bytes;
  }
}

// The file is read in blocks. An escape, a character and a line end that cross from one block to
// the next are read whole.
TEST(TextFile, ReadsLinesAcrossTheBlocksOfTheFile) {
  constexpr size_t kBlock = 1 << 16;
  const auto filler = [](size_t size) { return std::string(size, 'a'); };
  std::string utf16;
  // Widens the bytes to big-endian units. The 32767 fillers take 65534 bytes, so U+00E9 fills the
  // last two of the first block and the line end opens the next.
  for (const char byte : filler(kBlock / 2 - 1) + "\xE9\nb") utf16 += {'\0', byte};
  const std::pair<TextFormat, std::string> cases[] = {
      {{kAnsi, true}, filler(kBlock - 3) + "\\U+00E9\nb"},
      {{kAnsi, false, true}, filler(kBlock - 2) + "\xE9\r\nb"},
      {{kUtf8}, filler(kBlock - 1) + "\xC3\xA9\nb"},
      {{kUtf16Be}, utf16},
  };
  const ScratchFolder folder;
  for (const auto& [format, bytes] : cases) {
    // Two copies join the "b" that ends the first to the filler of the second. The middle line is
    // therefore one character longer than the first.
    const CStringArray lines = LinesOf(ReaderOf(folder.Write(L"text", bytes + bytes), format));
    ASSERT_EQ(lines.size(), 3) << format.encoding;
    EXPECT_TRUE(lines[0].View().ends_with(L"a\u00E9")) << format.encoding;
    EXPECT_TRUE(lines[1].View().starts_with(L"ba")) << format.encoding;
    EXPECT_EQ(lines[1].GetLength(), lines[0].GetLength() + 1) << format.encoding;
    EXPECT_EQ(lines[2], L"b");
  }
}

TEST(TextFile, TakesALineNoFurtherThanItsEnd) {
  const ScratchFolder folder;
  TextLineReader reader = ReaderOf(folder.Write(L"text", "abcd\ne"), {});
  EXPECT_EQ(reader.TakeLine(0), L"");
  // Unlike ReadLine, TakeLine keeps the line end. It stops there even with room left, so "d\n"
  // comes back as two characters of the three allowed.
  for (const wchar_t* piece : {L"abc", L"d\n", L"e"}) EXPECT_EQ(reader.TakeLine(3), piece);
  EXPECT_EQ(reader.TakeLine(3), L"");
}

}  // namespace
