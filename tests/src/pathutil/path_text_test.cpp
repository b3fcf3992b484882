/*
 * Checks the functions that work on path text alone: joining, splitting off directory and root,
 * and validating. Tables of inputs and exact results fix how separators, prefixes and length
 * limits are treated.
 */
#include "src/pathutil/path_text.h"

#include <gtest/gtest.h>

#include "tests/src/pathutil/fixtures.h"

namespace {

HvString Letters(size_t count) { return CString(std::wstring(count, L'x')); }

TEST(PathText, PartsAreJoinedWithBackslashes) {
  // An empty part adds no separator, and the file prefix is recognised in lower case only. A web
  // address keeps its own slashes, while those of the part joined to it are turned.
  const HvString cases[][3] = {
      {L"C:/dir/", L"a/b.txt", L"C:\\dir\\a\\b.txt"},
      {L"C:", L"a", L"C:\\a"},
      {nullptr, L"a", L"a"},
      {L"C:\\", nullptr, L"C:\\"},
      {L"C:\\dir\\\\", L"", L"C:\\dir\\"},
      {L"/", L"", L""},
      {L"file:///C:/dir/x.dwg", L"", L"C:\\dir\\x.dwg"},
      {L"FILE:///C:/x", L"", L"FILE:///C:/x"},
      {L"http://host/a", L"b/c", L"http://host/a\\b\\c"},
  };
  for (const auto& [directory, file, path] : cases) EXPECT_EQ(HvMakePath(directory, file), path);
}

// Cut to fit, a path would name whatever file has its beginning.
TEST(PathText, PathThatOutgrowsTheBufferIsNoPath) {
  // 1000 + 1 + 22 = 1023 characters is the longest path that fits; one more gives an empty result.
  EXPECT_EQ(HvMakePath(Letters(1000), Letters(22)), Letters(1000) + L"\\" + Letters(22));
  EXPECT_EQ(HvMakePath(Letters(1000), Letters(23)), L"");
  EXPECT_EQ(HvMakePath(Letters(1024)), L"");
  EXPECT_EQ(HvFullPath(Letters(1023)), Letters(1023));
}

TEST(PathText, DirectoryAndRootAreSplitOff) {
  const HvString cases[][3] = {
      {L"\\\\srv\\share\\dir\\f", L"\\\\srv\\share\\dir", L"\\\\srv\\share"},
      {L"\\\\srv\\share", L"\\\\srv", L"\\\\srv\\share"},
      {L"\\\\", L"\\\\", L""},
      {L"C:\\f.txt", L"C:\\", L"C:"},
      {L"C:f.txt", L"C:\\", L"C:"},
      {L"C:..", L"C:..", L"C:"},
      {L"dir/f", L"dir", L""},
      {L"dir\\.", L"dir\\.", L""},
      {L"..", L"..", L""},
      {L"f.txt", L"", L""},
  };
  for (const auto& [path, directory, root] : cases) {
    EXPECT_EQ(HvGetDirectory(path), directory);
    EXPECT_EQ(HvGetPathRoot(path), root);
  }
}

TEST(PathText, ValidationNamesTheFirstRuleBroken) {
  using enum PathValidity;
  // Length is checked first, then characters, then separators: 259 letters and a star are too
  // long, and a::? fails for its question mark before its colons.
  const std::pair<HvString, PathValidity> cases[] = {
      {L"\\\\srv\\share", kValid},    {L"C:\\a", kValid},
      {Letters(259), kValid},         {Letters(259) + L"*", kTooLong},
      {L"a::?", kForbiddenCharacter}, {L"C:\\a:b", kMisplacedSeparator},
      {L":a", kMisplacedSeparator},   {L"C:\\a\\\\b", kMisplacedSeparator},
  };
  for (const auto& [path, validity] : cases)
    EXPECT_EQ(HvValidatePath(path), validity) << ToUtf8(path);
}

}  // namespace
