/*
 * Holds the general properties of drawn entities and answers questions about their geometry by
 * having them draw themselves into a collector. The collector gathers extents or, in its cheaper
 * mode, only whether each coordinate is finite; nested parts draw into the same collector under a
 * combined transform. Listing helpers turn numbers into text with arithmetic noise removed, and
 * the check for whether a drawing can hold an entity joins finite geometry with values that
 * survive being written and read back.
 */
#include "host/db/entity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/db/field_visitor.h"
#include "host/db/plot_style_names.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "platform/scope_exit.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbEntity, DvDbObject);

namespace {

// An arc whose numbers are all below this has only numbers among its points.
constexpr double kSafeMagnitude = std::numeric_limits<double>::max() / 4;

// False for a number that is not one, since the comparison fails, so such an arc takes the full
// route below.
bool IsSafe(double number) { return std::abs(number) < kSafeMagnitude; }
bool IsSafe(const DvGeVector3d& vector) {
  return IsSafe(vector.x) && IsSafe(vector.y) && IsSafe(vector.z);
}

class ExtentsCollector final : public DvGiWorldDraw {
 public:
  // One that is asked only whether the geometry is finite spares itself the extents where the
  // answer is plain without them.
  explicit ExtentsCollector(bool onlyFiniteness = false) : onlyFiniteness_(onlyFiniteness) {}

  // Stays empty when only finiteness was asked for.
  const DvDbExtents& extents() const { return extents_; }
  // Extents pass over a coordinate that is not a number, so this tells of it as well.
  bool isFinite() const { return finite_; }

  bool wantsDetail() const override { return false; }

  void polyline(std::span<const DvGePoint3d> points, bool) override {
    // Straight segments never leave the box of their vertices, so whether the line is closed makes
    // no difference.
    for (const DvGePoint3d& point : points) add(transform_ * point);
  }

  void arc(const DvGeArc& arc) override {
    // Transformed before the test, because finite numbers can still overflow under a large scale.
    const DvGeArc placed = arc.transformedBy(transform_);
    if (onlyFiniteness_ && IsSafe(placed.center.asVector()) && IsSafe(placed.cosineAxis) &&
        IsSafe(placed.sineAxis) && IsSafe(placed.start) && IsSafe(placed.sweep)) {
      return;
    }
    const DvDbExtents box = placed.extents();
    if (box.isEmpty()) return;
    add(box.minPoint());
    add(box.maxPoint());
  }

  void fill(std::span<const DvGePoint3dArray> loops) override {
    for (const DvGePoint3dArray& loop : loops) polyline(loop, true);
  }

  void text(const DvGiText& text) override {
    // The text counts as a rectangle of its width and height, turned about its position.
    const DvGeVector3d along = DvGeVector3d{text.width(), 0}.rotatedBy(text.rotation);
    const DvGeVector3d up = DvGeVector3d{0, text.height}.rotatedBy(text.rotation);
    const DvGePoint3d& start = text.position;
    polyline(std::array{start, start + along, start + along + up, start + up}, true);
  }

  void part(const DvDbEntity& entity, const DvGeMatrix3d& transform) override {
    // The outer transform returns when this scope ends, so parts can nest to any depth and
    // siblings do not affect each other.
    const ScopedValue nested(transform_, transform_ * transform);
    entity.worldDraw(*this);
  }

 private:
  void add(const DvGePoint3d& point) {
    // Once false it stays false, whatever finite points follow.
    finite_ = finite_ && std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    if (!onlyFiniteness_) extents_.addPoint(point);
  }

  bool onlyFiniteness_;
  DvGeMatrix3d transform_;
  DvDbExtents extents_;
  bool finite_ = true;
};

}  // namespace

DvDbExtents DvGiWorldDraw::extentsOf(const DvDbEntity& part) { return part.getGeomExtents(); }

namespace {

constexpr double kNoise = 1e-10;

// 0 when the number is noise against the magnitude; -0 is 0 too.
double WithoutNoise(double number, double magnitude) {
  // With a magnitude of 0 only 0 and -0 pass the test, so every other number is shown however
  // small. Against 1000 the limit is 1e-7, and 5e-8 becomes 0.
  return std::abs(number) <= kNoise * magnitude ? 0.0 : number;
}

// "X,Y,..." against the largest of them.
CString ListedCoordinates(std::initializer_list<double> coordinates) {
  double magnitude = 0;
  for (const double coordinate : coordinates) {
    // An infinite coordinate must not set the magnitude, or the limit would be infinite too and
    // all the other coordinates would be shown as 0.
    if (std::isfinite(coordinate)) magnitude = std::max(magnitude, std::abs(coordinate));
  }
  CString text;
  for (const double coordinate : coordinates) {
    if (!text.IsEmpty()) text += L",";
    text += ListedText(WithoutNoise(coordinate, magnitude));
  }
  return text;
}

}  // namespace

CString ListedText(double number) { return Format(L"%.10g", WithoutNoise(number, 0)); }

CString ListedText(const DvGePoint3d& point) { return ListedCoordinates({point.x, point.y}); }

CString ListedText(const DvDbExtents& box) {
  const DvGePoint3d& low = box.minPoint();
  const DvGePoint3d& high = box.maxPoint();
  return ListedCoordinates({low.x, low.y, high.x, high.y});
}

CString ListedAngle(double angle, double fullTurn) {
  // Against the default full turn, angles up to about 6.3e-10 are shown as 0.
  return ListedText(WithoutNoise(angle, fullTurn));
}

CString DvDbEntity::layer() const { return RecordName(layer_); }

CString DvDbEntity::linetype() const { return RecordName(linetype_); }

void DvDbEntity::setDatabaseDefaults(const DvDbDatabase& database) {
  setLayer(database.clayer());
  setLinetype(database.celtype());
  setColor(database.cecolor());
  setLinetypeScale(database.celtscale());
  setLineWeight(database.celweight());
  setPlotStyleName(PlotStyleForNewEntities(database));
}

void DvDbEntity::setPropertiesFrom(const DvDbEntity& other) {
  // The layer and linetype are copied as ids and not looked up by name, so both entities should
  // belong to the same drawing.
  setLayer(other.layer_);
  setLinetype(other.linetype_);
  setColor(other.color_);
  setLinetypeScale(other.linetypeScale_);
  setLineWeight(other.lineWeight_);
  setPlotStyleName(other.plotStyleName_);
}

void DvDbEntity::completeFor(const DvDbDatabase& database) {
  if (layer_.isNull()) setLayer(FindRecord<DvDbLayerTableRecord>(database, kLayerZero));
  if (linetype_.isNull()) {
    setLinetype(FindRecord<DvDbLinetypeTableRecord>(
        database, dvdbGetReservedString(ReservedString::kByLayer)));
  }
}

DvDbExtents DvDbEntity::getGeomExtents() const {
  ExtentsCollector collector;
  worldDraw(collector);
  return collector.extents();
}

bool DvDbEntity::hasFiniteGeometry() const {
  ExtentsCollector collector(/*onlyFiniteness=*/true);
  worldDraw(collector);
  return collector.isFinite();
}

void DvDbEntity::stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) {
  const DvDbExtents box = getGeomExtents();
  // The box is aligned with the axes, so two opposite corners inside the frame mean that all of it
  // is inside.
  if (frame.contains(box.minPoint()) && frame.contains(box.maxPoint())) transformBy(transform);
}

void DvDbEntity::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  // These names are what a visitor sees when saving and reading, so renaming one changes what is
  // found in files already written.
  visit(L"layer", layer_, DvDbLayerTableRecord::desc());
  visit(L"linetype", linetype_, DvDbLinetypeTableRecord::desc());
  visit(L"color", color_);
  visit(L"linetypeScale", linetypeScale_);
  visit(L"lineweight", lineWeight_);
  visit(L"plotStyle", plotStyleName_);
}

bool dvdbCanHold(DvDbEntity& entity) {
  // The values come first, which spares drawing an entity that already fails on them.
  if (!HasWritableValues(entity) || !entity.hasFiniteGeometry()) return false;
  for (const DvDbObjectId part : entity.ownedIds()) {
    // Opened for writing because visiting fields needs an object that is not const; the check
    // itself reads back a copy of each value and changes nothing.
    if (!HasWritableValues(*OpenForWrite<DvDbObject>(part))) return false;
  }
  return true;
}
