// What the host pastes comes from a drawing that a tool has just written for it.
#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "tests/support/file_fault.h"
#include "tests/support/host_test.h"

namespace {

namespace fs = std::filesystem;
using Placement = HostTest;

TEST_F(Placement, ContentThatCannotBeReadBackIsRefusedWithTheReason) {
  fs::copy(fs::path(SOURCE_FOLDER) / "examples" / "tree.dwg", folder_.Native());
  Run("palette p.dtc\ndrop tree.dwg");
  int readBackFailures = 0;
  // Each file operation of the click fails in its turn, that of reading the drawing back too.
  for (int ordinal = 1;; ++ordinal) {
    std::istringstream click("click tree 0,0");
    std::ostringstream complaints;
    std::string victim;
    {
      const FileFault fault(ordinal, {*NativePath(GetTempPathW())});
      session_.RunScript(click, "script", complaints);
      victim = fault.Victim();
    }
    if (victim.empty()) break;
    SCOPED_TRACE(victim);
    const std::string printed = TakeOutput();
    if (printed.find("could not be inserted.") == std::string::npos) continue;
    ++readBackFailures;
    EXPECT_THAT(printed,
                testing::HasSubstr("could not be inserted. The device reported a failure."));
  }
  EXPECT_GT(readBackFailures, 0);
}

}  // namespace
