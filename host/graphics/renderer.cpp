#include "host/graphics/renderer.h"

#include <algorithm>
#include <numeric>

#include "host/db/reserved_strings.h"
#include "host/graphics/lettering.h"
#include "host/imaging/raster_image.h"
#include "platform/scope_exit.h"

namespace {

// Lineweights look as they would if the picture were a sheet this long, in their own unit.
constexpr double kSheetLength = 28000;
// In pixels. A finer pattern is drawn solid, a coarser one too, and smaller lettering as a line.
constexpr double kShortestPattern = 3;
constexpr double kLongestPattern = 1e5;
constexpr double kSmallestLettering = 1.5;
// A dash of no length at all would be dropped.
constexpr double kDotLength = 0.05;
// How far, in pixels, the straight pieces of an arc may stray from it, and the fewest that even a
// speck of a circle has.
constexpr double kArcTolerance = 0.1;
constexpr int kFewestSegmentsPerTurn = 4;
// Points in one stroke. A stroke costs more than its points do once it is long, and runs of about
// this many drew pictures of many small entities the fastest.
constexpr size_t kLongestStroke = 64;

// In pixels: drawn and not drawn in turn. Empty for a solid line.
std::vector<double> DashPattern(std::span<const DvDbDash> dashes, double scale) {
  std::vector<double> pattern;
  for (const DvDbDash& dash : dashes) {
    const bool drawn = dash.length >= 0, lastDrawn = pattern.size() % 2 == 1;
    if (pattern.empty() || drawn != lastDrawn) pattern.push_back(0);
    if (pattern.size() == 1 && !drawn) pattern.push_back(0);
    pattern.back() += std::max(std::abs(dash.length * scale), kDotLength);
  }
  if (pattern.size() % 2 == 1) pattern.push_back(0);
  const double length = std::accumulate(pattern.begin(), pattern.end(), 0.0);
  const double shortest = kShortestPattern * static_cast<double>(pattern.size() / 2);
  return length >= shortest && length <= kLongestPattern ? pattern : std::vector<double>();
}

DvCmRgb Blend(DvCmRgb first, DvCmRgb second, double shade) {
  const double share = shade > 0 ? std::min(shade, 1.0) : 0;
  const auto channel = [&](uint8_t a, uint8_t b) {
    return static_cast<uint8_t>(std::lround(a + (b - a) * share));
  };
  return {channel(first.red, second.red), channel(first.green, second.green),
          channel(first.blue, second.blue)};
}

// From pixels back to the XY plane of what is drawn.
std::optional<DvGeMatrix3d> PlaneInverse(DvGeMatrix3d toPixels) {
  toPixels.xAxis.z = toPixels.yAxis.z = toPixels.origin.z = 0;
  toPixels.zAxis = {0, 0, 1};
  return toPixels.inverse();
}

// A number of pixels, or a place among them, cut to a range.
int32_t Within(double value, int32_t least, int32_t most) {
  return value > least ? static_cast<int32_t>(std::min<double>(value, most)) : least;
}

// An arc looks round with a number of pieces a turn while the middle of each piece stays within
// the tolerance of the arc, which holds up to a radius in pixels of the tolerance divided by one
// less the cosine of half a piece. These are those radii, squared, for each number from the fewest
// on, so that an arc's size picks its pieces by a search rather than by an arc cosine and roots.
const std::vector<double>& LargestSquaredRadii() {
  static const std::vector<double> kSquares = [] {
    std::vector<double> squares;
    for (int segments = kFewestSegmentsPerTurn; segments < DvGeArc::kSegmentsPerTurn; ++segments) {
      const double radius = kArcTolerance / (1 - std::cos(kPi / segments));
      squares.push_back(radius * radius);
    }
    return squares;
  }();
  return kSquares;
}

int SegmentsPerTurn(double squaredRadius) {
  if (!(squaredRadius > kArcTolerance * kArcTolerance)) return kFewestSegmentsPerTurn;
  const std::vector<double>& squares = LargestSquaredRadii();
  return kFewestSegmentsPerTurn +
         static_cast<int>(std::ranges::lower_bound(squares, squaredRadius) - squares.begin());
}

}  // namespace

Renderer::~Renderer() { strokeWaitingLines(); }

DvCmRgb Renderer::resolve(const DvCmColor& color) const {
  const DvCmColor& own =
      color.colorMethod() == DvCmColor::kByLayer && traits_.layer ? traits_.layer->color() : color;
  if (own.colorMethod() == DvCmColor::kByIndex) return device_.palette[own.colorIndex()];
  return own.colorMethod() == DvCmColor::kByColor ? own.rgb() : traits_.color;
}

const Renderer::OwnRecords& Renderer::ownRecords(const DvDbEntity& entity) {
  const DvDbObjectId layerId = entity.layerId(), linetypeId = entity.linetypeId();
  if (own_ && own_->layerId == layerId && own_->linetypeId == linetypeId) return *own_;
  OwnRecords& own = own_.emplace(OwnRecords{.layerId = layerId, .linetypeId = linetypeId});
  own.layer = Peek<DvDbLayerTableRecord>(layerId);
  own.onLayerZero = own.layer && own.layer->name() == kLayerZero;
  const auto* linetype = Peek<DvDbLinetypeTableRecord>(linetypeId);
  if (!linetype || dvdbIsReservedString(linetype->name(), ReservedString::kByLayer)) {
    own.linetypeFrom = OwnRecords::kLayer;
  } else if (dvdbIsReservedString(linetype->name(), ReservedString::kByBlock)) {
    own.linetypeFrom = OwnRecords::kBlock;
  } else {
    own.linetype = linetype;
  }
  return own;
}

const DvDbLinetypeTableRecord* Renderer::linetypeOf(const DvDbLayerTableRecord* layer) {
  if (!layer) return nullptr;
  if (layer != linetypeLayer_) {
    linetypeLayer_ = layer;
    layerLinetype_ = Peek<DvDbLinetypeTableRecord>(layer->linetypeObjectId());
  }
  return layerLinetype_;
}

void Renderer::inherit(const DvDbEntity& entity) {
  const OwnRecords& own = ownRecords(entity);
  // Inside a block, layer 0 stands for the layer of the reference.
  if (own.layer && (!traits_.layer || !own.onLayerZero)) traits_.layer = own.layer;
  const auto* layer = traits_.layer;

  traits_.pen = traits_.color = resolve(entity.color());

  if (own.linetypeFrom == OwnRecords::kLayer) {
    traits_.linetype = linetypeOf(layer);
  } else if (own.linetypeFrom == OwnRecords::kEntity) {
    traits_.linetype = own.linetype;
  }
  traits_.linetypeScale = entity.linetypeScale();

  if (entity.lineWeight() == kLnWtByLayer) {
    traits_.lineWeight = layer ? layer->lineWeight() : kLnWtByLwDefault;
  } else if (entity.lineWeight() != kLnWtByBlock) {
    traits_.lineWeight = entity.lineWeight();
  }
}

void Renderer::part(const DvDbEntity& entity, const DvGeMatrix3d& transform) {
  const ScopedValue outer(traits_, Traits(traits_));
  traits_.toPixels = traits_.toPixels * transform;
  inherit(entity);
  if (!traits_.layer || !traits_.layer->isFrozen()) entity.worldDraw(*this);
}

double Renderer::pixelsPerUnit() const {
  return std::max(traits_.toPixels.xAxis.length(), traits_.toPixels.yAxis.length());
}

void Renderer::polyline(std::span<const DvGePoint3d> points, bool closed) {
  if (!isVisible()) return;
  const double weight = std::min(traits_.lineWeight, kLnWtHeaviest);
  const double width = weight / kSheetLength * std::max(device_.size.width, device_.size.height);
  const DvDbLinetypeTableRecord* linetype = traits_.linetype;
  Pen pen{traits_.pen, std::max(width, 1.0)};
  if (linetype && !linetype->dashes().empty())
    pen.dashes = DashPattern(linetype->dashes(), traits_.linetypeScale * pixelsPerUnit());
  if (waiting_ != pen || waitingPoints_ > kLongestStroke) {
    strokeWaitingLines();
    waiting_ = std::move(pen);
  }
  canvas_.addPath(points, traits_.toPixels, closed);
  waitingPoints_ += points.size();
}

void Renderer::arc(const DvGeArc& arc) {
  const DvGeVector3d cosineAxis = traits_.toPixels * arc.cosineAxis;
  const DvGeVector3d sineAxis = traits_.toPixels * arc.sineAxis;
  arc.flattenToDraw(SegmentsPerTurn(std::max(cosineAxis.dot(cosineAxis), sineAxis.dot(sineAxis))),
                    flattened_);
  // A whole turn meets itself in a join, as a closed path does, rather than in two caps, which
  // cost more to stroke and cover the same. Its last point is its first, so closing it adds no
  // piece, and it counts as many points as it did open.
  polyline(flattened_, arc.sweep >= kTwoPi);
}

void Renderer::strokeWaitingLines() {
  if (!waiting_) return;
  canvas_.stroke(waiting_->color, waiting_->width, waiting_->dashes);
  waiting_.reset();
  waitingPoints_ = 0;
}

void Renderer::addLoops(std::span<const DvGePoint3dArray> loops) {
  strokeWaitingLines();
  for (const DvGePoint3dArray& loop : loops) canvas_.addPath(loop, traits_.toPixels, true);
}

void Renderer::fill(std::span<const DvGePoint3dArray> loops) {
  if (!isVisible()) return;
  addLoops(loops);
  canvas_.fill(traits_.pen, Canvas::kEvenOdd);
}

void Renderer::gradientFill(std::span<const DvGePoint3dArray> loops, const DvGiGradient& gradient) {
  const std::optional<DvGeMatrix3d> fromPixels = PlaneInverse(traits_.toPixels);
  if (!isVisible() || !fromPixels) return;
  const DvCmRgb first = resolve(gradient.first), second = resolve(gradient.second);
  addLoops(loops);
  canvas_.shade([&](const DvGePoint3d& pixel) {
    return HvPixel{Blend(first, second, gradient.shade(*fromPixels * pixel)), HvPixel::kOpaque};
  });
}

void Renderer::text(const DvGiText& text) {
  if (!isVisible() || text.text.empty()) return;
  const bool legible = text.height * pixelsPerUnit() >= kSmallestLettering;
  if (legible) {
    addLoops(OutlineOf(text));
    canvas_.fill(traits_.pen, Canvas::kNonZero);
  } else {
    const DvGePoint3d end = text.position + DvGeVector3d::atAngle(text.rotation) * text.width();
    polyline(std::array{text.position, end}, false);
  }
}

// A picture that cannot be read shows its frame.
void Renderer::image(const DvGiImageFrame& frame, DvDbObjectId definition) {
  if (!isVisible()) return;
  const auto* object = Peek<DvDbRasterImageDef>(definition);
  const HvImage* picture = object ? object->image() : nullptr;
  const DvGeMatrix3d unitSquare =
      traits_.toPixels * DvGeMatrix3d{.xAxis = frame.u, .yAxis = frame.v, .origin = frame.origin};
  const std::optional<DvGeMatrix3d> fromPixels = PlaneInverse(unitSquare);
  if (!picture || !fromPixels) {
    polyline(frame.corners(), true);
    return;
  }
  const HvSize size{Within(unitSquare.xAxis.length(), 1, picture->size().width),
                    Within(unitSquare.yAxis.length(), 1, picture->size().height)};
  const HvImage shown = picture->resampled(size);
  strokeWaitingLines();
  canvas_.addPath(frame.corners(), traits_.toPixels, true);
  canvas_.shade([&](const DvGePoint3d& pixel) {
    const DvGePoint3d place = *fromPixels * pixel;
    return shown.at(Within(place.x * size.width, 0, size.width - 1),
                    Within((1 - place.y) * size.height, 0, size.height - 1));
  });
}
