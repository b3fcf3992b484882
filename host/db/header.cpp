// The current settings of a drawing, and what a new drawing starts with.
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dim_style.h"
#include "host/db/layout.h"
#include "host/db/mleader_style.h"
#include "host/db/plot_style_names.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "host/db/scale.h"
#include "host/db/table/table_style.h"
#include "host/db/units.h"

namespace {

// Writes the value only when it is acceptable, so a refused call leaves the setting as it was. For
// example, setCeltscale(0) returns eInvalidInput and the former scale stays. Both references
// deduce the same Setting, so the value must have the field's own type.
template <class Setting>
ErrorStatus SetIf(bool acceptable, Setting& setting, const Setting& value) {
  if (acceptable) setting = value;
  return acceptable ? eOk : eInvalidInput;
}

// The record is named while it is still owned here. AddRecord then takes it over, and callers use
// the returned pointer to edit it further or to take its id.
template <class Record>
DbPtr<Record> AddNamed(DvDbDatabase& database, std::wstring_view name) {
  auto record = std::make_unique<Record>();
  record->setName(name);
  return AddRecord(database, std::move(record));
}

}  // namespace

void DvDbHeader::visitFields(DvDbFieldVisitor& visit) {
  visit(L"clayer", clayer, DvDbLayerTableRecord::desc());
  visit(L"celtype", celtype, DvDbLinetypeTableRecord::desc());
  visit(L"textstyle", textstyle, DvDbTextStyleTableRecord::desc());
  visit(L"tablestyle", tablestyle, DvDbTableStyle::desc());
  visit(L"cecolor", cecolor);
  visit(L"celtscale", celtscale);
  visit(L"celweight", celweight);
  visit(L"cplotstyle", cplotstyle);
  visit(L"plotStyleTable", plotStyleTable);
  visit(L"colorDependentPlotStyles", colorDependentPlotStyles);
  visit(L"dimstyle", dimstyle, DvDbDimStyleTableRecord::desc());
  // The dimension variables report to the same visitor, so their fields come between the header's
  // own.
  dimVariables.visitFields(visit);
  visit(L"mleaderstyle", mleaderstyle, DvDbMLeaderStyle::desc());
  visit(L"viewport", viewport);
  visit(L"insunits", insunits);
  visit(L"measurement", measurement);
  visit(L"limmin", limmin);
  visit(L"limmax", limmax);
  visit(L"insbase", insbase);
  visit(L"annotative", annotativeDwg);
  visit(L"layout", currentLayout, DvDbLayout::desc());
}

bool DvDbHeader::hasSoundFields() const {
  // A NaN linetype scale fails as well, because comparing it with zero gives false.
  return clayer.isValid() && celtype.isValid() && textstyle.isValid() && dimstyle.isValid() &&
         mleaderstyle.isValid() && celtscale > 0 && insunits >= 0;
}

// Objects are made before whatever holds their ids: the text style before the dimension variables
// and the multileader style, and the continuous linetype before layer zero.
void DvDbDatabase::buildDefaultDrawing() {
  const auto addLinetype = [&](ReservedString name) {
    return AddNamed<DvDbLinetypeTableRecord>(*this, dvdbGetReservedString(name)).id();
  };
  addLinetype(ReservedString::kByBlock);
  // The current linetype becomes the by-layer one, while layer zero is given the continuous one
  // further down. The two ids must not be swapped.
  header_.celtype = addLinetype(ReservedString::kByLayer);
  const DvDbObjectId continuous = addLinetype(ReservedString::kContinuous);

  header_.textstyle =
      AddNamed<DvDbTextStyleTableRecord>(*this, dvdbGetReservedString(ReservedString::kStandard))
          .id();

  const std::wstring_view standard = dvdbGetReservedString(ReservedString::kStandard);
  // Set before the dimension style copies the variables, so that the style and the header start
  // out with the same text style.
  header_.dimVariables.dimtxsty = header_.textstyle;
  const auto dimstyle = AddNamed<DvDbDimStyleTableRecord>(*this, standard);
  dimstyle->editVariables() = header_.dimVariables;
  header_.dimstyle = dimstyle.id();
  header_.mleaderstyle =
      postMLeaderStyleToDb(*this, standard, {.textStyleId = header_.textstyle}).id();
  addUniqueToPlotStyleNameDictionary(*this, dvdbGetReservedString(ReservedString::kNormal));

  const auto layer = AddNamed<DvDbLayerTableRecord>(*this, kLayerZero);
  layer->setLinetypeObjectId(continuous);
  header_.clayer = layer.id();

  static_cast<void>(AddNamed<DvDbBlockTableRecord>(*this, kModelSpace));
  header_.currentLayout = AddModelLayout(*this);
  AddDefaultScales(*this);
  header_.tablestyle = PostTableStyle(*this, dvdbGetReservedString(ReservedString::kStandard),
                                      std::make_unique<DvDbTableStyle>())
                           .id();
}

// The setting is a reference to a header field, so success changes the header at once. The object
// may be null, so its kind is asked for only after that test.
ErrorStatus DvDbDatabase::setCurrent(DvDbObjectId& setting, DvDbObjectId id,
                                     const DvRxClass* kind) {
  const DvDbObject* object = dvdbPeekObject(id);
  return SetIf(checkOwnId(id, L"drawing's header") && object && object->isKindOf(kind), setting,
               id);
}

ErrorStatus DvDbDatabase::setClayer(DvDbObjectId layer) {
  // An id that is not a layer's gives null here, passes the frozen test and is then refused by
  // setCurrent.
  const auto* record = Peek<DvDbLayerTableRecord>(layer);
  if (record && record->isFrozen()) return eInvalidInput;
  return setCurrent(header_.clayer, layer, DvDbLayerTableRecord::desc());
}

ErrorStatus DvDbDatabase::setCeltype(DvDbObjectId linetype) {
  return setCurrent(header_.celtype, linetype, DvDbLinetypeTableRecord::desc());
}

ErrorStatus DvDbDatabase::setTextstyle(DvDbObjectId style) {
  return setCurrent(header_.textstyle, style, DvDbTextStyleTableRecord::desc());
}

ErrorStatus DvDbDatabase::setCecolor(const DvCmColor& color) {
  return SetIf(!color.isNone(), header_.cecolor, color);
}

ErrorStatus DvDbDatabase::setCeltscale(double scale) {
  // NaN already fails the comparison with zero; the second test is there for infinity.
  return SetIf(scale > 0 && std::isfinite(scale), header_.celtscale, scale);
}

ErrorStatus DvDbDatabase::setCelweight(LineWeight weight) {
  // Both ends are allowed, and so are values between the named ones. 25, a quarter of a
  // millimetre, is accepted, while -4 and 212 are refused.
  return SetIf(weight >= kLnWtByLwDefault && weight <= kLnWtHeaviest, header_.celweight, weight);
}

ErrorStatus DvDbDatabase::setInsunits(int16_t units) {
  return SetIf(units >= kUnitsUndefined && units <= kUnitsLast, header_.insunits, units);
}

ErrorStatus DvDbDatabase::setMeasurement(int16_t measurement) {
  return SetIf(measurement == 0 || measurement == 1, header_.measurement, measurement);
}
