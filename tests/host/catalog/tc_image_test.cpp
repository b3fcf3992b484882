#include "host/catalog/tc_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/imaging/image_files.h"

namespace {

// What a palette writes of a picture that has not changed is what it was made as.
TEST(ToolImage, PictureMadeAsPngIsWrittenAsThoseBytes) {
  HvImage picture({2, 1}, true);
  picture.at(0, 0) = {{200, 10, 30}, HvPixel::kOpaque};
  // A reader passes over what follows the end of the picture, so these bytes show which were kept.
  const std::string png = *HvEncodeImage(picture, kPngExtension) + "kept";

  DvTcImage image;
  ASSERT_TRUE(image.LoadPng(png));
  EXPECT_TRUE(std::ranges::equal(image.GetBitmap()->pixels(), picture.pixels()));
  EXPECT_EQ(image.Encode(L".PNG"), png);
  EXPECT_EQ(image.Encode(L".bmp"), HvEncodeImage(picture, L".bmp"));

  image.Load(picture);
  EXPECT_EQ(image.Encode(kPngExtension), HvEncodeImage(picture, kPngExtension));

  EXPECT_FALSE(image.LoadPng("no picture"));
  EXPECT_FALSE(image.IsImageLoaded());
  EXPECT_FALSE(image.Encode(kPngExtension));
}

}  // namespace
