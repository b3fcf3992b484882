/*
 * Fits a flat view of entities into a picture, drawing them through a Renderer onto a Canvas.
 * dvgsPlotModelSpace frames model space in a view, gives a device the same proportions and takes
 * its snapshot.
 */
#include "host/graphics/device.h"

#include <algorithm>

#include "host/db/block_record.h"
#include "host/graphics/renderer.h"

namespace {

constexpr double kPlotMargin = 1.1;
// A plot of something long and thin is still this much as wide as it is long.
constexpr double kNarrowestPlot = 0.25;

}  // namespace

// Worked out once, as every picture starts from it.
DvGsPalette GetDravPalette() {
  static const DvGsPalette kPalette = [] {
    DvGsPalette palette;
    for (size_t index = 0; index < palette.size(); ++index) {
      palette[index] = dvcmPaletteEntry(static_cast<uint8_t>(index));
    }
    return palette;
  }();
  return kPalette;
}

std::optional<HvImage> DvGsOffScreenDevice::snapshot(const DvGsView& view) const {
  if (!size.isValid()) return std::nullopt;
  // The smaller ratio lets the whole field fit: 200 by 100 units on 400 by 400 pixels gives min(2,
  // 4) = 2 pixels a unit.
  const double scale = std::min(size.width / view.fieldWidth, size.height / view.fieldHeight);
  // Applied from right to left: the view's centre goes to the origin, Y is flipped because pixel
  // rows run downwards, and the origin goes to the middle of the picture.
  const DvGeMatrix3d toPixels = DvGeMatrix3d::translation({size.width / 2.0, size.height / 2.0}) *
                                DvGeMatrix3d::scaling({scale, -scale}) *
                                DvGeMatrix3d::translation(-view.center.asVector());
  Canvas canvas(size, background);
  {
    // The renderer must be gone before the snapshot is taken, as its destructor strokes the lines
    // still waiting.
    Renderer renderer(canvas, *this);
    for (const DvDbEntity* entity : view.drawables) renderer.part(*entity, toPixels);
  }
  return canvas.snapshot();
}

HvImage dvgsPlotModelSpace(const DvDbDatabase& database, int longerSide) {
  const auto* modelSpace = Peek<DvDbBlockTableRecord>(ModelSpaceId(database));
  DvGsView view;
  for (const DvDbObjectId id : modelSpace->entityIds())
    view.drawables.push_back(Peek<DvDbEntity>(id));

  const DvDbExtents box = modelSpace->getGeomExtents();
  const DvGeVector3d diagonal = box.maxPoint() - box.minPoint();
  const DvGeVector3d field = diagonal * kPlotMargin;
  if (std::isfinite(field.x) && std::isfinite(field.y)) {
    view.center = box.minPoint() + diagonal * 0.5;
    // A single point has no length to frame, so the field stays 1 by 1 around it.
    if (const double longer = std::max(field.x, field.y); std::isnormal(longer)) {
      // A box of 100 by 2 has a field of 110 by 2.2, and the height is raised to 27.5. At 800
      // pixels for the longer side, the picture is 800 by 200.
      view.fieldWidth = std::max(field.x, longer * kNarrowestPlot);
      view.fieldHeight = std::max(field.y, longer * kNarrowestPlot);
    }
  }
  const auto pixels = [&](double side) {
    const double share = side / std::max(view.fieldWidth, view.fieldHeight);
    return static_cast<int32_t>(std::ceil(longerSide * share));
  };
  DvGsOffScreenDevice device{.size = {pixels(view.fieldWidth), pixels(view.fieldHeight)},
                             .background = kRgbWhite};
  // The foreground colour is white by default and would not show on white paper.
  device.palette[DvCmColor::kForegroundIndex] = kRgbBlack;
  return device.snapshot(view).value();
}
