#include "host/db/dynamic/actions.h"

#include "host/db/block_record.h"

void DvDbBlockActions::Action::apply(const DvGeMatrix3d& transform,
                                     const DvDbIdMapping& copies) const {
  if (transform == DvGeMatrix3d()) return;
  DvDbExtents frame;
  if (from && to) {
    frame.addPoint(*from);
    frame.addPoint(*to);
  }
  const auto act = [&](DvDbObjectId copy) {
    const auto entity = OpenForWrite<DvDbEntity>(copy);
    // The attributes of a nested reference follow that reference.
    if (!entity || !Peek<DvDbBlockTableRecord>(entity->ownerId())) return;
    frame.isEmpty() ? entity->transformBy(transform) : entity->stretchBy(frame, transform);
  };

  if (entities.empty()) {
    for (const auto& [original, copy] : copies) act(copy);
  }
  for (const DvDbObjectId original : entities) {
    if (const auto copy = copies.find(original); copy != copies.end()) act(copy->second);
  }
}

void DvDbBlockActions::apply(const DvDbBlockMotion& motion, const DvDbIdMapping& copies) const {
  for (const Action& scale : scales_) {
    scale.apply(DvGeMatrix3d::scaling(DvGeScale3d::uniform(motion.factor), motion.base), copies);
  }
  for (const Move& move : moves_) {
    move.apply(DvGeMatrix3d::translation(motion.offset.rotatedBy(move.turn)), copies);
  }
  for (const Action& rotation : rotations_) {
    rotation.apply(DvGeMatrix3d::rotation(motion.angle, motion.base), copies);
  }
  if (!motion.mirrorAngle) return;
  for (const Action& flip : flips_) {
    flip.apply(DvGeMatrix3d::mirroring(motion.base, *motion.mirrorAngle), copies);
  }
}

void DvDbBlockActions::Action::visitFields(DvDbFieldVisitor& visit) {
  visit(L"from", from);
  visit(L"to", to);
  visit(L"Entity", entities);
}

void DvDbBlockActions::Move::visitFields(DvDbFieldVisitor& visit) {
  Action::visitFields(visit);
  visit(L"turn", turn);
}

void DvDbBlockActions::visitFields(DvDbFieldVisitor& visit) {
  visit(L"Scale", scales_);
  visit(L"Move", moves_);
  visit(L"Rotate", rotations_);
  visit(L"Flip", flips_);
}
