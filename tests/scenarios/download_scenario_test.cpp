#include "tests/support/loopback_server.h"
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Download : public Scenario {
 protected:
  Download() {
    setenv("DRAV_PROFILE", folder_.Native().c_str(), true);
    setenv("no_proxy", "127.0.0.1", true);
  }
  ~Download() override { unsetenv("DRAV_PROFILE"); }

  static bool Downloaded(const std::string& name) {
    return std::filesystem::exists("Support/ToolPaletteDownloads/" + name);
  }

  LoopbackServer server_;
};

TEST_F(Download, DroppedLinkBecomesAToolWhoseFileStaysInTheDownloadFolder) {
  EXPECT_THAT(
      Drav("drop " + server_.Url() + "/a/..%2F..%5CMy%20Beam.dwg\nclick \"My Beam\" 0,0\nlist"),
      HasSubstr("extents=0,0,3,4"));
  EXPECT_TRUE(Downloaded("My Beam.dwg"));
}

TEST_F(Download, DownloadsOfOneNameKeepTheirOwnFiles) {
  const std::string out = Drav("drop " + server_.Url() + "/a/Beam.dwg " + server_.Url() +
                               "/other/Beam.dwg\ntools\nclick Beam 0,0\nlist");
  EXPECT_THAT(out, AllOf(HasSubstr("1 block Beam\n2 block Beam-1\n"), HasSubstr("extents=0,0,3,4"),
                         Not(HasSubstr("extents=-2,-2,2,2"))));
  EXPECT_TRUE(Downloaded("Beam.dwg") && Downloaded("Beam-1.dwg"));
}

TEST_F(Download, ToolWithAUrlFetchesItBeforeItRuns) {
  folder_.Write(
      L"p.dtc",
      R"(<Palette><Tool name="Web" class="{C9AB9290-FC5A-458B-AEB4-BDF9BE6A5E55}"><Data><Block>
      <BlockType>2</BlockType><BlockName>Web</BlockName><SourceFile>)" +
          server_.Url() + "/%2E%2E</SourceFile></Block></Data></Tool></Palette>");
  EXPECT_THAT(Drav("palette p.dtc\nclick Web 0,0\nprops Web"),
              HasSubstr("ToolPaletteDownloads\\Drawing\n"));
}

TEST_F(Download, OnlyWhatAWebServerReallyServesIsFetched) {
  const std::string local = "file://" + (folder_.Native() / "tree.dwg").string();
  for (const std::string& url :
       {server_.Url() + "/missing.dwg", server_.Url() + "/to-a-local-file.dwg", local}) {
    EXPECT_THAT(TryDrav("drop " + url).errors, HasSubstr("no tool could be made of " + url));
  }
  EXPECT_FALSE(Downloaded(""));
}

TEST_F(Download, DownloadFolderThatIsAFileIsNamedWithTheReason) {
  folder_.Write(L"Support/ToolPaletteDownloads", "not a folder");
  const std::string url = server_.Url() + "/beam.dwg";
  const ProcessResult result = TryDrav("drop " + url);
  EXPECT_THAT(result.out, HasSubstr("ToolPaletteDownloads\\beam.dwg\" could not be written: A name "
                                    "on the path is a file, not a folder."));
  EXPECT_THAT(result.errors, HasSubstr("no tool could be made of " + url));
}

TEST_F(Download, DownloadWithoutATemporaryFolderIsNamedWithTheReason) {
  const std::string url = server_.Url() + "/beam.dwg";
  folder_.Write(L"script.drav", "drop " + url);
  const ProcessResult result =
      Shell("TMPDIR=/nonexistent '" + (BuildFolder() / "drav").string() + "' script.drav");
  EXPECT_THAT(result.out, HasSubstr("\" could not be written: The folder does not exist."));
  EXPECT_THAT(result.errors, HasSubstr("no tool could be made of " + url));
  EXPECT_FALSE(Downloaded("beam.dwg"));
}

}  // namespace
