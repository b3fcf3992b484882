/*
 * Checks the pictures that CCaptureSnapshot makes from entities, from a raster image definition
 * and from an image file. Each result is judged by single pixels or by its size, with x counted
 * from the left and y from the top.
 */
#include "src/ui/capture_snapshot.h"

#include <gmock/gmock.h>

#include "host/db/curves.h"
#include "host/db/text.h"
#include "host/imaging/raster_image.h"
#include "tests/support/pictures.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(CaptureSnapshot, TransparentPictureForWhiteHasBlackLettersTheRightWayUp) {
  DvDbText letter;
  letter.setTextString(L"T");
  DvTcImage image;
  ASSERT_TRUE(CCaptureSnapshot().CapturePreview(
      image, 64, 64, std::array<const DvDbEntity*, 1>{&letter}, true, true));
  // At x = 18 the bar of the T is near the top and nothing is near the bottom, where the point
  // lies beside the stem. An upside-down letter would swap the two results.
  EXPECT_EQ(image.GetBitmap()->at(18, 8), (HvPixel{kRgbBlack, HvPixel::kOpaque}));
  EXPECT_EQ(image.GetBitmap()->at(18, 56).alpha, 0);
}

TEST(CaptureSnapshot, VerticalLineLeavesAMarginOnTheBackgroundColour) {
  const DvDbLine line({5, 0}, {5, 10});
  const std::array<const DvDbEntity*, 1> entities = {&line};
  DvTcImage image;
  ASSERT_TRUE(CCaptureSnapshot().CapturePreview(image, 25, 24, entities, false, false, 0x0000FF));
  // Column 12 is the middle of 25, where the line runs. Row 0 is still margin and row 2 is on the
  // line. The colour 0x0000FF is red, as the lowest byte holds the red part.
  EXPECT_EQ(image.GetBitmap()->at(12, 0), (HvPixel{kRed, HvPixel::kOpaque}));
  EXPECT_EQ(image.GetBitmap()->at(12, 2).rgb, kRgbWhite);

  // A width of zero and an empty set of entities both give no picture.
  EXPECT_FALSE(CCaptureSnapshot().CapturePreview(image, 0, 32, entities, true, true));
  EXPECT_FALSE(CCaptureSnapshot().CapturePreview(image, 32, 32, {}, true, true));
}

// The field is kept for pictures of several sizes, but only of the same entities.
TEST(CaptureSnapshot, OneSnapshotFitsEachSetOfEntitiesItCaptures) {
  const DvDbLine vertical({5, 0}, {5, 10}), horizontal({0, 5}, {10, 5});
  CCaptureSnapshot snapshot;
  // The vertical line comes again at the end, so a field kept from the horizontal one would be
  // noticed too.
  for (const DvDbLine* line : {&vertical, &horizontal, &vertical}) {
    DvTcImage image;
    ASSERT_TRUE(snapshot.CapturePreview(image, 25, 25, std::array<const DvDbEntity*, 1>{line},
                                        false, false, 0x0000FF));
    EXPECT_EQ(image.GetBitmap()->at(12, 6).rgb == kRgbWhite, line == &vertical);
    EXPECT_EQ(image.GetBitmap()->at(6, 12).rgb == kRgbWhite, line == &horizontal);
  }
}

TEST(CaptureSnapshot, PictureKeepsItsProportionsDownToOnePixel) {
  const ScratchFolder folder;
  // 400 by 100 shrinks by 12.5 to 32 by 8. For 1 by 500 the width would be 0.064, and it is held
  // at 1. The small 2 by 2 picture is enlarged.
  const std::pair<HvSize, HvSize> cases[] = {
      {{400, 100}, {32, 8}}, {{1, 500}, {1, 32}}, {{2, 2}, {32, 32}}};
  for (const auto& [size, fitted] : cases) {
    HvSaveImage(HvImage(size, true), L"a.png");
    DvDbRasterImageDef definition;
    ASSERT_EQ(definition.setSourceFileName(L"a.png"), eOk);
    DvTcImage image;
    EXPECT_TRUE(CCaptureSnapshot().CapturePreview(image, 32, 32, &definition));
    EXPECT_EQ(DvTcCreateDravToolImage(image)->GetImage().GetSize(), fitted);
  }
}

TEST(CaptureSnapshot, WhiteIsTransparentInAPictureWithoutAlpha) {
  const ScratchFolder folder;
  DvTcImage image;
  // A grey picture of two pixels, the first white (255) and the second dark (16).
  ASSERT_TRUE(CCaptureSnapshot::PreviewImageFile(image, 2, 1,
                                                 folder.Write(L"a.pgm", "P5 2 1 255 \xFF\x10")));
  EXPECT_EQ(image.GetBitmap()->at(0, 0).alpha, 0);
  EXPECT_EQ(image.GetBitmap()->at(1, 0).alpha, HvPixel::kOpaque);
  EXPECT_FALSE(CCaptureSnapshot::PreviewImageFile(image, 2, 1, folder.Write(L"b.png", "damaged")));
}

}  // namespace
