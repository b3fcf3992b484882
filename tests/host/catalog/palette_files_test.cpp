// What a palette's save does to its file and to the pictures beside it.
#include "host/imaging/image_files.h"
#include "platform/files/file.h"
#include "platform/text/encoding.h"
#include "tests/support/host_test.h"
#include "tests/support/palette_images.h"

namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

// Each test starts with a drawing of a sofa and a lamp, an empty folder pal for the palette, and a
// file outside that folder. Relative paths and those given to folder_ lead to the same place.
class PaletteFiles : public HostTest {
 protected:
  PaletteFiles() {
    folder_.Write(L"parts.dwg", R"(<Drawing>
      <Block name="Sofa"><Line start="0,0" end="4,1"/></Block>
      <Block name="Lamp"><Circle radius="1"/></Block>
      <BlockReference block="Sofa"/>
      <BlockReference block="Lamp"/>
    </Drawing>)");
    // Its text is no image, so a palette that took this file for a picture would fail IsPicture,
    // and a write through a link would change the text.
    folder_.Write(L"elsewhere/secret.png", "secret");
    CreateDirectoryW(L"pal");
  }

  // symlink_status looks at the link itself, so a link to a good picture does not pass; loading
  // the file then shows that it holds a whole image.
  static bool IsPicture(const fs::path& file) {
    return fs::is_regular_file(fs::symlink_status(file)) && HvLoadImage(FromUtf8(file.native()));
  }
};

TEST_F(PaletteFiles, LinkInTheImagesFolderIsReplacedAndWhatItLeadsToStaysAsItWas) {
  Run("open parts.dwg\ndrop-entities 1\nsave-palette pal/p.dtc");
  // A folder from someone else: the sofa's picture, and the name that a lamp's would take, lead
  // out of it.
  fs::remove("pal/Images/Sofa32.PNG");
  // The saved palette still names this file, so the next save meets a link where it expects its
  // own picture.
  fs::create_symlink(folder_.Native() / "elsewhere/secret.png", "pal/Images/Sofa32.PNG");
  fs::create_symlink(folder_.Native() / "elsewhere/secret.png", "pal/Images/Lamp32.PNG");
  // The sofa's tool turns to the lamp block and a second tool comes from the lamp itself, so both
  // want pictures with the lamp's name.
  Run("set Sofa BlockName=Lamp\ndrop-entities 2\nsave-palette");

  EXPECT_EQ(folder_.Read(L"elsewhere/secret.png"), "secret");
  // Asked without following links: a link left behind would count as existing even if its target
  // were gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status("pal/Images/Sofa32.PNG")));
  // The palette never owned this name, so the link stays and the new pictures have to take other
  // names.
  EXPECT_TRUE(fs::is_symlink("pal/Images/Lamp32.PNG"));
  const std::vector<fs::path> named = ImagesNamedBy("pal/p.dtc");
  // Two tools with two pictures each.
  EXPECT_EQ(named.size(), 4U);
  EXPECT_THAT(named, Each(testing::Truly(IsPicture)));
}

TEST_F(PaletteFiles, ImagesFolderThatLeadsOutsideIsNotWrittenTo) {
  fs::create_directory_symlink(folder_.Native() / "elsewhere", "pal/Images");
  EXPECT_THAT(RunFailing("open parts.dwg\ndrop-entities 1\nsave-palette pal/p.dtc"),
              HasSubstr("cannot write pal/p.dtc: Images\\Sofa32.PNG: the folder Images leads "
                        "outside the palette's folder"));
  // Only secret.png is there, so no picture went through the linked folder.
  EXPECT_EQ(std::distance(fs::directory_iterator("elsewhere"), {}), 1);
  EXPECT_FALSE(fs::exists("pal/p.dtc"));
}

TEST_F(PaletteFiles, SaveToAnotherFileCopiesEveryImageOrNamesTheOneThatItCannotRead) {
  Run("open parts.dwg\ndrop-entities 1 2\nsave-palette pal/p.dtc\nsave-palette pal/q.dtc");
  const std::vector<fs::path> original = ImagesNamedBy("pal/p.dtc");
  const std::vector<fs::path> copies = ImagesNamedBy("pal/q.dtc");
  ASSERT_EQ(copies.size(), 4U);
  // The second palette names pictures of its own and shares none with the first, so that either
  // can be changed or removed alone.
  EXPECT_THAT(copies, Each(AllOf(testing::Truly(IsPicture), Not(testing::AnyOfArray(original)))));

  // The palette file still names this picture, which makes the next save fail at it.
  fs::remove(copies[1]);
  const std::string lost = copies[1].filename();
  EXPECT_THAT(RunFailing("palette pal/q.dtc\nsave-palette pal/r.dtc"),
              HasSubstr("cannot write pal/r.dtc: the image Images\\" + lost +
                        " cannot be read: The file does not exist"));
  // A save that cannot bring all its pictures leaves no palette file that would name a missing
  // one.
  EXPECT_FALSE(fs::exists("pal/r.dtc"));
}

TEST_F(PaletteFiles, PictureThatToolsShareIsCopiedOnceForThem) {
  // The same tool text goes in twice below, so two tools name one file.
  const std::string tool = R"(<Tool name="Twin" class="{11111111-1111-1111-1111-111111111111}">
      <Image width="1" height="1" file="Images\Shared1.PNG"/></Tool>)";
  folder_.Write(L"pal/p.dtc", "<Palette>" + tool + tool + "</Palette>");
  folder_.Write(L"pal/Images/Shared1.PNG", HvEncodeImage(HvImage({1, 1}, true), L".png").value());
  Run("palette pal/p.dtc\nsave-palette pal/q.dtc");
  const std::vector<fs::path> copies = ImagesNamedBy("pal/q.dtc");
  // One entry for each tool, both leading to the same copy. It is called Shared1-1 because the
  // first palette's Shared1.PNG lies in the same folder.
  EXPECT_EQ(copies, std::vector<fs::path>(2, "pal/Images/Shared1-1.PNG"));
  EXPECT_EQ(folder_.Read(L"pal/Images/Shared1-1.PNG"), folder_.Read(L"pal/Images/Shared1.PNG"));
}

TEST_F(PaletteFiles, PaletteOpenedThroughALinkKeepsItsImagesBesideItsFile) {
  Run("open parts.dwg\ndrop-entities 1\nsave-palette pal/p.dtc");
  CreateDirectoryW(L"links");
  fs::create_symlink(folder_.Native() / "pal/p.dtc", "links/p.dtc");
  Run("palette links/p.dtc\nset Sofa BlockName=Lamp\nsave-palette");

  EXPECT_TRUE(fs::is_symlink("links/p.dtc"));
  // The pictures belong beside the file that the link leads to; the link's own folder gets none.
  EXPECT_FALSE(fs::exists("links/Images"));
  const std::vector<fs::path> named = ImagesNamedBy("pal/p.dtc");
  EXPECT_EQ(named.size(), 2U);
  EXPECT_THAT(named, Each(testing::Truly(IsPicture)));
  // The sofa's two pictures went when the lamp's two came, so the folder holds just what the
  // palette names.
  EXPECT_EQ(std::distance(fs::directory_iterator("pal/Images"), {}), 2);
}

TEST_F(PaletteFiles, LinkToAPaletteThatIsNotThereIsRefusedOrSavedThrough) {
  // Neither the folder share nor the file in it exists yet, so the link leads nowhere.
  fs::create_symlink(folder_.Native() / "share/p.dtc", "offline.dtc");
  EXPECT_THAT(RunFailing("palette offline.dtc"),
              HasSubstr("offline.dtc leads to " + ToUtf8(folder_.Path(L"share\\p.dtc")) +
                        ", which is not there"));
  EXPECT_THAT(RunFailing("open parts.dwg\ndrop-entities 1\nsave-palette offline.dtc"),
              HasSubstr("cannot write offline.dtc: it is a link to"));
  // The refused save did not make the missing folder either.
  EXPECT_FALSE(fs::exists("share"));

  CreateDirectoryW(L"share");
  // The tool dropped in the failed run is still in the palette, so with the folder in place the
  // save alone is enough.
  Run("save-palette offline.dtc");
  EXPECT_TRUE(fs::is_symlink("offline.dtc"));
  EXPECT_EQ(ImagesNamedBy("share/p.dtc").size(), 2U);
  EXPECT_THAT(ImagesNamedBy("share/p.dtc"), Each(testing::Truly(IsPicture)));
}

TEST_F(PaletteFiles, FailedSaveIntoANewFolderLeavesNoImagesFolder) {
  // A folder stands where the palette file has to go, so the save cannot succeed at that name.
  CreateDirectoryW(L"new\\p.dtc");
  EXPECT_THAT(RunFailing("open parts.dwg\ndrop-entities 1\nsave-palette new/p.dtc"),
              HasSubstr("cannot write new/p.dtc"));
  // The Images folder would have been made for this save only, so it must not outlast the failure.
  EXPECT_FALSE(fs::exists("new/Images"));
}

TEST_F(PaletteFiles, SiblingThatCannotBeReadKeepsEveryPicture) {
  Run("open parts.dwg\ndrop-entities 1\nsave-palette pal/p.dtc");
  const std::vector<fs::path> before = ImagesNamedBy("pal/p.dtc");
  // The element is never closed, so nobody can tell which pictures this palette names.
  folder_.Write(L"pal/broken.dtc", "<Palette>");
  Run("set Sofa BlockName=Lamp\nsave-palette");
  EXPECT_THAT(before, Each(testing::Truly(IsPicture)));
  // Two old pictures and two new ones: none is deleted while a palette in the folder might still
  // need it.
  EXPECT_EQ(std::distance(fs::directory_iterator("pal/Images"), {}), 4);
}

// Written by hand or by another program, a sibling may spell the names of its pictures otherwise.
TEST_F(PaletteFiles, PictureThatASiblingNamesInAnotherSpellingStays) {
  Run("open parts.dwg\ndrop-entities 1\nsave-palette pal/p.dtc");
  const std::vector<fs::path> before = ImagesNamedBy("pal/p.dtc");
  ASSERT_EQ(before.size(), 2U);
  const std::string first = before[0].filename().string(), second = before[1].filename().string();
  // The first name has a forward slash; the second has a leading dot, a small letter in the
  // folder's name and a doubled backslash. Both lead to the pictures of p.dtc.
  folder_.Write(L"pal/other.dtc", R"(<Palette><Tool name="Other"><Image file="Images/)" + first +
                                      R"("/><Image file=".\images\\)" + second +
                                      R"("/></Tool></Palette>)");
  Run("set Sofa BlockName=Lamp\nsave-palette");
  // The palette itself now shows the lamp, so only the sibling's names keep these two files.
  EXPECT_THAT(before, Each(testing::Truly(IsPicture)));
}

TEST_F(PaletteFiles, PaletteChangedByAnotherSinceItWasOpenedIsNotOverwritten) {
  Run("open parts.dwg\ndrop-entities 1\nsave-palette pal/p.dtc");
  // Another program writes it anew, as a save does, with the same content.
  const std::string saved = folder_.Read(L"pal/p.dtc");
  // The bytes are the same as before, so comparing content would not notice this write.
  folder_.Write(L"pal/p.dtc", saved);
  EXPECT_THAT(RunFailing("set Sofa BlockName=Lamp\nsave-palette"),
              HasSubstr("has been changed since it was opened; open it again, or save under "
                        "another name"));
  EXPECT_EQ(folder_.Read(L"pal/p.dtc"), saved);
  EXPECT_THAT(ImagesNamedBy("pal/p.dtc"), Each(testing::Truly(IsPicture)));
  // The refused save added no pictures for the lamp and removed none of the sofa's.
  EXPECT_EQ(std::distance(fs::directory_iterator("pal/Images"), {}), 2);
  // Both ways out that the message offers have to work: saving under another name, and opening the
  // palette again.
  Run("save-palette pal/q.dtc\npalette pal/p.dtc\nset Sofa BlockName=Lamp\nsave-palette");
}

TEST_F(PaletteFiles, PaletteThatAnotherMadeSinceItWasOpenedEmptyIsNotOverwritten) {
  // The palette is opened while there is no file, so there is nothing to compare a later file with
  // except its absence.
  Run("palette pal/p.dtc\nopen parts.dwg\ndrop-entities 1");
  folder_.Write(L"pal/p.dtc", "<Palette/>");
  EXPECT_THAT(RunFailing("save-palette"), HasSubstr("open it again, or save under another name"));
  EXPECT_EQ(folder_.Read(L"pal/p.dtc"), "<Palette/>");
  EXPECT_FALSE(fs::exists("pal/Images"));
}

}  // namespace
