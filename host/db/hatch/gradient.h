// The nine gradients: how the share of the second colour varies over an area.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "host/db/world_draw.h"

struct DvDbGradientShape {
  std::wstring_view name;
  // Of a point in the square from -1,-1 to 1,1.
  double (*shade)(double x, double y);
  bool inverted = false;

  // Null for an unknown name. Letter case is ignored.
  static const DvDbGradientShape* find(std::wstring_view name);

  // The shade of a point of the drawing, with the square turned by the angle and fitted to the
  // loops. A shift of 1 moves its centre half way to the upper left corner.
  std::function<double(const DvGePoint3d&)> over(std::span<const DvGePoint3dArray> loops,
                                                 double angle, double shift) const;
};
