/*
 * Builds free-standing records from those of a drawing. Layers are copied property by property,
 * the other kinds as a whole with their ids taken out, after which whatever depended on an id is
 * put right.
 */
#include "src/manager/record_copies.h"

std::unique_ptr<DvDbLayerTableRecord> DvTcCopyLayerRecord(const DvDbLayerTableRecord& source) {
  auto copy = std::make_unique<DvDbLayerTableRecord>();
  copy->setName(source.name());
  copy->setColor(source.color());
  copy->setIsPlottable(source.isPlottable());
  copy->setLineWeight(source.lineWeight());
  copy->setPlotStyleName(source.plotStyleName());
  return copy;
}

std::unique_ptr<DvDbLinetypeTableRecord> DvTcCopyLinetypeRecord(
    const DvDbLinetypeTableRecord& source) {
  auto copy = std::make_unique<DvDbLinetypeTableRecord>(WithoutIds(source));
  for (DvDbDash& dash : copy->editDashes()) {
    // A positive shape number marks a dash that draws a shape, which needs no text; other dashes
    // keep theirs.
    if (dash.shapeNumber > 0) dash.text.Empty();
  }
  return copy;
}

std::unique_ptr<DvDbTextStyleTableRecord> DvTcCopyTextStyleRecord(
    const DvDbTextStyleTableRecord& source) {
  return std::make_unique<DvDbTextStyleTableRecord>(WithoutIds(source));
}

std::unique_ptr<DvDbDimStyleTableRecord> DvTcCopyDimStyleRecord(
    const DvDbDimStyleTableRecord& source) {
  auto copy = std::make_unique<DvDbDimStyleTableRecord>(WithoutIds(source));
  // The arrow blocks were known by id, so their names are looked up through the source, which
  // still has the ids.
  for (const auto arrow : kDimArrows) {
    (copy->editVariables().*arrow).name = DvDmUtil::globalArrowName(source.variables().*arrow);
  }
  return copy;
}
