// Paints what entities draw. It follows parts down, and works out on the way which colour, linetype
// and lineweight each has by its layer or by its block.
#pragma once

#include <optional>
#include <vector>

#include "host/db/records.h"
#include "host/graphics/canvas.h"
#include "host/graphics/device.h"

class Renderer final : public DvGiWorldDraw {
 public:
  Renderer(Canvas& canvas, const DvGsOffScreenDevice& device) : canvas_(canvas), device_(device) {}
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  // Strokes what is still waiting to be.
  ~Renderer();

  void polyline(std::span<const DvGePoint3d> points, bool closed) override;
  void arc(const DvGeArc& arc) override;
  void fill(std::span<const DvGePoint3dArray> loops) override;
  void gradientFill(std::span<const DvGePoint3dArray> loops, const DvGiGradient& gradient) override;
  void text(const DvGiText& text) override;
  void image(const DvGiImageFrame& frame, DvDbObjectId definition) override;
  // The transformation of an outermost part leads to pixels.
  void part(const DvDbEntity& entity, const DvGeMatrix3d& transform) override;
  void setColor(const DvCmColor& color) override { traits_.pen = resolve(color); }

 private:
  // Of the entity that is drawing, with nothing left to inherit.
  struct Traits {
    DvGeMatrix3d toPixels;
    const DvDbLayerTableRecord* layer = nullptr;
    const DvDbLinetypeTableRecord* linetype = nullptr;
    double linetypeScale = 1;
    LineWeight lineWeight = kLnWtByLwDefault;
    DvCmRgb color;
    DvCmRgb pen;
  };

  // Lines that follow one another with the same pen are stroked together, as each stroke has a
  // cost of its own; but in runs of a bounded length, as a long path costs more for each point.
  struct Pen {
    bool operator==(const Pen&) const = default;

    DvCmRgb color;
    double width = 1;
    std::vector<double> dashes;
  };

  // What an entity's own layer and linetype are. Entities that follow one another mostly share
  // them, so those of the last entity are kept rather than looked up again for each.
  struct OwnRecords {
    enum LinetypeFrom { kEntity, kLayer, kBlock };

    DvDbObjectId layerId;
    DvDbObjectId linetypeId;
    const DvDbLayerTableRecord* layer = nullptr;
    bool onLayerZero = false;
    LinetypeFrom linetypeFrom = kEntity;
    const DvDbLinetypeTableRecord* linetype = nullptr;  // the entity's own
  };

  DvCmRgb resolve(const DvCmColor& color) const;
  const OwnRecords& ownRecords(const DvDbEntity& entity);
  // Of the last layer asked about, kept for the same reason.
  const DvDbLinetypeTableRecord* linetypeOf(const DvDbLayerTableRecord* layer);
  // Before anything but a line is painted.
  void strokeWaitingLines();
  void inherit(const DvDbEntity& entity);
  bool isVisible() const { return !traits_.layer || !traits_.layer->isOff(); }
  double pixelsPerUnit() const;
  void addLoops(std::span<const DvGePoint3dArray> loops);

  Canvas& canvas_;
  const DvGsOffScreenDevice& device_;
  Traits traits_{.color = device_.palette[DvCmColor::kForegroundIndex]};
  std::optional<Pen> waiting_;          // of the lines added but not yet stroked
  size_t waitingPoints_ = 0;            // in those lines
  std::vector<DvGePoint3d> flattened_;  // room for the points of one arc at a time
  std::optional<OwnRecords> own_;       // of the last entity
  const DvDbLayerTableRecord* linetypeLayer_ = nullptr;
  const DvDbLinetypeTableRecord* layerLinetype_ = nullptr;
};
