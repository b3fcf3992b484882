/*
 * Stores a table's bands and cells and works out which style, format and merged range holds at a
 * place. A row keeps cells just as far as they were needed: reads past them give a shared empty
 * cell, and editCell fills the gap. Merging is stored as spans in the top left cell, and
 * mergedRanges turns the spans into ranges that do not overlap, which DvTableLook relies on.
 */
#include "host/db/table/table_content.h"

#include <algorithm>

#include "host/db/reserved_strings.h"

namespace {

template <class Band>
void Resize(std::vector<Band>& bands, int32_t count) {
  // Added bands copy just the size of the last one, not its name, style or format. With no band
  // yet, the size is the one that the constructor sets.
  Band added;
  if (!bands.empty()) added.size = bands.back().size;
  bands.resize(count, added);
}

// The last index that a span from `first` reaches among `count`.
int32_t LastOfSpan(int32_t first, int32_t span, int32_t count) {
  // A span below 1 counts as 1, and one that is too long ends at the edge: from 3 with a span of 5
  // among 6, the last index is 5. `first` must be below `count`, or the bounds of the clamp cross.
  return first + std::clamp(span, 1, count - first) - 1;
}

}  // namespace

const DvDbTableStyle& DvDbTableContent::tableStyle() const {
  static const DvDbTableStyle standard;
  const auto* style = Peek<DvDbTableStyle>(style_);
  return style ? *style : standard;
}

DvTableFormat DvDbTableContent::tableFormat() const {
  DvTableFormat format = tableStyle().format();
  format.overlay(format_);
  return format;
}

ErrorStatus DvDbTableContent::setSize(int32_t rows, int32_t columns) {
  if (!isValidSize(rows, columns)) return eInvalidInput;
  Resize(rows_, rows);
  Resize(columns_, columns);
  // A shorter row is not filled up; a longer one loses its cells in deleted columns, which keeps
  // the rule that hasSoundFields checks. Spans that now reach too far are cut in mergedRanges.
  for (Row& row : rows_) row.cells.resize(std::min(row.cells.size(), columns_.size()));
  return eOk;
}

double DvDbTableContent::width() const {
  double sum = 0;
  for (const Column& column : columns_) sum += column.size;
  return sum;
}

double DvDbTableContent::heightOfRows(int32_t first, int32_t end) const {
  double sum = 0;
  for (int32_t index = first; index < end; ++index) sum += row(index).size;
  return sum;
}

const DvCell& DvDbTableContent::cell(int32_t row, int32_t column) const {
  static const DvCell empty;
  const std::vector<DvCell>& cells = rows_.at(row).cells;
  return column < std::ssize(cells) ? cells.at(column) : empty;
}

DvCell& DvDbTableContent::editCell(int32_t row, int32_t column) {
  std::vector<DvCell>& cells = rows_.at(row).cells;
  // Growing the list can move its cells, so references to other cells of this row may no longer
  // hold after this call. A column outside the table throws from at().
  if (column >= std::ssize(cells) && column < numColumns()) cells.resize(column + 1);
  return cells.at(column);
}

const DvCellFormat& DvDbTableContent::format(int32_t row, int32_t column) const {
  if (row == kWhole) return columns_.at(column).format.get();
  return (column == kWhole ? rows_.at(row).format : cell(row, column).format).get();
}

DvCellFormat& DvDbTableContent::editFormat(int32_t row, int32_t column) {
  if (row == kWhole) return editColumn(column).format.edit();
  return (column == kWhole ? editRow(row).format : editCell(row, column).format).edit();
}

void DvDbTableContent::overrideFormat(int32_t row, int32_t column, DvCellFormat format,
                                      std::optional<size_t> content) {
  if (content && format.content.mask != 0) {
    // The exchange empties the content part as it hands it over, so the line below does not set it
    // on the cell as well.
    editCell(row, column).editContent(*content).format.overlay(std::exchange(format.content, {}));
  }
  if (!format.isEmpty()) editFormat(row, column).overlay(format);
}

std::wstring_view DvDbTableContent::rowStyle(int32_t row) const {
  constexpr int32_t kMostLabelRows = 2;
  if (const CString& own = rows_.at(row).style; !own.IsEmpty()) return own;
  // With both labels in force, row 0 is the title and row 1 the header; without a title, row 0 is
  // the header and row 1 holds data. Later rows skip this and save the merged copy that
  // tableFormat builds.
  if (row < kMostLabelRows) {
    const DvTableFormat format = tableFormat();
    const int32_t headerRow = format.isTitleSuppressed ? 0 : 1;
    if (row < headerRow) return dvdbGetReservedString(ReservedString::kTitle);
    if (row == headerRow && !format.isHeaderSuppressed) {
      return dvdbGetReservedString(ReservedString::kHeader);
    }
  }
  return dvdbGetReservedString(ReservedString::kData);
}

std::wstring_view DvDbTableContent::cellStyle(int32_t row, int32_t column) const {
  if (const CString& own = cell(row, column).style; !own.IsEmpty()) return own;
  const std::wstring_view ofRow = rowStyle(row);
  const CString& ofColumn = columns_.at(column).style;
  // The test is on the name in force, so a row that createTemplate has named as data still yields
  // to its column.
  const bool columnDecides =
      !ofColumn.IsEmpty() && dvdbIsReservedString(ofRow, ReservedString::kData);
  return columnDecides ? ofColumn.View() : ofRow;
}

bool DvDbTableContent::isLabelRow(int32_t row) const { return IsLabelStyle(rowStyle(row)); }

ErrorStatus DvDbTableContent::mergeCells(const DvCellRange& range) {
  if (!contains(range.topRow, range.leftColumn) || !contains(range.bottomRow, range.rightColumn) ||
      range.bottomRow < range.topRow || range.rightColumn < range.leftColumn) {
    return eInvalidInput;
  }
  // The other cells keep what they hold. A range of one cell sets both spans back to 1 and so
  // undoes a merge.
  DvCell& first = editCell(range.topRow, range.leftColumn);
  first.rowSpan = range.bottomRow - range.topRow + 1;
  first.columnSpan = range.rightColumn - range.leftColumn + 1;
  return eOk;
}

std::vector<DvCellRange> DvDbTableContent::mergedRanges() const {
  std::vector<DvCellRange> ranges;
  // For each column, the first row that no earlier range covers.
  std::vector<int32_t> freeFromRow(columns_.size());
  for (int32_t row = 0; row < numRows(); ++row) {
    const std::vector<DvCell>& cells = rows_[row].cells;
    for (int32_t column = 0; column < std::ssize(cells); ++column) {
      const int32_t bottom = LastOfSpan(row, cells[column].rowSpan, numRows());
      const int32_t last = LastOfSpan(column, cells[column].columnSpan, numColumns());
      // The range takes columns until it meets a covered one. If the cell at (0, 2) spans two
      // rows, a cell at (1, 1) that spans three columns stops with `end` at 2, covers one cell and
      // gives no range. Cutting columns is enough, as a column that is free in this row is free
      // below it too.
      int32_t end = column;
      while (end <= last && freeFromRow[end] <= row) freeFromRow[end++] = bottom + 1;
      const int64_t covered = int64_t{bottom - row + 1} * (end - column);
      if (covered > 1) ranges.push_back({row, column, bottom, end - 1});
    }
  }
  return ranges;
}

bool DvDbTableContent::startsLinkedRange(int32_t row, int32_t column) const {
  const DvDbObjectId link = cell(row, column).dataLink;
  return !link.isNull() && (row == 0 || cell(row - 1, column).dataLink != link) &&
         (column == 0 || cell(row, column - 1).dataLink != link);
}

void DvDbTableContent::Column::visitFields(DvDbFieldVisitor& visit) {
  visit(L"name", name);
  visit(L"style", style);
  visit(L"width", size);
  format.visitAs(L"Format", visit);
}

void DvDbTableContent::Row::visitFields(DvDbFieldVisitor& visit) {
  visit(L"style", style);
  visit(L"height", size);
  format.visitAs(L"Format", visit);
  visit(L"Cell", cells);
}

void DvDbTableContent::visitFields(DvDbFieldVisitor& visit) {
  visit(L"style", style_, DvDbTableStyle::desc());
  format_.visitFields(visit);
  visit(L"Column", columns_);
  visit(L"Row", rows_);
}

bool DvDbTableContent::hasSoundFields() const {
  return isValidSize(numRows(), numColumns()) && std::ranges::all_of(rows_, [&](const Row& row) {
           // A row with more cells than there are columns would take mergedRanges past the end of
           // freeFromRow.
           return row.cells.size() <= columns_.size();
         });
}
