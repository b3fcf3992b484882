/*
 * Places pictures through raster tools and checks the outlines, names and messages that result.
 * The fixture makes a picture four pixels wide and two high, red over blue, so sizes and
 * orientation can be told from the results. Tools come from dropped files, dropped image entities
 * or palette XML, and the failure tests change or remove the picture only after the tool exists.
 */
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"
#include "tests/support/pictures.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RasterTool : public HostTest {
 protected:
  RasterTool() {
    CreateDirectoryW(L"art");
    HvSaveImage(Picture("rrrr bbbb"), L"art/flag.png");
  }
};

TEST_F(RasterTool, ClickAndDragPlaceThePictureAsWideAsTheScale) {
  folder_.Write(L"notes.txt", "");
  EXPECT_EQ(Run("drop notes.txt art/flag.png\ntools"),
            "Only 1 of the 2 became tools.\n1 raster flag\n");
  Run("set flag Scale=8\nclick flag 1,1\nset flag Rotation=1.5707963267948966\ndrag flag 0,0");
  // The picture is twice as wide as high, so a scale of 8 gives 8 by 4: from 1,1 to 9,5. After a
  // quarter turn about 0,0 the width runs up and the height to the left, giving -4,0 to 0,8.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("image 1,1,9,5", "image -4,0,0,8"));
}

TEST_F(RasterTool, ImagesKeepThePicturesProportionsAndItsTop) {
  Run("drop art/flag.png\nsave-palette p.dtc");
  const HvImage image = HvLoadImage(L"Images/flag64.PNG").value();
  EXPECT_EQ(image.size(), (HvSize{64, 32}));
  // A pixel of the top row must be red; an image drawn upside down would show blue.
  EXPECT_EQ(image.at(32, 0).rgb, kRed);
}

TEST_F(RasterTool, DroppedImageKeepsItsWidthLayerAndAPathThatWorksElsewhere) {
  folder_.Write(L"art/poster.dwg", R"(<Drawing><Layer name="Art"/>
    <Dictionary entry="DRAV_IMAGE_DICT"><RasterImageDef entry="Banner" file="flag.png"/></Dictionary>
    <RasterImage definition="Banner" origin="5,5" u="0,6" v="-3,0" layer="Art"/></Drawing>)");
  EXPECT_THAT(Run("open art/poster.dwg\ndrop-entities 1\nnew\nclick Banner 0,0\nlist"),
              HasSubstr("layer=Art"));
  // The dropped image has a width vector of length 6 and is turned a quarter, so its copy at 0,0
  // spans -3,0 to 0,6. The new drawing is not in the art folder, so the stored "flag.png" alone
  // would not lead to the picture.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("image -3,0,0,6"));
}

TEST_F(RasterTool, ImageOfAnUnsavedDrawingMakesNoTool) {
  Run("drop art/flag.png\nnew\nclick flag 0,0");
  EXPECT_THAT(RunFailing("drop-entities 1"),
              HasSubstr("Save the drawing first: a tool finds its content in the saved file.\n"));
  EXPECT_EQ(Run("tools"), "1 raster flag\n");
}

TEST_F(RasterTool, NewSourceRenamesTheImageButAnotherLetterCaseDoesNot) {
  AddTool(L"raster", L"Tool",
          "<Raster><RasterName>Kept</RasterName><SourceFile>art/FLAG.png</SourceFile></Raster>");
  EXPECT_THAT(Run("set Tool SourceFile=art/flag.png\nprops Tool"), HasSubstr("ImageName = Kept\n"));
  // This path reaches the same picture but differs in more than letter case, so it counts as a new
  // source.
  EXPECT_THAT(Run("set Tool SourceFile=./art/flag.png\nprops Tool"),
              HasSubstr("ImageName = flag\n"));
  EXPECT_EQ(InvokeByName(ToolNamed(L"Tool"), L"SetValue", DISPATCH_METHOD, {0x1401, 5}),
            E_INVALIDARG);
  // A picture of its own, beside the first.
  std::filesystem::copy_file("art/flag.png", "art/Flag.png");
  EXPECT_THAT(Run("set Tool SourceFile=art/flag.png\nset Tool SourceFile=art/Flag.png\n"
                  "props Tool"),
              HasSubstr("ImageName = Flag\n"));
}

TEST_F(RasterTool, MissingOrDamagedPictureFailsAndIsNamed) {
  Run("drop art/flag.png");
  folder_.Write(L"art/flag.png", "not a picture");
  for (const char* use : {"click flag 0,0", "drag flag 0,0"})
    EXPECT_THAT(RunFailing(use), HasSubstr("flag.png\" could not be"));
  DeleteFileW(L"art/flag.png");
  EXPECT_THAT(RunFailing("click flag 0,0"), HasSubstr("flag.png\" could not be found"));
  EXPECT_THAT(Outline(Drawing()), IsEmpty());
}

// Its pictures are drawn again from the new file, which is not there: it keeps none of the old one.
TEST_F(RasterTool, PictureThatIsGoneWhenTheToolIsDrawnIsNamedAndLeavesNoImage) {
  Run("drop art/flag.png");
  // Makes sure there are images to lose, or the zero at the end would prove nothing.
  ASSERT_GT(ThePalette().Tool(L"flag").GetImageList().GetImageCount(), 0);
  EXPECT_EQ(Run("set flag SourceFile=art/gone.png"),
            "The image file \"art/gone.png\" could not be found.\n");
  EXPECT_EQ(ThePalette().Tool(L"flag").GetImageList().GetImageCount(), 0);
}

// Without its trailing blanks the name is empty, which no image dictionary takes.
TEST_F(RasterTool, NameOfOnlyBlanksFailsTheDragAndAddsNothing) {
  AddTool(L"raster", L"Blank",
          "<Raster><RasterName>   </RasterName><SourceFile>art/flag.png</SourceFile></Raster>");
  EXPECT_THAT(RunFailing("drag Blank 0,0"), HasSubstr("flag.png\" could not be read"));
  EXPECT_THAT(Outline(Drawing()), IsEmpty());
}

}  // namespace
