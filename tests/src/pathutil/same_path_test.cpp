/*
 * Checks when two path names count as the same file. The fixture writes one drawing and makes it
 * reachable through a local drive, a mapped drive, two shares, a variable and a short name, with a
 * scripted network answering for the far server. Files that can be opened are compared by
 * identity, and others by canonical path. The tests move the tick count to step through the
 * lifetimes of the caches.
 */
#include "src/pathutil/same_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/environment.h"
#include "platform/files/file.h"
#include "platform/files/volumes.h"
#include "platform/scope_exit.h"
#include "tests/src/pathutil/fixtures.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::chrono_literals;

class SamePath : public testing::Test {
 protected:
  SamePath() {
    AdvanceTickCount(1h);  // outlives whatever earlier tests left in the caches
    setenv("DRAV_BLOCKS", (folder_.Native() / "Block library").c_str(), 1);
    network_.incoming = ScriptedNetwork::Ipv4Reply();
  }

  // Must stay the first member: the paths below, the environment variable and the volume table are
  // all built from it, and members are initialised in order of declaration.
  const ScratchFolder folder_;
  const CString library_ = folder_.Path(L"Block library");
  const CString door_ = folder_.Write(L"Block library/Door.dwg", "door");
  const CString ownShare_ = Format(L"\\\\%s\\blocks", GetComputerNameW());
  ScriptedNetwork network_;
  ScopedValue<VolumeTable> volumes_{
      Volumes(), VolumeTable{
                     .localDrives = {{L"D:", library_}},
                     .mappedDrives = {{L"N:", L"\\\\far\\lib"}},
                     .shares = {{ownShare_, {library_}}, {L"\\\\far\\lib", {library_}}},
                     .servers = {{L"far", L"127.0.0.1"}},
                     .longNames = {{L"BLOCKL~1", L"Block library"}},
                 }};
};

TEST_F(SamePath, FileIsTheSameUnderEveryNameAndItsCopyIsNot) {
  std::filesystem::create_symlink("Block library/Door.dwg", "soft.dwg");
  std::filesystem::create_hard_link("Block library/Door.dwg", "hard.dwg");
  // Same name and same content, so a comparison by either would wrongly call it the same file.
  const CString copy = folder_.Write(L"Copies/Door.dwg", "door");
  const CString names[] = {
      L"soft.dwg",
      L"hard.dwg",
      L"Copies/../Block library/Door.dwg",
      L"BLOCK LIBRARY\\door.DWG",
      L"%DRAV_BLOCKS%\\Door.dwg",
      L"BLOCKL~1\\Door.dwg",
      CString(L"file:///") + door_,
      ownShare_ + L"\\Door.dwg",
      L"\\\\far\\lib\\Door.dwg",
      L"D:\\Door.dwg",
      L"N:\\Door.dwg",
  };
  for (const CString& name : names) {
    // Each pair is tried in both orders, since the answer must not depend on which name comes
    // first.
    for (const CString& other : names) {
      EXPECT_TRUE(HvAreSamePath(name, other)) << ToUtf8(name) << " and " << ToUtf8(other);
    }
    EXPECT_TRUE(HvAreSamePath(door_, name)) << ToUtf8(name);
    EXPECT_FALSE(HvAreSamePath(copy, name)) << ToUtf8(name);
  }
}

TEST_F(SamePath, FileThatCannotBeOpenedGoesByItsCanonicalForm) {
  EXPECT_TRUE(HvAreSamePath(ownShare_ + L"\\gone.dwg", L"%DRAV_BLOCKS%/gone.dwg"));
  EXPECT_TRUE(HvAreSamePath(L"N:\\gone.dwg", L"\\\\FAR\\lib\\gone.dwg"));
  EXPECT_FALSE(HvAreSamePath(L"N:\\gone.dwg", L"N:\\Door.dwg"));

  // While this handle is held no second opening succeeds, so the two names have to meet in their
  // canonical form.
  const FileHandle lock = CreateFileW(door_, GENERIC_WRITE, FILE_SHARE_NONE);
  EXPECT_TRUE(HvAreSamePath(L"BLOCKL~1\\Door.dwg", ownShare_ + L"\\Door.dwg"));
}

TEST_F(SamePath, DirectoryGoesByItsCanonicalFormAndNotByIdentity) {
  std::filesystem::create_directory_symlink("Block library", "link");
  EXPECT_TRUE(HvAreSamePath(library_, ownShare_));
  // The link leads to the very same directory, but its canonical path is its own.
  EXPECT_FALSE(HvAreSamePath(library_, L"link"));
}

// On this system a name has one spelling; where no file has that exact spelling, one in other
// letter case stands for it.
TEST_F(SamePath, NamesThatDifferOnlyInCaseAreOneFileUnlessTwoFilesHaveThem) {
  // Written here, the name would be matched to the file that is there already.
  std::ofstream(folder_.Native() / "Block library/door.dwg") << "another door";
  const CString lower = folder_.Path(L"Block library/door.dwg");
  EXPECT_FALSE(HvAreSamePath(door_, lower));
  EXPECT_FALSE(HvAreSamePath(L"Block library/Door.dwg", L"Block library/door.dwg"));
  // Neither spelling exists exactly, so both are matched to the same existing file.
  EXPECT_TRUE(HvAreSamePath(L"BLOCK LIBRARY/DOOR.DWG", L"block library/DOOR.dwg"));
  EXPECT_TRUE(HvAreSamePath(L"Block library/Gone.dwg", L"block library/gone.dwg"));
}

TEST_F(SamePath, FileWhoseNameHoldsAVariableIsTheFileOfThatName) {
  const CString literal = folder_.Write(L"%DRAV_BLOCKS%/Door.dwg", "a door of its own");
  EXPECT_FALSE(HvAreSamePath(L"%DRAV_BLOCKS%\\Door.dwg", door_));
  EXPECT_TRUE(HvAreSamePath(L"%DRAV_BLOCKS%\\Door.dwg", literal));
  // No file has this literal name, so the variable is expanded; above, the literal file comes
  // first.
  EXPECT_TRUE(HvAreSamePath(L"%DRAV_BLOCKS%\\Window.dwg", library_ + L"\\Window.dwg"));
}

TEST_F(SamePath, EmptyAndOverlongPathsNameNoFile) {
  EXPECT_FALSE(HvAreSamePath(nullptr, L""));
  EXPECT_FALSE(HvAreSamePath(L"", L"."));
  // Both reduce to an empty path, and two empty paths must not count as equal.
  EXPECT_FALSE(HvAreSamePath(L"/", L"file:///"));
  // Beyond the length limit the two would look alike if cut or emptied, though they differ in the
  // last letter.
  const CString start = std::wstring(2000, L'x');
  EXPECT_FALSE(HvAreSamePath(start + L"a", start + L"b"));
}

TEST_F(SamePath, SilentServerIsProbedOnceInTenSecondsAndNeverOpened) {
  network_.incoming.reset();
  // The share does hold the very file, so opening it would answer true.
  EXPECT_FALSE(HvAreSamePath(door_, L"\\\\far\\lib\\Door.dwg"));  // waits two seconds
  network_.incoming = ScriptedNetwork::Ipv4Reply();
  // The real two-second wait counts too: 2 + 6 = 8 seconds after the probe began the silence is
  // still remembered, even though the server would answer now and is spelled in capitals.
  AdvanceTickCount(6s);
  EXPECT_FALSE(HvAreSamePath(L"\\\\FAR\\lib\\Door.dwg", door_));
  EXPECT_EQ(network_.probes, 1);

  // 2 + 6 + 3 = 11 seconds, so the server is probed again.
  AdvanceTickCount(3s);
  EXPECT_TRUE(HvAreSamePath(door_, L"\\\\far\\lib\\Door.dwg"));
  EXPECT_EQ(network_.probes, 2);
}

TEST_F(SamePath, OwnComputerAndOneThatMayNotBeProbedCountAsReachable) {
  network_.incoming.reset();
  EXPECT_TRUE(HvAreSamePath(L"D:\\Door.dwg", ownShare_ + L"\\Door.dwg"));
  EXPECT_EQ(network_.probes, 0);
  // A probe that is refused says nothing about the server, so the file is opened after all.
  network_.sendError = WSAEACCES;
  EXPECT_TRUE(HvAreSamePath(door_, L"\\\\far\\lib\\Door.dwg"));
}

TEST_F(SamePath, LongNameIsRememberedForAMinute) {
  EXPECT_EQ(HvGetCanonicalPath(L"BLOCKL~1\\Door.dwg").View(), door_.View());
  // With the table emptied, a long name can come only from the cache. It holds at 55 seconds and
  // has lapsed at 61, when the short name stays as it is.
  Volumes().longNames.clear();
  AdvanceTickCount(55s);
  EXPECT_EQ(HvGetCanonicalPath(L"BLOCKL~1\\Door.dwg").View(), door_.View());
  AdvanceTickCount(6s);
  EXPECT_TRUE(HvGetCanonicalPath(L"BLOCKL~1\\Door.dwg").EndsWith(L"\\BLOCKL~1\\Door.dwg"));
}

}  // namespace
