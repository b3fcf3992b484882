/*
 * Checks pictures on their way through files: encoding and decoding, the thumbnail kept in a
 * drawing, and raster images copied between drawings. Scratch folders hold the files, and bare
 * names such as a.png land in them, so the folder must exist before the first save.
 */
#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/cloning.h"
#include "host/imaging/raster_image.h"
#include "tests/support/drawings.h"
#include "tests/support/pictures.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAreArray;

TEST(Imaging, PicturesSurviveTheirFilesAndAreRefusedWhenCutShort) {
  const ScratchFolder folder;
  // The enlarged picture has to encode to more than 100 bytes; otherwise size() - 100 below would
  // wrap round and substr would return the whole file.
  const HvImage picture = Picture("rg. b#w").resampled({40, 30});
  for (const auto* name : {L"a.png", L"a.BMP"}) {
    ASSERT_TRUE(HvSaveImage(picture, name));
    EXPECT_THAT(HvLoadImage(name).value().pixels(), ElementsAreArray(picture.pixels()));
    const std::string content = folder.Read(name);
    EXPECT_FALSE(HvDecodeImage(content.substr(0, content.size() - 100)));
  }
  EXPECT_THAT(folder.Read(L"a.BMP"), testing::StartsWith("BM"));
}

TEST(Imaging, NonsenseAndHugePicturesAreRefused) {
  // The P5 header claims 3.6e9 pixels and brings none, so the size it states cannot be relied on.
  for (const char* content : {"", "no picture at all", "P5 60000 60000 255 ", "pixels",
                              "pixels .. .", "pixels r=ff0000 rx"}) {
    EXPECT_FALSE(HvDecodeImage(content)) << content;
  }
}

TEST(Imaging, ThumbnailIsSavedWithTheDrawingAndOutlivesDamageToIt) {
  const ScratchFolder folder;
  const HvImage picture = Picture("r.g wb#");
  DvDbDatabase database;
  database.setThumbnail(FromUtf8(HvEncodePixelArt(picture)));
  ASSERT_EQ(database.saveAs(L"a.dwg"), eOk);
  // Six bytes in front shift all that follows, so the preview has to be found without an intact
  // start of the file.
  folder.Write(L"a.dwg", "damage" + folder.Read(L"a.dwg"));
  EXPECT_THAT(dvdbGetPreviewBitmapFromDwg(L"a.dwg").value().pixels(),
              ElementsAreArray(picture.pixels()));
}

TEST(RasterImage, CopyKeepsItsOwnPictureWhereTheNameIsTaken) {
  const ScratchFolder folder;
  const std::string drawing = R"(<Drawing>
    <Dictionary entry="DRAV_IMAGE_DICT"><RasterImageDef entry="Logo" file="logo.png"/></Dictionary>
    <RasterImage definition="Logo"/></Drawing>)";
  DvDbDatabase source, target;
  ASSERT_EQ(source.readDwgFile(folder.Write(L"red/a.dwg", drawing)), eOk);
  ASSERT_EQ(target.readDwgFile(folder.Write(L"blue/a.dwg", drawing)), eOk);
  HvSaveImage(Picture("r"), L"red/logo.png");
  HvSaveImage(Picture("b"), L"blue/logo.png");

  for (int copies = 0; copies < 2; ++copies)
    CopyEntities(ModelSpaceIds(source), ModelSpaceId(target));

  std::vector<DvDbObjectId> definitions;
  for (const DvDbObjectId id : ModelSpaceIds(target)) {
    definitions.push_back(Peek<DvDbRasterImage>(id)->imageDefId());
  }
  ASSERT_EQ(definitions.size(), 3);
  EXPECT_EQ(Peek<DvDbRasterImageDef>(definitions[0])->image()->at(0, 0).rgb, kBlue);
  // The copy still shows red, the picture beside its source drawing, although both drawings name
  // logo.png under the entry Logo. The second copy uses the definition that the first one brought.
  EXPECT_EQ(Peek<DvDbRasterImageDef>(definitions[1])->image()->at(0, 0).rgb, kRed);
  EXPECT_EQ(definitions[2], definitions[1]);
}

}  // namespace
