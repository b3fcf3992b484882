#include "src/tools/hatch/pattern_description.h"

#include <gmock/gmock.h>

#include "src/tools/hatch/stdio_file.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_view_literals;
using enum TextFormat::Encoding;

struct TextCase {
  DvCStdioFile::TextFormat format;
  std::string_view bytes;
  CStringArray lines;
};

TEST(StdioFile, DecodesLines) {
  const TextCase cases[] = {
      {{kAnsi, true}, "\\U+00E9\\u+20ac\xFC\n\nlast", {L"\u00E9\u20AC\u00FC", L"", L"last"}},
      {{kAnsi, true}, "\\U+00G9 \\M+1A2B3 \\U+00E", {L"\\U+00G9 \\M+1A2B3 \\U+00E"}},
      {{kAnsi, false}, "\\U+00E9\r\n", {L"\\U+00E9\r"}},
      {{kAnsi, false, true}, "a\r\nb\rx\r", {L"a", L"b\rx\r"}},
      {{kUtf8, true}, "\xC3\xA9\\U+00E9", {L"\u00E9\\U+00E9"}},
      {{kUtf16Be}, "\0A\0\n\0"sv, {L"A"}},
      {{kUtf16Le, false, true}, "\xAC\x20\r\0\n\0B\0"sv, {L"\u20AC", L"B"}},
      // Bytes of an LF that straddle two units are no line end.
      {{kUtf16Le}, "A\n\0B"sv, {L"\u0A41\u4200"}},
      {{DvCStdioFile::Encoding{9}}, "text", {}},
  };
  const ScratchFolder folder;
  for (const auto& [format, bytes, expected] : cases) {
    DvCStdioFile file(format);
    ASSERT_TRUE(file.Open(folder.Write(L"text", bytes), DvCStdioFile::modeRead));
    CStringArray lines;
    for (CString line; file.ReadString(line);) lines.push_back(line);
    EXPECT_EQ(lines, expected) << bytes;
  }
}

// The file is read in blocks. An escape, a character and a line end that cross from one block to
// the next are read whole.
TEST(StdioFile, ReadsLinesAcrossTheBlocksOfTheFile) {
  constexpr size_t kBlock = 1 << 16;
  const auto filler = [](size_t size) { return std::string(size, 'a'); };
  std::string utf16;
  for (const char byte : filler(kBlock / 2 - 1) + "\xE9\nb") utf16 += {'\0', byte};
  const std::pair<DvCStdioFile::TextFormat, std::string> cases[] = {
      {{kAnsi, true}, filler(kBlock - 3) + "\\U+00E9\nb"},
      {{kAnsi, false, true}, filler(kBlock - 2) + "\xE9\r\nb"},
      {{kUtf8}, filler(kBlock - 1) + "\xC3\xA9\nb"},
      {{kUtf16Be}, utf16},
  };
  const ScratchFolder folder;
  for (const auto& [format, bytes] : cases) {
    DvCStdioFile file(format);
    ASSERT_TRUE(file.Open(folder.Write(L"text", bytes + bytes), DvCStdioFile::modeRead));
    CStringArray lines;
    for (CString line; file.ReadString(line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3) << format.encoding;
    EXPECT_TRUE(lines[0].View().ends_with(L"a\u00E9")) << format.encoding;
    EXPECT_TRUE(lines[1].View().starts_with(L"ba")) << format.encoding;
    EXPECT_EQ(lines[1].GetLength(), lines[0].GetLength() + 1) << format.encoding;
    EXPECT_EQ(lines[2], L"b");
  }
}

TEST(StdioFile, EncodesText) {
  const std::pair<DvCStdioFile::TextFormat, std::string_view> cases[] = {
      {{kAnsi, true}, "\xE9\\U+20AC\n"},
      {{kAnsi, false, true}, "\xE9?\r\n"},
      {{kUtf8}, "\xC3\xA9\xE2\x82\xAC\n"},
      {{kUtf16Le}, "\xE9\0\xAC\x20\n\0"sv},
      {{kUtf16Be, false, true}, "\0\xE9\x20\xAC\0\r\0\n"sv},
  };
  const ScratchFolder folder;
  for (const auto& [format, expected] : cases) {
    DvCStdioFile file(format);
    ASSERT_TRUE(file.Open(folder.Path(L"text"), DvCStdioFile::modeWrite));
    file.WriteString(L"\u00E9\u20AC\n");
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(folder.Read(L"text"), expected);
  }
}

TEST(StdioFile, FillsABufferNoFurtherThanTheLineEnd) {
  const ScratchFolder folder;
  DvCStdioFile file({});
  ASSERT_TRUE(file.Open(folder.Write(L"text", "abcd\ne"), DvCStdioFile::modeRead));
  wchar_t buffer[4] = L"xyz";
  EXPECT_EQ(file.ReadString(std::span(buffer, 1)), nullptr);
  EXPECT_STREQ(buffer, L"");
  for (const wchar_t* piece : {L"abc", L"d\n", L"e"}) EXPECT_STREQ(file.ReadString(buffer), piece);
  EXPECT_EQ(file.ReadString(buffer), nullptr);
}

TEST(PatternDescription, IsWhatFollowsTheFirstCommaOfTheLastHeader) {
  const ScratchFolder folder;
  const CString file = folder.Write(
      L"a.pat", " * WAVE ,   one, two, caf\\U+00E9  \r\n0,0,0,0,1\n*RING,old\n*RING,new\n*BARE\n");
  EXPECT_EQ(GetPatternDescription(L"wave", file), L"   one, two, caf\u00E9");
  EXPECT_EQ(GetPatternDescription(L"RING", file), L"new");
  EXPECT_EQ(GetPatternDescription(L"BARE", file), L"");
  EXPECT_EQ(GetPatternDescription(L"0", file), L"");
}

TEST(PatternDescription, RemembersTheLastFileThatCouldBeRead) {
  const ScratchFolder folder;
  const CString file = folder.Write(L"b.pat", "*RING,first");
  EXPECT_EQ(GetPatternDescription(L"RING", file), L"first");
  folder.Write(L"b.pat", "*RING,second");
  EXPECT_EQ(GetPatternDescription(L"RING", folder.Path(L"missing.pat")), L"");
  EXPECT_EQ(GetPatternDescription(L"RING", file), L"first");
  EXPECT_EQ(GetPatternDescription(L"RING", folder.Path(L"B.PAT")), L"second");
}

}  // namespace
