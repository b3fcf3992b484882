// What a hatch is filled with, as plain values: read from a tool's properties to make a sample or
// to set the host's variables, and from a dropped hatch to make a tool.
#pragma once

#include <vector>

#include "host/db/hatch/hatch.h"

// What a tool that lacks one of its gradient colours uses in its place: blue and pale yellow.
inline DvCmColor DefaultGradientColor(size_t index) {
  constexpr DvCmRgb kColors[] = {{0, 0, 255}, {255, 255, 153}};
  return DvCmColor::fromRgb(kColors[index]);
}

inline DvCmColor GradientColorOf(const std::vector<DvCmColor>& colors, size_t index) {
  return index < colors.size() ? colors[index] : DefaultGradientColor(index);
}

struct HatchFill {
  bool IsGradient() const { return objectType == DvDbHatch::kGradientObject; }
  bool IsUserDefined() const { return patternType == DvDbHatch::kUserDefined; }
  bool HasOneColor() const { return colors.size() <= 1; }
  DvCmColor Color(size_t index) const { return GradientColorOf(colors, index); }

  DvDbHatch::HatchObjectType objectType = DvDbHatch::kHatchObject;
  // Of the pattern or of the gradient.
  CString name;
  double angle = 0;

  CString patternFile;
  DvDbHatch::PatternType patternType = DvDbHatch::kUserDefined;
  double scale = 1;
  double spacing = 1;
  bool isDouble = false;

  std::vector<DvCmColor> colors;
  bool centered = true;
};
