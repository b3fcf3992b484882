#include "host/db/entity.h"

#include "host/db/records.h"
#include "platform/scope_exit.h"

DV_DEFINE_CLASS(DvDbEntity, DvDbObject);

namespace {

class ExtentsCollector final : public DvGiWorldDraw {
 public:
  const DvDbExtents& extents() const { return extents_; }

  void polyline(std::span<const DvGePoint3d> points, bool) override {
    for (const DvGePoint3d& point : points) extents_.addPoint(transform_ * point);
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
  DvGeMatrix3d transform_;
  DvDbExtents extents_;
};

}  // namespace

CString DvDbEntity::layer() const { return RecordName(layer_); }

CString DvDbEntity::linetype() const { return RecordName(linetype_); }

void DvDbEntity::setDatabaseDefaults(const DvDbDatabase& database) {
  setLayer(database.clayer());
  setLinetype(database.celtype());
  setColor(database.cecolor());
  setLinetypeScale(database.celtscale());
  setLineWeight(database.celweight());
}

DvDbExtents DvDbEntity::getGeomExtents() const {
  ExtentsCollector collector;
  worldDraw(collector);
  return collector.extents();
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
