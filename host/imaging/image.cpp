/*
 * Sets the limits on picture sizes, and resizes pictures or makes one colour transparent.
 */
#include "host/imaging/image.h"

#include <stb_image_resize.h>

#include "platform/text/format.h"

namespace {

constexpr int32_t kLongestSide = 1 << 14;
constexpr int64_t kMostPixels = 1 << 26;
constexpr int kAlphaChannel = 3;

// resampled hands the pixels over as plain bytes, so they must have no padding, with alpha as the
// fourth.
static_assert(sizeof(HvPixel) == kAlphaChannel + 1);

}  // namespace

bool HvSize::isValid() const {
  // Both limits count: 16384 by 4096 is exactly 2^26 pixels and passes, while 10000 by 10000 has
  // too many.
  return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
         int64_t{width} * height <= kMostPixels;
}

CString HvSize::whyTooLarge() const {
  if (isValid() || width <= 0 || height <= 0) return {};
  return Format(L"The picture is %d by %d pixels, and at most %d a side and %d in all can be held",
                width, height, kLongestSide, kMostPixels);
}

HvImage HvImage::resampled(HvSize size) const {
  if (size == size_) return *this;
  HvImage result(size, hasAlpha_);
  // A stride of 0 means rows without gaps.
  stbir_resize_uint8_srgb(reinterpret_cast<const uint8_t*>(pixels_.data()), size_.width,
                          size_.height, 0, reinterpret_cast<uint8_t*>(result.pixels_.data()),
                          size.width, size.height, 0, sizeof(HvPixel), kAlphaChannel, 0);
  return result;
}

void HvImage::setTransparentColor(DvCmRgb key) {
  hasAlpha_ = true;
  for (HvPixel& pixel : pixels_) {
    if (pixel.rgb == key) pixel.alpha = 0;
  }
}
