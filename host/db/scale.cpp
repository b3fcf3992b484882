/*
 * Fills the scale list of a drawing and finds its one-to-one scale there, adding it if needed.
 */
#include "host/db/scale.h"

#include "host/db/dictionary.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbScale, DvDbObject);

namespace {

constexpr int kDefaultReductions[] = {1, 10, 50, 100};

DvDbObjectId AddScale(DvDbDatabase& database, int reduction) {
  const auto list =
      OpenForWrite<DvDbDictionary>(EnsureNamedDictionary(database, kScaleListDictionary));
  // Without a list open for writing nothing is added, and the caller gets a null id.
  if (!list) return {};
  // A reduction of 50 is entered as "1:50", with 1 paper unit for 50 drawing units.
  return list->setAt(Format(L"1:%d", reduction), std::make_unique<DvDbScale>(reduction)).id();
}

}  // namespace

void DvDbScale::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"paperUnits", paperUnits_);
  visit(L"drawingUnits", drawingUnits_);
}

void AddDefaultScales(DvDbDatabase& database) {
  for (const int reduction : kDefaultReductions) AddScale(database, reduction);
}

DvDbObjectId dvdbGetUnitScaleContext(DvDbDatabase& database) {
  if (const auto* list =
          Peek<DvDbDictionary>(FindNamedDictionary(database, kScaleListDictionary))) {
    for (const auto& entry : list->entries()) {
      const auto* scale = Peek<DvDbScale>(entry.id);
      // The units decide, not the entry's name, so a scale of 2 to 2 counts as well.
      if (scale && scale->isUnitScale()) return entry.id;
    }
  }
  return AddScale(database, 1);
}
