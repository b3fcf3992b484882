#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/palette_images.h"
#include "tests/support/scenario.h"

namespace {

namespace fs = std::filesystem;

// Enough rounds to have shown the clash every time, while the test stays short.
constexpr int kRounds = 20;

std::vector<std::string> Contents(const std::vector<fs::path>& files) {
  std::vector<std::string> contents;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    contents.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return contents;
}

// Two people save palettes with a tool of one name, each of its own sofa, into one folder at once.
TEST_F(Scenario, PalettesSavedAtOnceInOneFolderEachShowTheirOwnPicture) {
  folder_.Write(L"round.dwg",
                "<Drawing><Block name='Sofa'><Circle radius='1'/></Block>"
                "<BlockReference block='Sofa'/></Drawing>");
  folder_.Write(L"a.drav", "open ../furniture.dwg\ndrop-entities 2\nsave-palette a.dtc\n");
  folder_.Write(L"b.drav", "open ../round.dwg\ndrop-entities 1\nsave-palette b.dtc\n");
  const std::string drav = "'" + (BuildFolder() / "drav").string() + "'";
  const std::string a = drav + " ../a.drav", b = drav + " ../b.drav";
  const auto run = [&](const std::string& round, const std::string& both) {
    fs::create_directory(round);
    return Shell("cd " + round + " && (" + both + ")");
  };
  ASSERT_EQ(run("alone", a + " && " + b).status, 0);
  const auto sofaOfA = Contents(ImagesNamedBy("alone/a.dtc"));
  const auto sofaOfB = Contents(ImagesNamedBy("alone/b.dtc"));
  ASSERT_EQ(sofaOfA.size(), 2U);
  ASSERT_NE(sofaOfA, sofaOfB);

  for (int round = 0; round < kRounds; ++round) {
    const std::string name = "together" + std::to_string(round);
    const ProcessResult result = run(name, a + " & " + b + " && wait $!");
    ASSERT_EQ(result.status, 0) << result.errors;
    SCOPED_TRACE(name);
    EXPECT_EQ(Contents(ImagesNamedBy(name + "/a.dtc")), sofaOfA);
    EXPECT_EQ(Contents(ImagesNamedBy(name + "/b.dtc")), sofaOfB);
  }
}

void GiveAway(const std::vector<std::string>& files, uid_t owner, gid_t group, mode_t mode) {
  for (const std::string& file : files) {
    ASSERT_EQ(chown(file.c_str(), owner, group), 0) << file;
    ASSERT_EQ(chmod(file.c_str(), mode), 0) << file;
  }
}

void ExpectOwned(const std::vector<std::string>& files, uid_t owner, gid_t group, mode_t mode) {
  for (const std::string& file : files) {
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0) << file;
    EXPECT_EQ(status.st_uid, owner) << file;
    EXPECT_EQ(status.st_gid, group) << file;
    EXPECT_EQ(status.st_mode & 07777, mode) << file;
  }
}

// Root saves the files of another user: they stay that user's, with their group and mode.
TEST_F(Scenario, SaveAsRootKeepsTheOwnerOfTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can give a file away";
  constexpr uid_t kNobody = 65534;
  constexpr mode_t kMode = 0750;
  fs::create_directory("user");
  Drav(
      "palette user/p.dtc\nadd command Ring\nsave-palette\nopen furniture.dwg\n"
      "save user/plan.dwg\nplot user/plan.png");
  const std::vector<std::string> files = {"user", "user/p.dtc", "user/plan.dwg", "user/plan.png"};
  GiveAway(files, kNobody, kNobody, kMode);
  // The palette's first picture, and so its folder of pictures, are made now.
  Drav(
      "palette user/p.dtc\ndrop house.png\nsave-palette\nopen user/plan.dwg\n"
      "save user/plan.dwg\nplot user/plan.png");
  ExpectOwned(files, kNobody, kNobody, kMode);
  struct stat images {};
  ASSERT_EQ(stat("user/Images", &images), 0);
  EXPECT_EQ(images.st_uid, kNobody);
}

// A member of a group saves the group's files: they become the saver's, who may not give them
// away, but keep their group and mode, so the others of the group can still change them.
TEST_F(Scenario, SaveByAMemberOfTheGroupKeepsTheGroupAndModeOfTheFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make the users and the group of this";
  constexpr uid_t kOwner = 65534, kSaver = 65533;
  constexpr gid_t kGroup = 65534;
  constexpr mode_t kMode = 0664, kFolderMode = 0775;
  fs::create_directory("group");
  Drav(
      "palette group/p.dtc\nadd command Ring\nsave-palette\n"
      "open furniture.dwg\nsave group/plan.dwg");
  const std::vector<std::string> files = {"group/p.dtc", "group/plan.dwg"};
  GiveAway(files, kOwner, kGroup, kMode);
  GiveAway({"group"}, kOwner, kGroup, kFolderMode);
  fs::permissions(folder_.Native(), fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::add);
  folder_.Write(L"script.drav",
                "palette group/p.dtc\nadd command Dot\nsave-palette\n"
                "open group/plan.dwg\nsave group/plan.dwg");
  const ProcessResult result =
      Shell("setpriv --reuid=" + std::to_string(kSaver) + " --regid=" + std::to_string(kSaver) +
            " --groups=" + std::to_string(kGroup) + " '" + (BuildFolder() / "drav").string() +
            "' script.drav");
  ASSERT_EQ(result.status, 0) << result.errors;
  ExpectOwned(files, kSaver, kGroup, kMode);
}

}  // namespace
