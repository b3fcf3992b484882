#include "host/db/block_reference.h"

#include <algorithm>

#include "host/db/block_record.h"
#include "host/db/cloning.h"
#include "host/db/scale.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbSequenceEnd, DvDbEntity);
DV_DEFINE_CLASS(DvDbBlockReference, DvDbEntity);

namespace {

bool IsUsable(const DvGeScale3d& scale) {
  return std::isnormal(scale.sx) && std::isnormal(scale.sy) && std::isnormal(scale.sz);
}

bool AreNearlyEqual(double a, double b) {
  constexpr double kTolerance = 1e-9;
  return std::abs(a - b) <= kTolerance * std::abs(a);
}

CString ListedScale(const DvGeScale3d& scale) {
  return AreNearlyEqual(scale.sx, scale.sy) ? ListedText(scale.sx)
                                            : ListedText(DvGePoint3d{scale.sx, scale.sy});
}

}  // namespace

DvDbObjectId DvDbBlockReference::originalBlockTableRecord() const {
  const auto* block = Peek<DvDbBlockTableRecord>(block_);
  return block && block->representedBlock().isValid() ? block->representedBlock() : block_;
}

DvGeScale3d DvDbBlockReference::scaleFactors() const {
  const auto* annotationScale = Peek<DvDbScale>(annotationScale_);
  return annotationScale ? scale_ * annotationScale->magnification() : scale_;
}

ErrorStatus DvDbBlockReference::setScaleFactors(const DvGeScale3d& scale) {
  if (!IsUsable(scale)) return eInvalidInput;
  write(scale_, scale);
  return eOk;
}

bool DvDbBlockReference::annotative() const {
  const auto* block = Peek<DvDbBlockTableRecord>(block_);
  return block && block->annotative();
}

DvGeMatrix3d DvDbBlockReference::blockTransform() const {
  const auto* block = Peek<DvDbBlockTableRecord>(block_);
  DvGeMatrix3d transform =
      DvGeMatrix3d::rotation(rotation_) * DvGeMatrix3d::scaling(scaleFactors());
  transform.origin = block ? position_ - transform * block->origin().asVector() : position_;
  return transform;
}

DvDbObjectIdArray DvDbBlockReference::attributeIds() const {
  DvDbObjectIdArray ids = ownedIds();
  std::erase_if(ids, [](DvDbObjectId id) { return !Peek<DvDbAttribute>(id); });
  return ids;
}

DbPtr<DvDbAttribute> DvDbBlockReference::appendAttribute(std::unique_ptr<DvDbAttribute> attribute) {
  assertWriteEnabled();
  if (!database()) return eNoDatabase;
  const auto append = [this](std::unique_ptr<DvDbEntity> entity) {
    entity->completeFor(*database());
    return database()->addDvDbObject(std::move(entity), objectId());
  };
  if (sequenceEndId().isNull()) static_cast<void>(append(std::make_unique<DvDbSequenceEnd>()));
  return append(std::move(attribute));
}

DvDbObjectId DvDbBlockReference::sequenceEndId() const {
  const DvDbObjectIdArray ids = ownedIds();
  const auto found = std::ranges::find_if(ids, Peek<DvDbSequenceEnd>);
  return found == ids.end() ? DvDbObjectId() : *found;
}

ErrorStatus DvDbBlockReference::explodeToOwnerSpace() const {
  const auto* block = Peek<DvDbBlockTableRecord>(block_);
  if (!block || !database()) return eNoDatabase;
  if (block->isFromExternalReference()) return eExternalReference;
  if (!block->explodable() || !AreNearlyEqual(std::abs(scale_.sx), std::abs(scale_.sy))) {
    return eNotApplicable;
  }
  return CopyEntities(block->entityIds(), ownerId(), blockTransform()).status;
}

void DvDbBlockReference::worldDraw(DvGiWorldDraw& draw) const {
  if (const auto* block = Peek<DvDbBlockTableRecord>(block_)) {
    const DvGeMatrix3d transform = blockTransform();
    for (const DvDbObjectId id : block->ownedIds()) {
      const auto* entity = Peek<DvDbEntity>(id);
      const auto* definition = DvRxCast<const DvDbAttributeDefinition>(entity);
      if (entity && (!definition || definition->isConstant())) draw.part(*entity, transform);
    }
  }
  for (const DvDbObjectId id : attributeIds()) draw.part(*Peek<DvDbEntity>(id));
}

// The block's X axis is followed exactly. A shear of its Y axis is lost.
void DvDbBlockReference::transformBy(const DvGeMatrix3d& transform) {
  const DvGeMatrix3d axes = transform * DvGeMatrix3d::rotation(rotation_);
  const DvGeVector3d along = axes.xAxis.normal();
  write(position_, transform * position_);
  rotation_ = along.angle();
  scale_ = {scale_.sx * axes.xAxis.length(), scale_.sy * axes.yAxis.dot({-along.y, along.x}),
            scale_.sz * axes.zAxis.z};
  for (const DvDbObjectId id : attributeIds()) {
    if (const auto attribute = OpenForWrite<DvDbEntity>(id)) attribute->transformBy(transform);
  }
}

DvDbDescription DvDbBlockReference::describe() const {
  DvDbDescription description{L"insert",
                              {{L"block", RecordName(originalBlockTableRecord())},
                               {L"at", ListedText(position_)},
                               {L"scale", ListedScale(scaleFactors())},
                               {L"rotation", ListedAngle(rotation_)}}};
  const auto* block = Peek<DvDbBlockTableRecord>(block_);
  if (block && block->isFromExternalReference()) {
    description.details.emplace_back(block->isFromOverlayReference() ? L"overlay" : L"xref",
                                     block->pathName());
  }
  for (const DvDbObjectId id : attributeIds()) {
    const auto* attribute = Peek<DvDbAttribute>(id);
    description.details.emplace_back(L"attribute",
                                     Format(L"%s:%s", attribute->tag(), attribute->textString()));
  }
  return description;
}

void DvDbBlockReference::visitFields(DvDbFieldVisitor& visit) {
  visit(L"block", block_, DvDbBlockTableRecord::desc());
  visit(L"position", position_);
  visit(L"scale", scale_);
  visit(L"rotation", rotation_);
  visit(L"annotationScale", annotationScale_, DvDbScale::desc());
  DvDbEntity::visitFields(visit);
}

bool DvDbBlockReference::hasSoundFields() const { return block_.isValid() && IsUsable(scale_); }
