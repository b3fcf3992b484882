/*
 * Lists the fields of each record to a visitor under fixed labels, the fields of the base class
 * first. Dashes and fonts are no objects of their own; they list their fields as parts of the
 * record that holds them. Two methods do more than list: one supplies a linetype for a layer that
 * has none, the other decides whether two text styles are interchangeable.
 */
#include "host/db/records.h"

#include "host/db/reserved_strings.h"

// The run-time parent named here is DvDbSymbolTableRecord, although the C++ base is the
// DvDbRecordOf template.
DV_DEFINE_CLASS(DvDbLayerTableRecord, DvDbSymbolTableRecord);
DV_DEFINE_CLASS(DvDbLinetypeTableRecord, DvDbSymbolTableRecord);
DV_DEFINE_CLASS(DvDbTextStyleTableRecord, DvDbSymbolTableRecord);

DvDbObjectId DvDbLayerTableRecord::linetypeObjectId() const {
  // The fallback is looked up at each call and never stored, so visitFields still reports a null
  // linetype for such a layer. Without a drawing there is no table to search, and the answer stays
  // null.
  if (!linetype_.isNull() || !database()) return linetype_;
  return FindRecord<DvDbLinetypeTableRecord>(*database(),
                                             dvdbGetReservedString(ReservedString::kContinuous));
}

void DvDbLayerTableRecord::visitFields(DvDbFieldVisitor& visit) {
  DvDbSymbolTableRecord::visitFields(visit);
  visit(L"color", color_);
  // The class goes along with the id to tell the visitor what kind of object the field refers to.
  visit(L"linetype", linetype_, DvDbLinetypeTableRecord::desc());
  visit(L"lineweight", lineWeight_);
  visit(L"plotStyle", plotStyleName_);
  visit(L"plottable", plottable_);
  visit(L"frozen", frozen_);
  visit(L"off", off_);
}

void DvDbDash::visitFields(DvDbFieldVisitor& visit) {
  visit(L"length", length);
  visit(L"style", shapeStyle, DvDbTextStyleTableRecord::desc());
  visit(L"shape", shapeNumber);
  visit(L"text", text);
  visit(L"ucsOriented", shapeIsUcsOriented);
  visit(L"offset", shapeOffset);
  visit(L"rotation", shapeRotation);
  visit(L"scale", shapeScale);
}

void DvDbLinetypeTableRecord::visitFields(DvDbFieldVisitor& visit) {
  DvDbSymbolTableRecord::visitFields(visit);
  visit(L"comments", comments_);
  visit(L"patternLength", patternLength_);
  visit(L"scaledToFit", scaledToFit_);
  visit(L"Dash", dashes_);
}

void DvDbFont::visitFields(DvDbFieldVisitor& visit) {
  visit(L"typeface", typeface);
  visit(L"bold", bold);
  visit(L"italic", italic);
  visit(L"charSet", charSet);
  visit(L"pitchAndFamily", pitchAndFamily);
}

// A nameless style is known by its shape file.
bool DvDbTextStyleTableRecord::canStandInFor(const DvDbObject& other) const {
  // Null for a record of another class, which then cannot be replaced by this one.
  const auto* style = dynamic_cast<const DvDbTextStyleTableRecord*>(&other);
  return style &&
         (!name().IsEmpty() || EqualsNoCase(settings_.fileName, style->settings_.fileName));
}

void DvDbTextStyleTableRecord::visitFields(DvDbFieldVisitor& visit) {
  DvDbSymbolTableRecord::visitFields(visit);
  visit(L"file", settings_.fileName);
  visit(L"bigFontFile", settings_.bigFontFileName);
  visit(L"flags", settings_.flagBits);
  visit(L"shapeFile", settings_.isShapeFile);
  visit(L"vertical", settings_.isVertical);
  visit(L"obliquing", settings_.obliquingAngle);
  visit(L"priorSize", settings_.priorSize);
  visit(L"textSize", settings_.textSize);
  visit(L"xScale", settings_.xScale);
  visit(L"Font", settings_.font);
}
