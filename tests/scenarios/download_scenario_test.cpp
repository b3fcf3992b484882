/*
 * Drops web addresses on the program and checks which file arrives, under what name and where, and
 * what is said when none does. A server on the loopback address plays the web, so no network is
 * needed. The fixture points DRAV_PROFILE at the scratch folder, which puts downloads below
 * Support/ToolPaletteDownloads there. Tests that need another environment run the program through
 * the shell with their variables set for that one command.
 */
#include <algorithm>

#include "tests/support/loopback_server.h"
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Download : public Scenario {
 protected:
  Download() {
    // The program started by a test inherits this, so its downloads stay out of the user's own
    // data folder.
    setenv("DRAV_PROFILE", folder_.Native().c_str(), true);
    // A proxy set on the machine would otherwise be asked for the loopback address and could not
    // reach this server.
    setenv("no_proxy", "127.0.0.1", true);
  }
  // The variable belongs to the whole test process and would otherwise outlast the scratch folder
  // it names.
  ~Download() override { unsetenv("DRAV_PROFILE"); }

  static bool Downloaded(const std::string& name) {
    // The path is relative, so it relies on the test running inside the scratch folder. An empty
    // name asks for the download folder itself.
    return std::filesystem::exists("Support/ToolPaletteDownloads/" + name);
  }

  LoopbackServer server_;
};

TEST_F(Download, DroppedLinkBecomesAToolWhoseFileStaysInTheDownloadFolder) {
  // Decoded, the last part of the address is "../..\My Beam.dwg". Only what follows the last
  // separator of either kind may become the file name, or the file would land two folders up.
  EXPECT_THAT(
      Drav("drop " + server_.Url() + "/a/..%2F..%5CMy%20Beam.dwg\nclick \"My Beam\" 0,0\nlist"),
      HasSubstr("extents=0,0,3,4"));
  EXPECT_TRUE(Downloaded("My Beam.dwg"));
}

TEST_F(Download, DownloadsOfOneNameKeepTheirOwnFiles) {
  // Both addresses end in Beam.dwg, so the second file and its tool become Beam-1. The extents
  // show that the first file was not overwritten by the second.
  const std::string out = Drav("drop " + server_.Url() + "/a/Beam.dwg " + server_.Url() +
                               "/other/Beam.dwg\ntools\nclick Beam 0,0\nlist");
  EXPECT_THAT(out, AllOf(HasSubstr("1 block Beam\n2 block Beam-1\n"), HasSubstr("extents=0,0,3,4"),
                         Not(HasSubstr("extents=-2,-2,2,2"))));
  EXPECT_TRUE(Downloaded("Beam.dwg") && Downloaded("Beam-1.dwg"));
}

TEST_F(Download, SameAddressDroppedAgainRefreshesItsOwnFile) {
  const std::string beam = server_.Url() + "/growing/Beam.dwg";
  Drav("drop " + beam + "\nsave-palette p.dtc");
  // Tools 1 and 2 share one address and therefore one file. The third has the same name from
  // another address and gets Beam-1. Tool 1 was saved by the earlier run, and its click has to
  // draw from the shared file.
  const std::string out = Drav("palette p.dtc\ndrop " + beam + " " + server_.Url() +
                               "/other/Beam.dwg\ntools\nclick 1 0,0\nlist");
  EXPECT_THAT(out, AllOf(HasSubstr("1 block Beam\n2 block Beam\n3 block Beam-1\n"),
                         HasSubstr("extents=0,0,2,0")));
  EXPECT_TRUE(Downloaded("Beam.dwg") && Downloaded("Beam-1.dwg"));
  EXPECT_FALSE(Downloaded("Beam-2.dwg"));
}

// Where neither DRAV_PROFILE nor the base directories say otherwise, downloads go to the home.
TEST_F(Download, DownloadsLiveInTheUsersDataFolder) {
  // The fixture set it for every run, and it would win over the base directories tested here.
  unsetenv("DRAV_PROFILE");
  const std::string home = folder_.Native() / "home";
  // An absolute XDG_DATA_HOME gets "/drav" added. If it is empty or relative it is passed over for
  // .local/share in the home. DRAV_PROFILE is used as it stands, with nothing added.
  const struct {
    std::string environment, folder;
  } cases[] = {
      {"XDG_DATA_HOME='" + home + "/data'", home + "/data/drav"},
      {"XDG_DATA_HOME= HOME='" + home + "'", home + "/.local/share/drav"},
      {"XDG_DATA_HOME=relative HOME='" + home + "'", home + "/.local/share/drav"},
      {"DRAV_PROFILE='" + home + "/profile'", home + "/profile"},
  };
  for (const auto& [environment, folder] : cases) {
    folder_.Write(L"script.drav", "drop " + server_.Url() + "/Beam.dwg\nprops 1");
    const ProcessResult result =
        Shell(environment + " '" + (BuildFolder() / "drav").string() + "' script.drav");
    EXPECT_EQ(result.status, 0) << environment << result.errors;
    const std::string downloaded = folder + "/Support/ToolPaletteDownloads/Beam.dwg";
    EXPECT_TRUE(std::filesystem::exists(downloaded)) << environment;
    // The tool keeps the path as the host spells every other.
    std::string spelt = "C:" + downloaded;
    // With the slashes turned, this is the Windows form that props prints.
    std::ranges::replace(spelt, '/', '\\');
    EXPECT_THAT(result.out, HasSubstr("SourceFile = " + spelt + "\n")) << environment;
  }
}

TEST_F(Download, RefusedDownloadNamesItsCause) {
  std::string closed;
  {
    // The server lives only inside these braces. Its address is kept after it has gone, so that
    // nothing answers there any more.
    const LoopbackServer gone;
    closed = gone.Url();
  }
  const struct {
    std::string url, cause;
  } cases[] = {
      {server_.Url() + "/missing.dwg", "404 Not Found"},
      {closed + "/beam.dwg", "the connection was refused"},
      {server_.Url() + "/loop.dwg", "the server redirects it in a loop"},
      {server_.Url() + "/to-a-local-file.dwg",
       "the server redirects it to file:///etc/passwd, which is not an http or https address"},
      {server_.Url() + "/huge.dwg", "it is larger than 256 MB"},
      {server_.Url() + "/short.dwg", "the server sent less than the length that it announced"},
  };
  for (const auto& [url, cause] : cases) {
    // With a single address the whole drop fails, hence status 1 and the cause among the errors.
    const ProcessResult result = TryDrav("drop " + url);
    EXPECT_EQ(result.status, 1) << url;
    EXPECT_THAT(result.errors, HasSubstr("no tool could be made of " + url + ": " + cause));
  }
  // Among several, the one that failed.
  const ProcessResult several = TryDrav("drop " + server_.Url() + "/beam.dwg " + cases[0].url);
  EXPECT_EQ(several.status, 0) << several.errors;
  EXPECT_THAT(several.out,
              AllOf(HasSubstr(cases[0].url + " could not be downloaded: 404 Not Found."),
                    HasSubstr("Only 1 of the 2 became tools.")));
  EXPECT_FALSE(Downloaded("missing.dwg"));
}

TEST_F(Download, ToolWithAUrlFetchesItBeforeItRuns) {
  // The last part of the address decodes to "..", which cannot name a file. The download is called
  // Drawing instead.
  folder_.Write(
      L"p.dtc",
      R"(<Palette><Tool name="Web" class="{C9AB9290-FC5A-458B-AEB4-BDF9BE6A5E55}"><Data><Block>
      <BlockType>2</BlockType><BlockName>Web</BlockName><SourceFile>)" +
          server_.Url() + "/%2E%2E</SourceFile></Block></Data></Tool></Palette>");
  // The palette file holds only the address, so the click has to fetch the drawing first.
  // Afterwards SourceFile names the local copy.
  EXPECT_THAT(Drav("palette p.dtc\nclick Web 0,0\nprops Web"),
              HasSubstr("ToolPaletteDownloads\\Drawing\n"));
}

TEST_F(Download, OnlyWhatAWebServerReallyServesIsFetched) {
  const std::string local = "file://" + (folder_.Native() / "tree.dwg").string();
  // A file address is refused both when it is given directly and when a server redirects to it,
  // even though tree.dwg could be read from disk.
  for (const std::string& url :
       {server_.Url() + "/missing.dwg", server_.Url() + "/to-a-local-file.dwg", local}) {
    EXPECT_THAT(TryDrav("drop " + url).errors, HasSubstr("no tool could be made of " + url));
  }
  // After only refused drops, not even the download folder has been made.
  EXPECT_FALSE(Downloaded(""));
}

TEST_F(Download, DownloadFolderThatIsAFileIsNamedWithTheReason) {
  // A file now stands where the folder has to be, so the folder cannot be made.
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
  // The shell sets TMPDIR for this one run. The download cannot be put into a temporary file, and
  // nothing may appear under its final name either.
  const ProcessResult result =
      Shell("TMPDIR=/nonexistent '" + (BuildFolder() / "drav").string() + "' script.drav");
  EXPECT_THAT(result.out, HasSubstr("\" could not be written: The folder does not exist."));
  EXPECT_THAT(result.errors, HasSubstr("no tool could be made of " + url));
  EXPECT_FALSE(Downloaded("beam.dwg"));
}

}  // namespace
