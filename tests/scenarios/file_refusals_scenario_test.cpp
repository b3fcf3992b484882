// A file that cannot be read or written is refused for the reason that the system gave for it.
#include <unistd.h>

#include "tests/support/refusals.h"

namespace {

using testing::HasSubstr;

// With ".dtc" the name has 304 characters, past the 255 bytes that Linux file systems commonly
// allow for one name but far below the limit for a whole path, so it is the name that is refused.
const std::string kTooLong(300, 'x');

// Each row holds a title, shell commands that prepare the folder, settings for the environment,
// the script and a part of the expected message. /nonexistent is a missing folder, while /sys
// exists but takes no new files even from root, whom permission bits would not stop, so the last
// two rows tell these causes apart.
const Refusal kRefusals[] = {
    {"a file where the images go", "touch Images", "",
     "palette p.dtc\ndrop house.png\nsave-palette",
     "p.dtc: Images\\house32.PNG: A name on the path is a file, not a folder"},
    {"a palette saved into a missing folder", "", "",
     "palette p.dtc\ndrop house.png\nsave-palette missing/p.dtc",
     "cannot write missing/p.dtc: The folder does not exist"},
    {"a palette that is a loop of links", "ln -s loop2 p.dtc && ln -s p.dtc loop2", "",
     "palette p.dtc", "palette: p.dtc: The links on the path lead round in a loop"},
    {"a palette that is a pipe", "mkfifo p.dtc", "", "palette p.dtc",
     "palette: p.dtc: It is a device or a pipe, not a file"},
    {"a palette whose root is not a palette", "echo '<Drawing><Palette/></Drawing>' >p.dtc", "",
     "palette p.dtc", "palette: p.dtc:1: this is not a palette"},
    {"a palette saved over a pipe", "mkfifo q.dtc", "",
     "palette p.dtc\ndrop house.png\nsave-palette q.dtc",
     "cannot write q.dtc: It is a device or a pipe, not a file"},
    {"a drawing that is a loop of links", "ln -s loop2 a.dwg && ln -s a.dwg loop2", "",
     "open a.dwg", "open: a.dwg: The links on the path lead round in a loop"},
    {"a picture that is a folder", "mkdir art.png", "",
     "palette p.dtc\ndrop art.png\nclick art 0,0",
     "could not be inserted. It is a folder, not a file."},
    {"a picture that is damaged", "echo damaged >art.png", "",
     "palette p.dtc\ndrop art.png\nclick art 0,0",
     "could not be inserted. The file is damaged, or not of a kind that can be read."},
    {"entities dropped without a temporary folder", "", "TMPDIR=/nonexistent",
     "open furniture.dwg\npalette p.dtc\ndrop-entities 1",
     "drag000001.dwg: The folder does not exist"},
    {"a dropped loop of links", "ln -s loop2 a.dwg && ln -s a.dwg loop2", "", "drop a.dwg",
     "drop: a.dwg: The links on the path lead round in a loop"},
    {"a tool run with a temporary folder closed to it", "", "TMPDIR=/sys",
     "palette p.dtc\ndrop tree.dwg\nclick tree 0,0",
     "wkclpdata.dwg\" could not be written: Access is denied."},
    {"a tool run without a temporary folder", "", "TMPDIR=/nonexistent",
     "palette p.dtc\ndrop tree.dwg\nclick tree 0,0",
     "wkclpdata.dwg\" could not be written: The folder does not exist."},
};

class FileRefusal : public RefusalScenario {};

TEST_P(FileRefusal, NamesTheRealCause) { ExpectRefused(); }

INSTANTIATE_TEST_SUITE_P(Files, FileRefusal, testing::ValuesIn(kRefusals), NameOf);

TEST_F(Scenario, PaletteNamedTooLongIsRefusedWhenOpened) {
  const ProcessResult result = TryDrav("palette " + kTooLong + ".dtc");
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.errors, HasSubstr(".dtc: The name is too long"));
}

// A palette that is not there yet, or whose folder is not, opens as an empty one, so both tools
// commands print nothing. The missing folder matters when the palette is saved, as a row above
// shows.
TEST_F(Scenario, PaletteThatDoesNotExistYetStillStartsEmpty) {
  EXPECT_EQ(Drav("palette new.dtc\ntools\npalette missing/new.dtc\ntools"), "");
}

TEST_F(Scenario, PaletteInAFolderThatCannotBeSearchedIsRefusedWhenOpened) {
  namespace fs = std::filesystem;
  folder_.Write(L"shut/p.dtc", "<Palette/>");
  std::string asSomeoneElse;
  if (geteuid() == 0) {
    // The superuser may search any folder, so somebody else opens the palette.
    fs::permissions(folder_.Native(), fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
    // Numeric ids need no entry in the user database, and --clear-groups drops root's other
    // groups, which might still open the folder. The prefix stays empty for an ordinary user, whom
    // the owner's bits below stop.
    asSomeoneElse = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  // Without the execute bit a folder can be listed, but nothing in it can be reached. The bits are
  // replaced, not added to, so others get none.
  fs::permissions("shut", fs::perms::owner_read | fs::perms::owner_write);
  folder_.Write(L"script.drav", "palette shut/p.dtc");
  const ProcessResult result =
      Shell(asSomeoneElse + "'" + (BuildFolder() / "drav").string() + "' script.drav");
  // Opened again before the checks, since an ordinary user could not delete p.dtc from the closed
  // folder.
  fs::permissions("shut", fs::perms::owner_all);
  EXPECT_EQ(result.status, 1);
  EXPECT_THAT(result.errors, HasSubstr("shut/p.dtc: Access is denied"));
}

}  // namespace
