// What `save` of a drawing does to the file that it was opened from, and to links.
#include "platform/text/encoding.h"
#include "tests/support/host_test.h"

namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

class DrawingFiles : public HostTest {
 protected:
  DrawingFiles() { folder_.Write(L"plan.dwg", "<Drawing><Line start='0,0' end='1,1'/></Drawing>"); }
};

TEST_F(DrawingFiles, DrawingChangedSinceItWasOpenedIsNotOverwritten) {
  Run("open plan.dwg\nsave plan.dwg");
  // Another program saves it, as this one does: a new file in its place.
  const std::string theirs = "<Drawing><Circle radius='2'/></Drawing>";
  folder_.Write(L"plan.dwg", theirs);
  EXPECT_THAT(RunFailing("save plan.dwg"),
              HasSubstr("plan.dwg: The file has been changed since it was opened; open it again, "
                        "or save under another name"));
  EXPECT_EQ(folder_.Read(L"plan.dwg"), theirs);
  Run("save mine.dwg\nsave mine.dwg\nopen plan.dwg\nsave plan.dwg");
}

TEST_F(DrawingFiles, SaveThroughALinkGoesToWhatItLeadsTo) {
  fs::create_symlink("share/plan.dwg", "offline.dwg");
  Run("open plan.dwg");
  EXPECT_THAT(RunFailing("save offline.dwg"),
              HasSubstr("offline.dwg, a link to " + ToUtf8(folder_.Path(L"share\\plan.dwg")) +
                        ": The folder does not exist"));
  fs::create_directory("share");
  Run("save offline.dwg");
  EXPECT_TRUE(fs::is_symlink("offline.dwg"));
  EXPECT_THAT(folder_.Read(L"share/plan.dwg"), HasSubstr("<Line"));
}

}  // namespace
