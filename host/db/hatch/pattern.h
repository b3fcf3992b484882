// A hatch pattern is a set of line families. This is their definition, and the geometry that lays
// them over an area.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/db/field_visitor.h"
#include "host/db/world_draw.h"

// Parallel lines, in the units of the pattern.
struct DvDbLineFamily {
  double angle = 0;
  DvGePoint3d base;    // where the dashes of one of the lines begin
  double shift = 0;    // from line to line, along them
  double spacing = 1;  // from line to line, across them
  // Positive is drawn, negative is a gap and zero is a dot. Without any, the lines are unbroken.
  std::vector<double> dashes;

  void visitFields(DvDbFieldVisitor& visit);
};

using DvDbPattern = std::vector<DvDbLineFamily>;

// How a pattern lies in the drawing.
struct DvDbPatternPlacement {
  DvGePoint3d origin;
  double scale = 1;
  double angle = 0;
};

using DvDbHatchLine = std::array<DvGePoint3d, 2>;

inline constexpr size_t kMaxHatchLines = 100'000;

struct DvDbClippedPattern {
  // Nothing when there would be more than kMaxHatchLines, or when finding them would take
  // unreasonably long.
  std::optional<std::vector<DvDbHatchLine>> lines;
  // Edges tested and dashes stepped over. A pattern can cost much and still yield few lines.
  int64_t steps = 0;
};

// The pieces of the pattern that lie inside an odd number of the loops.
DvDbClippedPattern dvdbClipPattern(const DvDbPattern& pattern,
                                   const DvDbPatternPlacement& placement,
                                   std::span<const DvGePoint3dArray> loops);
