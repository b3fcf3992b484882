#include "host/db/viewport.h"

#include "host/db/records.h"

DV_DEFINE_CLASS(DvDbViewport, DvDbEntity);

void DvDbViewport::worldDraw(DvGiWorldDraw& draw) const {
  const DvGePoint3d &a = corner_, &b = oppositeCorner_;
  draw.polyline(DvGePoint3dArray{a, {b.x, a.y, a.z}, b, {a.x, b.y, b.z}}, true);
}

void DvDbViewport::transformBy(const DvGeMatrix3d& transform) {
  write(corner_, transform * corner_);
  write(oppositeCorner_, transform * oppositeCorner_);
}

DvDbDescription DvDbViewport::describe() const { return {L"viewport"}; }

void DvDbViewport::FrozenLayer::visitFields(DvDbFieldVisitor& visit) {
  visit(L"layer", layer, DvDbLayerTableRecord::desc());
}

void DvDbViewport::visitFields(DvDbFieldVisitor& visit) {
  DvDbEntity::visitFields(visit);
  visit(L"corner", corner_);
  visit(L"oppositeCorner", oppositeCorner_);
  visit(L"clip", clipEntity_);
  visit(L"Frozen", frozenLayers_);
}
