#include "host/catalog/tc_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "host/imaging/image_files.h"

namespace {

// What a palette writes of a picture that was encoded as it was made is that encoding.
TEST(ToolImage, PictureEncodedAsItIsMadeIsWrittenAsThoseBytes) {
  HvImage picture({2, 1}, true);
  picture.at(0, 0) = {{200, 10, 30}, HvPixel::kOpaque};
  const std::string png = *HvEncodeImage(picture, kPngExtension);

  DvTcImage image;
  ASSERT_TRUE(image.LoadEncoded(picture));
  EXPECT_TRUE(std::ranges::equal(image.GetBitmap()->pixels(), picture.pixels()));
  EXPECT_EQ(image.Encode(L".PNG"), png);
  EXPECT_EQ(image.Encode(L".bmp"), HvEncodeImage(picture, L".bmp"));

  image.Load(std::nullopt);
  EXPECT_FALSE(image.IsImageLoaded());
  EXPECT_FALSE(image.Encode(kPngExtension));
}

}  // namespace
