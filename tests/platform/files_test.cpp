#include <gtest/gtest.h>

#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(Files, PathTextsFollowTheWindowsRules) {
  EXPECT_EQ(GetFullPathNameW(L"/a/./b\\..\\c.dwg"), L"C:\\a\\c.dwg");
  EXPECT_EQ(GetFullPathNameW(L"\\\\srv\\share\\..\\x"), L"\\\\srv\\share\\x");
  EXPECT_EQ(PathRemoveFileSpecW(L"C:\\a.dwg"), L"C:\\");
  EXPECT_EQ(PathFindExtensionW(L"a.b/c"), L"");
  EXPECT_EQ(PathRemoveExtensionW(PathFindFileNameW(L"C:Valve-1.2.dwg")), L"Valve-1.2");
}

TEST(Files, NameWithoutAnExactMatchIsMatchedWithoutCase) {
  const ScratchFolder folder;
  folder.Write(L"Blocks/Door.dwg", "old");
  ASSERT_TRUE(WriteWholeFile(L"BLOCKS\\door.DWG", "new"));
  EXPECT_EQ(ReadWholeFile(L"Blocks/Door.dwg"), "new");
  EXPECT_FALSE(PathFileExistsW(L"Q:\\Blocks"));
}

TEST(Files, RememberedFolderKnowsItsOldAndItsNewNamesAndIsThenForgotten) {
  const ScratchFolder folder;
  folder.Write(L"Old.png", "old");
  {
    const RememberedFolders remembered;
    ASSERT_TRUE(WriteWholeFile(L"New.png", "new"));
    EXPECT_EQ(ReadWholeFile(L"OLD.PNG"), "old");
    EXPECT_EQ(ReadWholeFile(L"NEW.PNG"), "new");
  }
  std::filesystem::rename("Old.png", "Moved.png");
  EXPECT_EQ(ReadWholeFile(L"MOVED.PNG"), "old");
}

TEST(Files, UnsharedFileKeepsReadersAndWritersOut) {
  const ScratchFolder folder;
  const CString path = folder.Write(L"held.dwg", "old");
  {
    const FileHandle holder = CreateFileW(path, GENERIC_WRITE, FILE_SHARE_NONE);
    EXPECT_FALSE(ReadWholeFile(path));
    EXPECT_FALSE(WriteWholeFile(path, "new"));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  }
  EXPECT_EQ(ReadWholeFile(path), "old");
}

TEST(Files, DevicesAndFoldersAreNotRead) {
  EXPECT_FALSE(ReadWholeFile(L"/dev/zero"));
  EXPECT_FALSE(ReadWholeFile(L"/"));
}

}  // namespace
