/*
 * Replaces the table of volumes for one test and follows a path through it to a real file. Drive
 * B: leads to the share, the share to D:\data, and D: to the scratch folder, while the short name
 * LONGNA~1 stands for "Long name".
 */
#include "platform/files/volumes.h"

#include <gtest/gtest.h>

#include "platform/files/file.h"
#include "platform/scope_exit.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(Volumes, FileWrittenOnAMappedDriveLiesInTheSharedFolder) {
  const ScratchFolder folder;
  // Puts the long-named folder in place before the write below goes into it.
  folder.Write(L"data/Long name/old.txt", "old");
  const ScopedValue volumes(Volumes(), VolumeTable{
                                           .localDrives = {{L"D:", folder.Path(L"")}},
                                           .mappedDrives = {{L"B:", L"\\\\srv\\data"}},
                                           .shares = {{L"\\\\srv\\data", {L"D:\\data"}}},
                                           .longNames = {{L"LONGNA~1", L"Long name"}},
                                       });
  ASSERT_TRUE(WriteWholeFile(L"b:\\longna~1\\new.txt", "new", Durability::kTemporary));
  EXPECT_EQ(folder.Read(L"data/Long name/new.txt"), "new");
  EXPECT_EQ(GetLongPathNameW(L"B:/LONGNA~1/new.txt"), L"B:\\Long name\\new.txt");
  // A file that does not exist has no long name, so the result is empty.
  EXPECT_EQ(GetLongPathNameW(L"B:/LONGNA~1/gone.txt"), L"");
  EXPECT_FALSE(PathFileExistsW(L"\\\\srv\\other"));
  // C: is listed although the table does not name it.
  EXPECT_EQ(GetLogicalDriveStringsW(), (CStringArray{L"B:\\", L"C:\\", L"D:\\"}));
}

}  // namespace
