// A picture in memory: rows from the top, of true-colour pixels whose alpha is not multiplied in.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/db/color.h"

struct HvPixel {
  static constexpr uint8_t kOpaque = 255;

  DvCmRgb rgb;
  uint8_t alpha = 0;

  bool operator==(const HvPixel&) const = default;
};

struct HvSize {
  int32_t width = 0;
  int32_t height = 0;

  // Not empty, and small enough to be held in memory.
  bool isValid() const;
  // Why a size that is not empty is too large, with the limits; empty for one that is valid.
  CString whyTooLarge() const;
  bool operator==(const HvSize&) const = default;
};

inline constexpr DvCmRgb kRgbBlack{0, 0, 0};
inline constexpr DvCmRgb kRgbWhite{255, 255, 255};

class HvImage {
 public:
  // The size must be valid. The pixels start out transparent.
  HvImage(HvSize size, bool hasAlpha)
      : size_(size), hasAlpha_(hasAlpha), pixels_(size_t(size.width) * size.height) {}

  HvSize size() const { return size_; }
  // False for a picture that came without transparency, as one of fewer than 32 bits a pixel does.
  bool hasAlpha() const { return hasAlpha_; }

  std::span<const HvPixel> pixels() const { return pixels_; }
  std::span<HvPixel> pixels() { return pixels_; }
  const HvPixel& at(int x, int y) const { return pixels_[size_t(y) * size_.width + x]; }
  HvPixel& at(int x, int y) { return pixels_[size_t(y) * size_.width + x]; }

  HvImage resampled(HvSize size) const;
  // Makes every pixel of exactly that colour transparent.
  void setTransparentColor(DvCmRgb key);

 private:
  HvSize size_;
  bool hasAlpha_;
  std::vector<HvPixel> pixels_;
};
