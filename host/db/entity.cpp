#include "host/db/entity.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/db/field_visitor.h"
#include "host/db/plot_style_names.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "platform/scope_exit.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbEntity, DvDbObject);

namespace {

class ExtentsCollector final : public DvGiWorldDraw {
 public:
  const DvDbExtents& extents() const { return extents_; }
  // Extents pass over a coordinate that is not a number, so this tells of it as well.
  bool isFinite() const { return finite_; }

  bool wantsDetail() const override { return false; }

  void polyline(std::span<const DvGePoint3d> points, bool) override {
    for (const DvGePoint3d& point : points) add(transform_ * point);
  }

  void arc(const DvGeArc& arc) override {
    const DvDbExtents box = arc.transformedBy(transform_).extents();
    if (box.isEmpty()) return;
    add(box.minPoint());
    add(box.maxPoint());
  }

  void fill(std::span<const DvGePoint3dArray> loops) override {
    for (const DvGePoint3dArray& loop : loops) polyline(loop, true);
  }

  void text(const DvGiText& text) override {
    const DvGeVector3d along = DvGeVector3d{text.width(), 0}.rotatedBy(text.rotation);
    const DvGeVector3d up = DvGeVector3d{0, text.height}.rotatedBy(text.rotation);
    const DvGePoint3d& start = text.position;
    polyline(std::array{start, start + along, start + along + up, start + up}, true);
  }

  void part(const DvDbEntity& entity, const DvGeMatrix3d& transform) override {
    const ScopedValue nested(transform_, transform_ * transform);
    entity.worldDraw(*this);
  }

 private:
  void add(const DvGePoint3d& point) {
    finite_ = finite_ && std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    extents_.addPoint(point);
  }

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
  return std::abs(number) <= kNoise * magnitude ? 0.0 : number;
}

// "X,Y,..." against the largest of them.
CString ListedCoordinates(std::initializer_list<double> coordinates) {
  double magnitude = 0;
  for (const double coordinate : coordinates) {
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
  ExtentsCollector collector;
  worldDraw(collector);
  return collector.isFinite();
}

void DvDbEntity::stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) {
  const DvDbExtents box = getGeomExtents();
  if (frame.contains(box.minPoint()) && frame.contains(box.maxPoint())) transformBy(transform);
}

void DvDbEntity::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"layer", layer_, DvDbLayerTableRecord::desc());
  visit(L"linetype", linetype_, DvDbLinetypeTableRecord::desc());
  visit(L"color", color_);
  visit(L"linetypeScale", linetypeScale_);
  visit(L"lineweight", lineWeight_);
  visit(L"plotStyle", plotStyleName_);
}

bool dvdbCanHold(DvDbEntity& entity) {
  if (!HasWritableValues(entity) || !entity.hasFiniteGeometry()) return false;
  for (const DvDbObjectId part : entity.ownedIds()) {
    if (!HasWritableValues(*OpenForWrite<DvDbObject>(part))) return false;
  }
  return true;
}
