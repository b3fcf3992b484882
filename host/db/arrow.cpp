#include "host/db/arrow.h"

#include "host/db/annotation_blocks.h"
#include "host/db/block_record.h"

void DvDbArrow::worldDraw(DvGiWorldDraw& draw, const DvGePoint3d& tip, const DvGePoint3d& from,
                          double size) const {
  // An arrow is one unit long and points along the X axis at the origin.
  const DvGeMatrix3d placement = DvGeMatrix3d::translation(tip.asVector()) *
                                 DvGeMatrix3d::rotation((tip - from).angle()) *
                                 DvGeMatrix3d::scaling(DvGeScale3d::uniform(size));
  if (block.isValid()) return DrawAnnotationBlock(draw, block, placement);
  constexpr double kHalfWidth = 0.2;
  const DvGePoint3dArray point[] = {
      {tip, placement * DvGePoint3d{-1, kHalfWidth}, placement * DvGePoint3d{-1, -kHalfWidth}}};
  draw.fill(point);
}

void DvDbArrow::visitFields(DvDbFieldVisitor& visit) {
  visit(L"block", block, DvDbBlockTableRecord::desc());
  visit(L"name", name);
}

CString DvDmUtil::globalArrowName(const DvDbArrow& arrow) {
  return arrow.block.isNull() ? arrow.name : RecordName(arrow.block);
}

DvDbArrow DvDmUtil::findArrow(DvDbDatabase& database, std::wstring_view name) {
  const DvDbObjectId block = EnsureAnnotationBlock(database, name);
  return block.isNull() ? DvDbArrow::named(name) : DvDbArrow{.block = block};
}
