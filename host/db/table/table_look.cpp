/*
 * Works out how the cells and grid lines of a table look. The constructor records the cell style
 * and the merged range of each cell, and the queries lay over the style what column, row and cell
 * set for themselves. Pointers to styles and into merged_ are kept, so neither the table nor that
 * list may change while the object is in use.
 */
#include "host/db/table/table_look.h"

#include <tuple>

namespace {

constexpr int32_t kWhole = DvDbTableContent::kWhole;

// The names of one line as seen from the cell before it, from the cell after it, and from both.
struct Sides {
  GridLineType ofBefore;
  GridLineType ofAfter;
  GridLineType inside;
};

constexpr Sides kHorizontalSides = {kHorzBottom, kHorzTop, kHorzInside};
constexpr Sides kVerticalSides = {kVertRight, kVertLeft, kVertInside};

auto Prominence(const DvGridProperty& line) {
  // Tuples compare from left to right, so a thin visible line beats a heavy invisible one.
  return std::tuple(line.visibility == DvGridProperty::kVisible, line.lineStyle, line.lineWeight);
}

// Where two cell styles meet, the line that stands out more is drawn.
const DvGridProperty& StyleLine(const Sides& sides, const DvCellFormat* before,
                                const DvCellFormat* after) {
  // Equal pointers mean one style on both sides. They cannot both be null here, as gridLine
  // returns early when there is no cell on either side.
  if (before == after) return before->gridLine(sides.inside);
  if (!before) return after->gridLine(sides.ofAfter);
  const DvGridProperty& first = before->gridLine(sides.ofBefore);
  if (!after) return first;
  const DvGridProperty& second = after->gridLine(sides.ofAfter);
  return Prominence(second) > Prominence(first) ? second : first;
}

}  // namespace

DvTableLook::DvTableLook(const DvDbTableContent& table)
    : table_(table), merged_(table.mergedRanges()) {
  const DvDbTableStyle& tableStyle = table.tableStyle();
  std::wstring_view name;
  const DvCellFormat* style = nullptr;
  facts_.reserve(size_t(table.numRows()) * table.numColumns());
  // Facts are appended row by row, and this order has to match the way indexOf counts.
  for (int32_t row = 0; row < table.numRows(); ++row) {
    for (int32_t column = 0; column < table.numColumns(); ++column) {
      if (const std::wstring_view next = table.cellStyle(row, column); next != name) {
        name = next;
        style = &tableStyle.cellStyle(name);
      }
      facts_.push_back({style});
    }
  }
  // The ranges do not overlap, so no cell's pointer is set twice.
  for (const DvCellRange& range : merged_) {
    for (int32_t row = range.topRow; row <= range.bottomRow; ++row) {
      for (int32_t column = range.leftColumn; column <= range.rightColumn; ++column) {
        facts_[indexOf({row, column})].merged = &range;
      }
    }
  }
}

DvCellRange DvTableLook::rangeOf(DvCellAddress cell) const {
  const DvCellRange* merged = facts_[indexOf(cell)].merged;
  return merged ? *merged : DvCellRange{cell.row, cell.column, cell.row, cell.column};
}

DvCellAddress DvTableLook::firstOfRange(DvCellAddress cell) const {
  const DvCellRange range = rangeOf(cell);
  return {range.topRow, range.leftColumn};
}

DvTableLook::Formats DvTableLook::formatsOf(DvCellAddress cell) const {
  // The order has to be that of the Level values, which index this list.
  return {&table_.format(cell.row, cell.column), &table_.format(cell.row, kWhole),
          &table_.format(kWhole, cell.column), facts_[indexOf(cell)].style};
}

DvContentFormat DvTableLook::contentFormat(DvCellAddress cell, const DvCellContent& content) const {
  const Formats formats = formatsOf(cell);
  DvContentFormat format;
  for (const Level level : {kStyle, kColumn, kRow, kCell}) format.overlay(formats[level]->content);
  format.overlay(content.format);
  return format;
}

DvGridProperty DvTableLook::gridLine(Orientation orientation, std::optional<DvCellAddress> before,
                                     std::optional<DvCellAddress> after) const {
  if (before) before = firstOfRange(*before);
  if (after) after = firstOfRange(*after);
  // Two cells of one merged range have the same first cell, so no line is drawn through the range.
  if (before == after) return {.visibility = DvGridProperty::kInvisible};

  const Sides& sides = orientation == kHorizontal ? kHorizontalSides : kVerticalSides;
  const Formats first = before ? formatsOf(*before) : Formats();
  const Formats second = after ? formatsOf(*after) : Formats();
  DvGridProperty line = StyleLine(sides, first[kStyle], second[kStyle]);
  // A horizontal line runs across a column, so to the column's format it lies inside, while it is
  // the bottom of the row before and the top of the row after. For a vertical line, row and column
  // change places.
  const Level crossed = orientation == kHorizontal ? kColumn : kRow;
  for (const Level level : {kColumn, kRow, kCell}) {
    if (level == crossed && before && after) {
      line.overlay(first[level]->gridLine(sides.inside));
      continue;
    }
    if (before) line.overlay(first[level]->gridLine(sides.ofBefore));
    // Laid on second, the cell after the line wins over the one before it at the same level, but a
    // later level wins over both.
    if (after) line.overlay(second[level]->gridLine(sides.ofAfter));
  }
  return line;
}
