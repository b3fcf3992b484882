/*
 * Gives a table entity its place, its size and its exchange with templates; DvDbTableContent
 * stores the cells and DrawTable draws them. A new table takes a copy of a template and strips
 * what the copy options name, while createTemplate goes the other way and writes inherited row
 * styles and formats out in full. Band sizes stay in the table's own units, and position and
 * direction carry place, turn and scale.
 */
#include "host/db/table/table.h"

#include <algorithm>

#include "host/db/reserved_strings.h"
#include "host/db/table/table_drawing.h"

DV_DEFINE_CLASS(DvDbTable, DvDbEntity);

namespace {

constexpr int32_t kWhole = DvDbTableContent::kWhole;
constexpr std::wstring_view kUnfetched = L"####";

// The kind of content is tested before the kind of cell, so a formula in a header cell goes with
// kTableCopySkipFormulas and stays under kTableCopySkipLabelCells.
TableCopyOption OptionThatSkips(const DvCellContent& content, bool inLabel) {
  if (std::holds_alternative<DvCellField>(content.data)) return kTableCopySkipFields;
  if (std::holds_alternative<DvCellFormula>(content.data)) return kTableCopySkipFormulas;
  if (std::holds_alternative<DvCellBlock>(content.data)) return kTableCopySkipBlocks;
  return inLabel ? kTableCopySkipLabelCells : kTableCopySkipDataCells;
}

void LeaveOut(uint32_t options, DvDbTableContent& table) {
  table.forEachUsedCell([&](DvCell& cell, int32_t row, int32_t column) {
    // This is read before the cell's style is emptied below, and row and column styles are emptied
    // after the loop, because the answer depends on all of them.
    const bool isLabel = table.isLabelRow(row) || IsLabelStyle(table.cellStyle(row, column));
    for (DvCellContent& content : cell.contents) {
      if (options & OptionThatSkips(content, isLabel)) content.data = {};
    }
    if (options & kTableCopySkipDataLinks) cell.dataLink = {};
    if (options & kTableCopySkipCellStyles) cell.style.Empty();
  });
  if (!(options & kTableCopySkipCellStyles)) return;
  for (int32_t row = 0; row < table.numRows(); ++row) table.editRow(row).style.Empty();
  for (int32_t column = 0; column < table.numColumns(); ++column) {
    table.editColumn(column).style.Empty();
  }
}

void HandFormatToContents(DvDbTableContent& table, int32_t row, int32_t column) {
  // Weakest first, since each overlay wins over what is there: column, row, cell.
  // DvTableLook::contentFormat layers them in the same order.
  DvContentFormat inherited = table.format(kWhole, column).content;
  inherited.overlay(table.format(row, kWhole).content);
  inherited.overlay(table.format(row, column).content);
  if (inherited.mask == 0 && table.cell(row, column).dataLink.isNull()) return;
  DvCell& cell = table.editCell(row, column);
  if (cell.contents.empty()) cell.contents.emplace_back();
  for (DvCellContent& content : cell.contents) {
    content.format.overlay(std::exchange(content.format, inherited));
  }
}

// What every band's size is multiplied by to bring their sum from `present` to `wanted`.
double StretchFactor(double present, double wanted) {
  const double factor = wanted / present;
  // A present size of zero gives infinity or NaN, and a wanted size of zero gives 0; each of these
  // leaves the bands as they are.
  return factor > 0 && std::isfinite(factor) ? factor : 1;
}

void Stretch(DvTableBand& band, double factor, double least) {
  // The limit stops shrinking but does not enlarge. With a least of 0.3 and a factor of 0.1, a
  // size of 1 becomes 0.3 and a size of 0.2 stays 0.2.
  band.size = std::max(band.size * factor, std::min(band.size, least));
}

}  // namespace

void DvTableBreak::visitFields(DvDbFieldVisitor& visit) {
  visit(L"break", enabled);
  visit(L"breakDirection", flowDirection);
  visit(L"repeatTopLabels", repeatTopLabels);
  visit(L"repeatBottomLabels", repeatBottomLabels);
  visit(L"breakHeight", height);
  visit(L"breakSpacing", spacing);
}

DvDbTable::DvDbTable(DvDbTableTemplate source, uint32_t copyOptions) : content_(std::move(source)) {
  LeaveOut(copyOptions, content_);
}

void DvDbTable::setWidth(double width) {
  // Taken once before the loop, as width() changes with each column that is stretched. Columns
  // held at their least size can leave the table wider than asked.
  const double factor = StretchFactor(this->width(), width);
  const double margins = 2 * content_.tableFormat().horzCellMargin;
  const DvDbTableStyle& style = content_.tableStyle();
  for (int32_t i = 0; i < content_.numColumns(); ++i) {
    DvTableBand& column = editContent().editColumn(i);
    Stretch(column, factor, margins + style.cellStyle(column.style).content.textHeight);
  }
}

void DvDbTable::setHeight(double height) {
  const double factor = StretchFactor(this->height(), height);
  const double margins = 2 * content_.tableFormat().vertCellMargin;
  const DvDbTableStyle& style = content_.tableStyle();
  for (int32_t i = 0; i < content_.numRows(); ++i) {
    const double textHeight = style.cellStyle(content_.rowStyle(i)).content.textHeight;
    Stretch(editContent().editRow(i), factor, margins + textHeight);
  }
}

DvDbTableTemplate DvDbTable::createTemplate() const {
  DvDbTableTemplate result = content_;
  for (int32_t row = 0; row < result.numRows(); ++row) {
    // A style that came from the row's position is now named, so it no longer depends on that
    // position.
    result.editRow(row).style = content_.rowStyle(row);
    for (int32_t column = 0; column < result.numColumns(); ++column) {
      HandFormatToContents(result, row, column);
    }
  }
  return result;
}

void DvDbTable::updateDataLink() {
  editContent().forEachUsedCell([](DvCell& cell, int32_t, int32_t) {
    // An unlinked cell is passed over before editContent can touch it. The first content alone
    // decides whether the cell still waits.
    if (cell.dataLink.isNull() || !cell.editContent(0).holdsNothing()) return;
    cell.contents.front().data = DvValue::fromGeneral(kUnfetched);
  });
}

void DvDbTable::completeFor(const DvDbDatabase& database) {
  DvDbEntity::completeFor(database);
  if (!content_.tableStyleId().isNull()) return;
  editContent().setTableStyleId(
      FindTableStyle(database, dvdbGetReservedString(ReservedString::kStandard)));
}

void DvDbTable::worldDraw(DvGiWorldDraw& draw) const {
  // The Y axis is the direction turned a quarter to the left at the same length, so a direction of
  // {0, 2} gives {-2, 0} and a table twice as large.
  const DvGeMatrix3d placement{
      .xAxis = direction_, .yAxis = {-direction_.y, direction_.x}, .origin = position_};
  DrawTable(*this, placement, draw);
}

void DvDbTable::transformBy(const DvGeMatrix3d& transform) {
  write(position_, transform * position_);
  write(direction_, transform * direction_);
}

DvDbDescription DvDbTable::describe() const {
  int32_t filled = 0;
  for (int32_t row = 0; row < content_.numRows(); ++row) {
    for (int32_t column = 0; column < content_.numColumns(); ++column) {
      const std::vector<DvCellContent>& contents = content_.cell(row, column).contents;
      // A cell without contents adds nothing, as all_of is true for an empty list.
      filled += !std::ranges::all_of(contents, &DvCellContent::holdsNothing);
    }
  }
  return {L"table",
          {{L"style", content_.tableStyle().name()},
           {L"at", ListedText(position_)},
           {L"rows", ToFieldText(content_.numRows())},
           {L"columns", ToFieldText(content_.numColumns())},
           {L"merged", ToFieldText(content_.mergedRanges().size())},
           {L"filled", ToFieldText(filled)}}};
}

void DvDbTable::visitFields(DvDbFieldVisitor& visit) {
  DvDbEntity::visitFields(visit);
  visit(L"position", position_);
  visit(L"direction", direction_);
  break_.visitFields(visit);
  content_.visitFields(visit);
}
