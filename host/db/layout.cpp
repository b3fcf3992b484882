/*
 * Keeps the plot settings of a layout, works out the scale that fits model space to the paper, and
 * enters the model layout in its dictionary.
 */
#include "host/db/layout.h"

#include <algorithm>

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/reserved_strings.h"

DV_DEFINE_CLASS(DvDbLayout, DvDbObject);

CString DvDbLayout::layoutName() const { return KeyOf(*this); }

double DvDbLayout::scaleToFit() const {
  if (!database()) return 1;
  const DvDbExtents box = Peek<DvDbBlockTableRecord>(ModelSpaceId(*database()))->getGeomExtents();
  const DvGeVector3d size = box.maxPoint() - box.minPoint();
  // The tighter direction decides. A model of 22 by 8.5 on paper of 11 by 8.5 takes max(2, 1) = 2
  // sheets, so the scale is 0.5.
  const double sheets = std::max(size.x / settings_.paperWidth, size.y / settings_.paperHeight);
  return sheets > 0 ? 1 / sheets : 1;
}

void DvDbLayout::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"plotType", settings_.plotType);
  visit(L"useStandardScale", settings_.useStandardScale);
  visit(L"standardScale", settings_.stdScaleType);
  visit(L"numerator", settings_.numerator);
  visit(L"denominator", settings_.denominator);
  visit(L"paperWidth", settings_.paperWidth);
  visit(L"paperHeight", settings_.paperHeight);
}

bool DvDbLayout::hasSoundFields() const {
  // scaleToFit divides by both sizes, so neither may be zero.
  return settings_.paperWidth > 0 && settings_.paperHeight > 0;
}

DvDbObjectId AddModelLayout(DvDbDatabase& database) {
  return OpenForWrite<DvDbDictionary>(EnsureNamedDictionary(database, kLayoutDictionary))
      ->setAt(dvdbGetReservedString(ReservedString::kModel), std::make_unique<DvDbLayout>())
      .id();
}
