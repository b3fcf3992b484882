// Paints paths into pixels, with cairo. Points pass through a transformation to pixel coordinates
// and may be anything: what is no number is skipped, and what is far away is pulled in.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "host/geometry/geometry.h"
#include "host/imaging/image.h"

class Canvas {
 public:
  enum FillRule { kEvenOdd, kNonZero };

  Canvas(HvSize size, DvCmRgb background);
  ~Canvas();

  void addPath(std::span<const DvGePoint3d> points, const DvGeMatrix3d& toPixels, bool closed);

  // Each of these uses up the paths that were added. Lengths are in pixels; dashes alternate
  // between drawn and not drawn.
  void stroke(DvCmRgb color, double width, std::span<const double> dashes);
  void fill(DvCmRgb color, FillRule rule);
  // By the even-odd rule, asking for the colour at the centre of each pixel.
  void shade(const std::function<HvPixel(const DvGePoint3d&)>& colorAt);

  HvImage snapshot() const;

 private:
  struct Surface;

  HvSize size_;
  std::unique_ptr<Surface> surface_;
};
