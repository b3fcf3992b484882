#include "host/db/table/cell.h"

#include "host/db/block_record.h"
#include "host/db/table/data_link.h"

namespace {

using Data = DvCellContent::Data;

// In a file, the name of the one field that is present tells what a content holds.
template <class Held>
void VisitValue(DvDbFieldVisitor& visit, Data& data, std::wstring_view name, DvValue::DataType type,
                DvValue (*make)(Held)) {
  const auto* value = std::get_if<DvValue>(&data);
  const bool holds = value && value->dataType() == type;
  if (!visit.isPresent(name, holds)) return;
  Held held = holds ? value->get<Held>() : Held();
  visit(name, held);
  data = make(std::move(held));
}

template <class Kind, class Member>
void VisitKind(DvDbFieldVisitor& visit, Data& data, std::wstring_view name, Member Kind::*member,
               auto... target) {
  const bool holds = std::holds_alternative<Kind>(data);
  if (!visit.isPresent(name, holds)) return;
  if (!holds) data = Kind();
  visit(name, std::get<Kind>(data).*member, target...);
}

void VisitData(DvDbFieldVisitor& visit, Data& data) {
  VisitValue(visit, data, L"text", DvValue::kString, DvValue::fromString);
  VisitValue(visit, data, L"integer", DvValue::kLong, DvValue::fromLong);
  VisitValue(visit, data, L"real", DvValue::kDouble, DvValue::fromDouble);
  VisitValue(visit, data, L"date", DvValue::kDate, DvValue::fromDate);
  VisitValue(visit, data, L"point", DvValue::kPoint, DvValue::fromPoint);
  VisitValue(visit, data, L"point3d", DvValue::k3dPoint, DvValue::from3dPoint);
  VisitValue(visit, data, L"general", DvValue::kGeneral, DvValue::fromGeneral);
  VisitKind(visit, data, L"field", &DvCellField::code);
  VisitKind(visit, data, L"formula", &DvCellFormula::text);
  VisitKind(visit, data, L"block", &DvCellBlock::record, DvDbBlockTableRecord::desc());
}

}  // namespace

CString DvCellContent::text(std::wstring_view numberFormat) const {
  if (const auto* value = std::get_if<DvValue>(&data)) return value->text(numberFormat);
  if (const auto* field = std::get_if<DvCellField>(&data)) return field->code;
  if (const auto* formula = std::get_if<DvCellFormula>(&data)) return formula->text;
  return {};
}

void DvCellContent::visitFields(DvDbFieldVisitor& visit) {
  VisitData(visit, data);
  format.visitFields(visit);
}

DvCellContent& DvCell::editContent(size_t index) {
  if (index >= contents.size()) contents.resize(index + 1);
  return contents[index];
}

void DvCell::visitFields(DvDbFieldVisitor& visit) {
  // Cells are many, so a writer is spared those fields that say nothing.
  const auto visitIf = [&](bool isSet, std::wstring_view name, auto& field, auto... target) {
    if (visit.isPresent(name, isSet)) visit(name, field, target...);
  };
  visitIf(!style.IsEmpty(), L"style", style);
  visitIf(rowSpan != 1, L"rowSpan", rowSpan);
  visitIf(columnSpan != 1, L"columnSpan", columnSpan);
  visitIf(!dataLink.isNull(), L"dataLink", dataLink, DvDbDataLink::desc());
  format.visitAs(L"Format", visit);

  // The usual cell holds one thing, and a file says so on the cell itself: <Cell text="Oak"/>.
  const DvCellContent blank;
  const bool listed = contents.size() > 1 || (!contents.empty() && contents.front() == blank);
  if (visit.isPresent(L"Content", listed)) return visit(L"Content", contents);
  if (!contents.empty()) return contents.front().visitFields(visit);
  DvCellContent only;
  only.visitFields(visit);
  if (only != blank) contents.push_back(std::move(only));
}
