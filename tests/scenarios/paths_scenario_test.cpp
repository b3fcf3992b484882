#include "platform/text/encoding.h"
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kFurnitureExtents = "extents=-1400,-1092,4000,1400";

class PathsScenario : public Scenario {
 protected:
  // A folder in which a file of that name has a full path of `length` characters, as drav spells
  // it: "C:" and the Linux path.
  std::string FolderFor(size_t length, const std::string& name) {
    const std::string prefix = "C:" + folder_.Native().string() + "/";
    const std::string folder(length - prefix.size() - 1 - name.size(), 'd');
    std::filesystem::create_directory(folder_.Native() / folder);
    return folder;
  }

  void Copy(const std::string& from, const std::string& to) {
    std::filesystem::copy_file(folder_.Native() / from, folder_.Native() / to);
  }

  // A script run by a drav with these settings of its environment.
  ProcessResult DravWith(const std::string& environment, const std::string& script) {
    folder_.Write(L"script.drav", script);
    return Shell(environment + " '" + (BuildFolder() / "drav").string() + "' script.drav");
  }

  std::string Quoted(const std::string& command, const std::string& path) {
    return command + " \"" + path + "\"\n";
  }
};

// The descriptor that hands a source to the host's paste holds 259 characters of its path: cut, the
// path of the second drawing would be that of the first. Only where that field is the one way the
// file is told of is a longer path refused; a block tool keeps the whole path and uses it.
TEST_F(PathsScenario, EachToolUsesItsOwnFileWhereverItLies) {
  const std::string fits = FolderFor(259, "furniture.dwg") + "/furniture.dwg";
  const std::string longer = fits + "-v2.dwg";
  Copy("furniture.dwg", fits);
  // A wider sofa than the first drawing's, so that a mix-up would show.
  std::string wider = folder_.Read(L"furniture.dwg");
  const std::string corner = "<Vertex at=\"900,-400\"/>";
  wider.replace(wider.find(corner), corner.size(), "<Vertex at=\"1900,-400\"/>");
  folder_.Write(FromUtf8(longer), wider);
  const std::string far = FolderFor(270, "house.png");
  Copy("furniture.dwg", far + "/lounge.dwg");
  Copy("house.png", far + "/house.png");

  // Each in a drawing of its own, as the blocks within them have the same names.
  const std::string dropped =
      Drav("palette p.dtc\ndrop \"" + longer + "\" \"" + fits + "\" \"" + far + "/lounge.dwg\" \"" +
           far +
           "/house.png\"\ntools\nsave-palette\nnew\nclick furniture.dwg-v2 0,0\nlist\n"
           "new\nclick furniture 0,0\nlist\nnew\nclick lounge 0,0\nlist");
  EXPECT_THAT(dropped,
              AllOf(HasSubstr("house.png\" could not be found"),
                    HasSubstr("\n1 block furniture.dwg-v2\n2 block furniture\n3 block lounge\n"),
                    Not(HasSubstr("4 block")),
                    HasSubstr("1 insert block=furniture.dwg-v2 at=0,0 scale=1 rotation=0 layer=0 "
                              "color=ByLayer linetype=ByLayer extents=-1400,-1092,4500,1400"),
                    HasSubstr(std::string("1 insert block=furniture at=") +
                              "0,0 scale=1 rotation=0 layer=0 "
                              "color=ByLayer linetype=ByLayer " +
                              kFurnitureExtents),
                    HasSubstr("1 insert block=lounge at=0,0")));

  // Entities dragged from a drawing reach the palette with the short field as their only source.
  const ProcessResult dragged = TryDrav("open \"" + longer + "\"\ndrop-entities 2");
  EXPECT_EQ(dragged.status, 1);
  EXPECT_THAT(dragged.errors, HasSubstr("furniture.dwg-v2.dwg is too long for a drag"));

  // A named block of the deep drawing clicks, opens in the block editor and is saved with its tool.
  const ProcessResult named = TryDrav(
      "palette p.dtc\n" + Quoted("open", fits) + "drop-entities 2\n" +
      Quoted("set Sofa", "SourceFile=" + longer) + "save-palette\nnew\nclick Sofa 0,0\nlist\n" +
      "menu Sofa \"Block Editor\"\ngetvar DWGNAME");
  EXPECT_EQ(named.status, 0) << named.errors;
  EXPECT_THAT(named.out, AllOf(HasSubstr("extents=-900,-400,1900,450"),
                               HasSubstr("DWGNAME = furniture.dwg-v2.dwg")));
  const ProcessResult reopened = TryDrav("palette p.dtc\nnew\nclick Sofa 0,0\nlist\nprops Sofa");
  EXPECT_EQ(reopened.status, 0) << reopened.errors;
  EXPECT_THAT(reopened.out, AllOf(HasSubstr("extents=-900,-400,1900,450"),
                                  HasSubstr("SourceFile = " + fits + "-v2.dwg")));

  // An external reference reaches the host's paste by that field alone.
  const ProcessResult xref = TryDrav(
      "palette p.dtc\nset furniture.dwg-v2 \"InsertAs=External reference\"\nnew\n"
      "click furniture.dwg-v2 0,0");
  EXPECT_EQ(xref.status, 1);
  EXPECT_THAT(xref.out, HasSubstr("furniture.dwg-v2.dwg\" is missing"));
}

TEST_F(PathsScenario, TemporaryFolderWhosePathIsTooLongIsNamed) {
  Drav("palette p.dtc\ndrop furniture.dwg\nsave-palette");
  // drav makes its own folder in there, and the drawing for the paste in that.
  const std::string parent = folder_.Native().string() + "/" + FolderFor(259, "drav-XXXXXX");
  const ProcessResult clicked =
      DravWith("TMPDIR='" + parent + "'", "palette p.dtc\nnew\nclick furniture 0,0");
  EXPECT_EQ(clicked.status, 1);
  EXPECT_THAT(clicked.out, AllOf(HasSubstr("The path of the temporary folder \"C:"),
                                 HasSubstr("\\drav-"), HasSubstr("\" is too long")));
}

TEST_F(PathsScenario, FileNamedLikeAVariableIsTakenAsWritten) {
  Copy("tree.dwg", "%DRAV_PART%.dwg");
  // Expanded, the name would be that of the door.
  const std::string part = "DRAV_PART=door";
  ASSERT_EQ(DravWith(part, "palette p.dtc\ndrop %DRAV_PART%.dwg\nsave-palette").status, 0);
  const ProcessResult clicked = DravWith(part, "palette p.dtc\nnew\nclick 1 0,0\nlist");
  EXPECT_EQ(clicked.status, 0) << clicked.errors;
  EXPECT_THAT(clicked.out, HasSubstr("block=%DRAV_PART% at=0,0 scale=1 rotation=0 layer=0 "
                                     "color=ByLayer linetype=ByLayer extents=-27.0655,"));
}

TEST_F(PathsScenario, DrawingsWhoseNamesDifferOnlyInCaseAreTwo) {
  Copy("tree.dwg", "Plan.dwg");
  Copy("door.dwg", "plan.dwg");
  Copy("furniture.dwg", "Furniture.dwg");
  EXPECT_THAT(Drav("palette p.dtc\ndrop plan.dwg\nset plan \"InsertAs=External reference\"\n"
                   "open Plan.dwg\nclick plan 0,0\nlist"),
              HasSubstr("7 insert block=plan at=0,0 scale=1 rotation=0 xref=C:"));
  EXPECT_THAT(Drav("palette p.dtc\nopen furniture.dwg\ndrop-entities 2\nopen Furniture.dwg\n"
                   "menu Sofa \"Block Editor\"\ngetvar DWGNAME"),
              HasSubstr("DWGNAME = furniture.dwg"));
}

}  // namespace
