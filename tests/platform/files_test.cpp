/*
 * Tests the file layer on real files: Windows path rules, names matched without case, whole-file
 * saves, links, sharing and the reason left in GetLastError. A ScratchFolder is also the working
 * folder, so relative names, std::filesystem calls and Listing all see the same place. FileFault
 * strikes the file operation with the given ordinal under its folders, and its Victim is empty
 * when there was no such operation. Last errors are read right after the call that failed, before
 * another call can replace them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <tuple>

#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"
#include "tests/support/file_fault.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

// The names of the files in the scratch folder, in order.
std::set<std::string> Listing() {
  // The set sorts the names, as a directory iterator promises no order. Subfolders are listed but
  // not entered, and a draft left behind by a save would show up too.
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(".")) names.insert(entry.path().filename());
  return names;
}

TEST(Files, PathTextsFollowTheWindowsRules) {
  EXPECT_EQ(GetFullPathNameW(L"/a/./b\\..\\c.dwg"), L"C:\\a\\c.dwg");
  // The share is the root of such a path, so .. cannot climb above it.
  EXPECT_EQ(GetFullPathNameW(L"\\\\srv\\share\\..\\x"), L"\\\\srv\\share\\x");
  EXPECT_EQ(PathRemoveFileSpecW(L"C:\\a.dwg"), L"C:\\");
  // The dot belongs to the folder a.b, not to the name c.
  EXPECT_EQ(PathFindExtensionW(L"a.b/c"), L"");
  // A drive without a backslash still ends the folder part, and only the last dot starts the
  // extension, so "Valve-1.2" keeps its own.
  EXPECT_EQ(PathRemoveExtensionW(PathFindFileNameW(L"C:Valve-1.2.dwg")), L"Valve-1.2");
}

TEST(Files, NameWithoutAnExactMatchIsMatchedWithoutCase) {
  const ScratchFolder folder;
  folder.Write(L"Blocks/Door.dwg", "old");
  // Folder and file both differ in case from what is on disk; the save must reach the existing
  // file, not make a second one beside it.
  ASSERT_TRUE(WriteWholeFile(L"BLOCKS\\door.DWG", "new"));
  EXPECT_EQ(ReadWholeFile(L"Blocks/Door.dwg"), "new");
  ASSERT_TRUE(WriteWholeFile(L"Blocks\\DOOR.dwg", "newer"));
  EXPECT_EQ(ReadWholeFile(L"Blocks/Door.dwg"), "newer");
  // Another drive letter must not lead to the Blocks that does exist here.
  EXPECT_FALSE(PathFileExistsW(L"Q:\\Blocks"));
}

TEST(Files, TwoFilesWhoseNamesDifferOnlyInCaseAreNotTheSameFile) {
  const ScratchFolder folder;
  const CString upper = folder.Write(L"Plan.dwg", "upper");
  // Written here, the name would be matched to the file that is there already.
  std::ofstream("plan.dwg") << "lower";
  const CString lower = folder.Path(L"plan.dwg");
  std::filesystem::create_symlink("Plan.dwg", "link.dwg");
  // Files that exist are compared by what they are, so a link equals its target while Plan.dwg and
  // plan.dwg differ. Names with no file behind them are compared as text without case, and an
  // empty name equals nothing, not even itself.
  const std::tuple<CString, CString, bool> cases[] = {
      {upper, lower, false},
      {upper, L"link.dwg", true},
      {L"./Plan.dwg", upper, true},
      {L"Gone.dwg", L"GONE.DWG", true},
      {L"Gone.dwg", L"Other.dwg", false},
      {L"", L"", false},
  };
  for (const auto& [first, second, same] : cases) {
    EXPECT_EQ(IsSameFile(first, second), same) << ToUtf8(first) << " and " << ToUtf8(second);
  }
}

TEST(Files, RememberedFolderKnowsItsOldAndItsNewNamesAndIsThenForgotten) {
  const ScratchFolder folder;
  folder.Write(L"Old.png", "old");
  {
    const RememberedFolders remembered;
    // Written while the folder is remembered, the new name has to join what is remembered, or
    // NEW.PNG would not be found.
    ASSERT_TRUE(WriteWholeFile(L"New.png", "new"));
    EXPECT_EQ(ReadWholeFile(L"OLD.PNG"), "old");
    EXPECT_EQ(ReadWholeFile(L"NEW.PNG"), "new");
  }
  // This rename goes past the file layer, so MOVED.PNG is found only if the remembered names ended
  // with the block.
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
  // Neither opening the file for writing nor the refused save may have touched its content.
  EXPECT_EQ(ReadWholeFile(path), "old");
}

TEST(Files, LeftoverDraftNeverStandsInTheWay) {
  const ScratchFolder folder;
  folder.Write(L"plan.dwg", "old");
  // What a killed process of this id left behind, as the draft's name once was.
  const std::string leftover = "plan.dwg." + std::to_string(getpid()) + ".new";
  folder.Write(FromUtf8(leftover), "half");
  for (int save = 0; save < 20; ++save) ASSERT_TRUE(WriteWholeFile(L"plan.dwg", "new"));
  EXPECT_EQ(folder.Read(L"plan.dwg"), "new");
  // The saves must neither stumble over the leftover nor remove it, and must leave no draft of
  // their own.
  EXPECT_EQ(Listing(), (std::set<std::string>{"plan.dwg", leftover}));
}

TEST(Files, FileWhoseNameIsAsLongAsTheFileSystemTakesIsReplacedWhole) {
  const ScratchFolder folder;
  // The limit counts bytes, not letters. With 255, the accented name below gets 127 letters of two
  // bytes each, 254 in all, which leaves no room to build a draft's name by adding to it.
  const size_t longest = pathconf(".", _PC_NAME_MAX);
  std::string accented;
  while (accented.size() + 2 <= longest) accented += "\xc3\xa9";
  for (const std::string& name : {std::string(247, 'a'), std::string(longest, 'b'), accented}) {
    SCOPED_TRACE(name.size());
    ASSERT_TRUE(WriteWholeFile(FromUtf8(name), "old"));
    // The first save creates the file; this one has to replace it.
    ASSERT_TRUE(WriteWholeFile(FromUtf8(name), "new"));
    EXPECT_EQ(folder.Read(FromUtf8(name)), "new");
  }
  EXPECT_EQ(Listing().size(), 3U);
}

TEST(Files, NewFileTakesANumberedNameRatherThanReplaceAnother) {
  const ScratchFolder folder;
  folder.Write(L"Beam.dwg", "first");
  folder.Write(L"beam-1.DWG", "second");
  // The link leads nowhere, so a check that follows links would take this name for a free one.
  fs::create_symlink("/nowhere/at/all", "Beam-2.dwg");
  // Writing through this link would overwrite Beam.dwg.
  fs::create_symlink("Beam.dwg", "Beam-3.dwg");
  const auto isTaken = [](const CString& name) { return name == L"Beam-4.dwg"; };
  // Each candidate falls in turn: Beam.dwg exists, beam-1.DWG matches without case, 2 and 3 are
  // links, and isTaken refuses 4. That leaves 5.
  EXPECT_EQ(WriteNewFileW(L"Beam.dwg", "third", isTaken), L"Beam-5.dwg");
  EXPECT_EQ(folder.Read(L"Beam-5.dwg"), "third");
  EXPECT_EQ(folder.Read(L"Beam.dwg"), "first");
  EXPECT_TRUE(fs::is_symlink("Beam-2.dwg"));
  // The 7 is the first number to try, and goes unused while the plain name is free.
  EXPECT_EQ(WriteNewFileW(L"Column.dwg", "fourth", {}, 7), L"Column.dwg");
  EXPECT_EQ(WriteNewFileW(L"Column.dwg", "fifth", {}, 7), L"Column-7.dwg");
  // A caller that refuses every name is given up on.
  EXPECT_FALSE(WriteNewFileW(L"Slab.dwg", "sixth", [](const CString&) { return true; }));
  EXPECT_EQ(GetLastError(), ERROR_CANNOT_MAKE);
  EXPECT_FALSE(fs::exists("Slab.dwg"));
}

TEST(Files, NewFileThatCannotBeWrittenWholeIsNotLeftBehind) {
  const ScratchFolder folder;
  // Strikes each of the first three operations in turn; whichever fails, the new file has to be
  // gone again.
  for (int operation = 1; operation <= 3; ++operation) {
    const FileFault fault(operation, {folder.Native()});
    EXPECT_FALSE(WriteNewFileW(L"Beam.dwg", "content")) << fault.Victim();
    EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
  }
  EXPECT_TRUE(Listing().empty());
  EXPECT_FALSE(WriteNewFileW(L"missing\\Beam.dwg", "content"));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

// A file written through a temporary file that the full disk refused must say so, not that the
// file is gone when its removal finds nothing.
TEST(Files, TemporaryFileThatIsGoneLeavesTheReasonOfTheFailure) {
  const ScratchFolder folder;
  {
    // The file is never created, so the removal at the end of the block finds nothing. That must
    // not replace ERROR_DISK_FULL with a reason of its own.
    const TemporaryFile file(L"never-written.png");
    SetLastError(ERROR_DISK_FULL);
  }
  EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
}

// A disk that takes nothing and gives no reason would be asked for ever.
TEST(Files, WriteThatMovesNothingFailsTheNewFile) {
  const ScratchFolder folder;
  constexpr int kWrite = 2;  // after the open
  const FileFault fault(kWrite, {folder.Native()}, FileFault::kMovesNothing);
  EXPECT_FALSE(WriteNewFileW(L"Beam.dwg", "content"));
  // Makes sure that the fault struck a write. If the order of operations changed, the checks
  // around it could pass for another reason.
  EXPECT_THAT(fault.Victim(), testing::StartsWith("write "));
  EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
  EXPECT_TRUE(Listing().empty());
}

TEST(Files, FinalPathFollowsEveryLink) {
  const ScratchFolder folder;
  folder.Write(L"real/plan.dtc", "palette");
  fs::create_directory_symlink("real", "linked");
  // A link's target counts from the folder that holds the link, hence the step up and back into
  // real.
  fs::create_symlink("../real/plan.dtc", "real/alias.dtc");
  EXPECT_EQ(GetFinalPathNameW(L"linked\\alias.dtc"), folder.Path(L"real\\plan.dtc"));
  // Links are followed as far as the path exists; the missing rest, new\plan.dtc, is added
  // unchanged.
  EXPECT_EQ(GetFinalPathNameW(L"linked\\new\\plan.dtc"), folder.Path(L"real\\new\\plan.dtc"));
}

TEST(Files, SaveThroughALinkReplacesWhatItLeadsToAndKeepsTheLink) {
  const ScratchFolder folder;
  CreateDirectoryW(L"share");
  fs::create_symlink("share/plan.dwg", "offline.dwg");
  fs::create_symlink("offline.dwg", "twice.dwg");
  fs::create_symlink("gone/plan.dwg", "gone.dwg");
  fs::create_symlink("loop2.dwg", "loop1.dwg");
  fs::create_symlink("loop1.dwg", "loop2.dwg");

  // The path runs from twice.dwg over offline.dwg to share/plan.dwg, which does not exist yet, so
  // the save creates it at the end of two links.
  ASSERT_TRUE(WriteWholeFile(L"twice.dwg", "new"));
  EXPECT_EQ(folder.Read(L"share/plan.dwg"), "new");
  EXPECT_EQ(GetFinalPathNameW(L"twice.dwg"), folder.Path(L"share\\plan.dwg"));
  // The link's target lies in a folder that is missing, and a save does not make folders.
  EXPECT_FALSE(WriteWholeFile(L"gone.dwg", "new"));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_FALSE(WriteWholeFile(L"loop1.dwg", "new"));
  EXPECT_EQ(GetLastError(), ERROR_CANT_RESOLVE_FILENAME);
  // Moving a finished draft onto the link's own name would have turned the link into a plain file.
  for (const char* link : {"offline.dwg", "twice.dwg", "gone.dwg", "loop1.dwg"})
    EXPECT_TRUE(fs::is_symlink(link)) << link;
}

TEST(Files, FileChangedSinceItWasReadIsNotReplaced) {
  const ScratchFolder folder;
  folder.Write(L"plan.dwg", "read");
  FileVersion read, written;
  ASSERT_TRUE(ReadWholeFile(L"plan.dwg", &read));
  // Another program puts a file of the same content in its place.
  folder.Write(L"other.dwg", "read");
  // The content is the same as what was read, so only the file's identity can give the exchange
  // away.
  fs::rename("other.dwg", "plan.dwg");

  // Passing the version read earlier makes the save conditional: it goes ahead only if the file is
  // still that one.
  EXPECT_FALSE(WriteWholeFile(L"plan.dwg", "mine", Durability::kFlushed, &read));
  EXPECT_EQ(GetLastError(), ERROR_FILE_INVALID);
  EXPECT_EQ(folder.Read(L"plan.dwg"), "read");
  // The refused save has to clear away its draft too.
  EXPECT_EQ(Listing(), std::set<std::string>{"plan.dwg"});

  // The version must be read anew, as the old one describes the file that was replaced.
  ASSERT_TRUE(ReadWholeFile(L"plan.dwg", &read));
  {
    // While another holds the file open, a save that must find it unchanged fails, not waits.
    const FileHandle other = CreateFileW(L"plan.dwg", GENERIC_READ, FILE_SHARE_READ);
    EXPECT_FALSE(WriteWholeFile(L"plan.dwg", "mine", Durability::kFlushed, &read));
    EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
  }
  // The last argument receives the version that this save leaves behind, so the next save can be
  // checked against it without reading the file again.
  ASSERT_TRUE(WriteWholeFile(L"plan.dwg", "mine", Durability::kFlushed, &read, &written));
  EXPECT_TRUE(WriteWholeFile(L"plan.dwg", "again", Durability::kFlushed, &written));
  // One that has gone takes nothing with it.
  fs::remove("plan.dwg");
  EXPECT_TRUE(WriteWholeFile(L"plan.dwg", "last", Durability::kFlushed, &written));
  EXPECT_EQ(folder.Read(L"plan.dwg"), "last");
}

TEST(Files, ReplacedFileKeepsItsMode) {
  const ScratchFolder folder;
  folder.Write(L"plan.dwg", "old");
  // A umask of 022 takes the group's right to write from a new file, so a replacement made with
  // default rights would lose it.
  fs::permissions("plan.dwg", fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write);
  ASSERT_TRUE(WriteWholeFile(L"plan.dwg", "new"));
  EXPECT_EQ(fs::status("plan.dwg").permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                      fs::perms::group_read |
                                                      fs::perms::group_write);
}

// A signal that interrupts a call is no failure: the call is made again.
TEST(Files, InterruptedCallsAreMadeAgain) {
  const ScratchFolder folder;
  folder.Write(L"old.dwg", "old");
  // Interrupts the first operation, then the second, and so on, until a round has no victim
  // because the ordinal is past the last operation.
  for (int operation = 1;; ++operation) {
    const FileFault fault(operation, {folder.Native()}, EINTR);
    // The order matters: the folders made first are where WriteNewFileW then puts its file.
    const bool done = CreateDirectoryW(L"made\\deeper") && WriteWholeFile(L"old.dwg", "new") &&
                      WriteNewFileW(L"made\\deeper\\new.dwg", "new") &&
                      ReadWholeFile(L"old.dwg") == "new";
    if (fault.Victim().empty()) break;
    EXPECT_TRUE(done) << fault.Victim();
    // Without this the next round would find the folders already made and new.dwg taken, and so
    // run through other operations.
    fs::remove_all("made");
  }
}

TEST(Files, InsideAFolderIsDecidedByWholeNames) {
  EXPECT_TRUE(PathIsInsideW(L"C:\\pal\\Images\\a.png", L"C:\\pal"));
  // A folder counts as inside itself, with or without a closing backslash, and the drive letter is
  // matched without case.
  EXPECT_TRUE(PathIsInsideW(L"c:\\pal", L"C:\\pal\\"));
  EXPECT_TRUE(PathIsInsideW(L"C:\\pal\\x\\..\\a.png", L"C:\\pal"));
  // A plain comparison of beginnings would accept this, as "palettes" starts with "pal".
  EXPECT_FALSE(PathIsInsideW(L"C:\\palettes\\a.png", L"C:\\pal"));
  EXPECT_FALSE(PathIsInsideW(L"C:\\pal\\..\\a.png", L"C:\\pal"));
  // Unlike the drive letter, folder names keep their case here, since PAL and pal can be two
  // folders.
  EXPECT_FALSE(PathIsInsideW(L"C:\\PAL\\a.png", L"C:\\pal"));
}

TEST(Files, FailedSaveTakesAwayTheFoldersThatItMade) {
  const ScratchFolder folder;
  CreateDirectoryW(L"there");
  {
    MadeFiles made;
    // Only the folders made by this call, new and deeper, are noted; there existed before and must
    // survive.
    ASSERT_TRUE(CreateDirectoryW(L"there\\new\\deeper", &made.Folders()));
    made.AddFile(folder.Write(L"there/new/deeper/a.png", "a"));
  }
  // Leaving the block with nothing kept removes the file and both new folders.
  EXPECT_EQ(Listing(), std::set<std::string>{"there"});
  EXPECT_TRUE(fs::is_empty("there"));
}

TEST(Files, DevicesAndFoldersAreNotRead) {
  // This device never runs out of bytes, so reading it to its end would not finish.
  EXPECT_FALSE(ReadWholeFile(L"/dev/zero"));
  EXPECT_FALSE(ReadWholeFile(L"/"));
}

// One row of the table below: operation returns false and leaves reason as the last error. With
// injected at 0 the failure comes from the real files set up by the test.
struct FailureCase {
  const char* what;
  std::function<bool()> operation;
  SystemError reason;
  int injected = 0;  // the C library's reason for a fault made on purpose
};

TEST(Files, EveryFailureNamesItsOwnReason) {
  const ScratchFolder folder;
  folder.Write(L"file.txt", "text");
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("loop2", "loop1");
  std::filesystem::create_symlink("loop1", "loop2");
  // Opening a pipe that has nobody at its other end can block, so the pipe rows also show that the
  // call comes back.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  // 304 characters, beyond the 255 bytes that common file systems allow for a name.
  const CString tooLong(std::wstring(300, L'x') + L".txt");

  // The reason tells which part of the path failed: missing.txt in a folder that exists is
  // ERROR_FILE_NOT_FOUND, missing\a.txt is ERROR_PATH_NOT_FOUND, and a file standing where a
  // folder is needed is ERROR_DIRECTORY.
  const FailureCase cases[] = {
      {"a missing file", [] { return ReadWholeFile(L"missing.txt").has_value(); },
       ERROR_FILE_NOT_FOUND},
      {"a file in a missing folder", [] { return ReadWholeFile(L"missing\\a.txt").has_value(); },
       ERROR_PATH_NOT_FOUND},
      {"a file written into a missing folder", [] { return WriteWholeFile(L"missing\\a.txt", ""); },
       ERROR_PATH_NOT_FOUND},
      {"a missing folder", [] { return PathIsDirectoryW(L"missing"); }, ERROR_PATH_NOT_FOUND},
      {"a file taken for a folder", [] { return PathIsDirectoryW(L"file.txt"); }, ERROR_DIRECTORY},
      {"a file written into a file", [] { return WriteWholeFile(L"file.txt\\a.txt", ""); },
       ERROR_DIRECTORY},
      {"a folder made inside a file", [] { return CreateDirectoryW(L"file.txt\\sub"); },
       ERROR_DIRECTORY},
      {"a folder read", [] { return ReadWholeFile(L"folder").has_value(); },
       ERROR_DIRECTORY_NOT_SUPPORTED},
      {"a folder written", [] { return WriteWholeFile(L"folder", ""); },
       ERROR_DIRECTORY_NOT_SUPPORTED},
      {"a pipe read", [] { return ReadWholeFile(L"pipe").has_value(); }, ERROR_BAD_FILE_TYPE},
      {"a pipe written", [] { return WriteWholeFile(L"pipe", ""); }, ERROR_BAD_FILE_TYPE},
      {"a loop of links", [] { return ReadWholeFile(L"loop1").has_value(); },
       ERROR_CANT_RESOLVE_FILENAME},
      {"a name too long read", [&] { return ReadWholeFile(tooLong).has_value(); },
       ERROR_FILENAME_EXCED_RANGE},
      {"a name too long written", [&] { return WriteWholeFile(tooLong, ""); },
       ERROR_FILENAME_EXCED_RANGE},
      {"a full disk", [] { return WriteWholeFile(L"new.txt", "text"); }, ERROR_DISK_FULL, ENOSPC},
      {"a quota used up", [] { return WriteWholeFile(L"new.txt", "text"); },
       ERROR_DISK_QUOTA_EXCEEDED, EDQUOT},
      {"a folder without rights", [] { return WriteWholeFile(L"new.txt", ""); },
       ERROR_ACCESS_DENIED, EACCES},
      {"a read-only disk", [] { return WriteWholeFile(L"new.txt", ""); }, ERROR_WRITE_PROTECT,
       EROFS},
      {"a bad disk", [] { return ReadWholeFile(L"file.txt").has_value(); }, ERROR_GEN_FAILURE, EIO},
  };
  for (const FailureCase& failure : cases) {
    SCOPED_TRACE(failure.what);
    // Clears the reason of the row before, which could otherwise pass for this one's.
    SetLastError(ERROR_SUCCESS);
    std::optional<FileFault> fault;
    // The fault strikes the first operation and lasts until the end of the round, so it cannot
    // reach the next row.
    if (failure.injected) fault.emplace(1, std::vector{folder.Native()}, failure.injected);
    EXPECT_FALSE(failure.operation());
    EXPECT_EQ(GetLastError(), failure.reason);
    // A code without a sentence of its own is given as "System error" and its number.
    EXPECT_FALSE(SystemErrorText(failure.reason).View().starts_with(L"System error"));
  }
}

}  // namespace
