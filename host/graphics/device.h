// Pictures of entities, made off screen.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/db/entity.h"
#include "host/imaging/image.h"

using DvGsPalette = std::array<DvCmRgb, 256>;

// The host's indexed colours. The foreground colour among them is white.
DvGsPalette GetDravPalette();

// Entities seen from above, with Y upwards. The field is shown whole, centred and undistorted.
struct DvGsView {
  std::vector<const DvDbEntity*> drawables;
  DvGePoint3d center;
  double fieldWidth = 1;
  double fieldHeight = 1;
};

struct DvGsOffScreenDevice {
  HvSize size;
  DvGsPalette palette = GetDravPalette();
  DvCmRgb background = kRgbBlack;

  // An opaque picture. Nothing when the size is not valid.
  std::optional<HvImage> snapshot(const DvGsView& view) const;
};

// All of model space on white paper, with its longer side that many pixels long.
HvImage dvgsPlotModelSpace(const DvDbDatabase& database, int longerSide);
