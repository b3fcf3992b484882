/*
 * Draws a table run by run, a run being consecutive rows that LayOutRows places together. For each
 * run TableDrawer first measures where rows and columns lie, which the later steps read, then goes
 * over the cells twice and draws the grid last, so that no background covers a neighbour's
 * contents or a line. Positions are worked out in the table's own coordinates, and the placement
 * is applied as things are handed to the draw object. One DvTableLook serves all runs with
 * formats, merged ranges and lines.
 */
#include "host/db/table/table_drawing.h"

#include <algorithm>

#include "host/db/block_reference.h"
#include "host/db/curves.h"
#include "host/db/table/table_look.h"
#include "host/db/table/table_parts.h"

namespace {

// Between the contents of a cell, as a share of the text height.
constexpr double kContentGap = 0.5;
// Looking up the formats of a cell and its edges, be it ever so empty.
constexpr int64_t kStepsPerCell = 32;

struct Box {
  double left, bottom, width, height;
};

// A content that shows something, with the box that it takes when it is drawn at the origin.
struct Item {
  DvContentFormat format;
  CString text;
  // Empty for a text, which is how drawItem tells the two kinds apart.
  std::optional<DvDbBlockReference> block;
  Box box;
};

Box BoxOf(const DvDbExtents& extents) {
  if (extents.isEmpty()) return {};
  const DvGeVector3d size = extents.maxPoint() - extents.minPoint();
  return {extents.minPoint().x, extents.minPoint().y, size.x, size.y};
}

Item TextItem(CString text, DvContentFormat format) {
  const DvGiText shape{.height = format.textHeight, .text = text};
  DvDbExtents extents;
  // The box is that of the four turned corners. A text 4 wide and 1 high, turned a quarter to the
  // left, has left -1, bottom 0, width 1 and height 4.
  for (const double x : {0.0, shape.width()}) {
    for (const double y : {0.0, shape.height}) {
      extents.addPoint(DvGePoint3d() + DvGeVector3d{x, y}.rotatedBy(format.rotation));
    }
  }
  return {.format = std::move(format), .text = std::move(text), .box = BoxOf(extents)};
}

Item BlockItem(DvDbObjectId record, DvContentFormat format, const Box& room, DvGiWorldDraw& draw) {
  DvDbBlockReference block({}, record);
  block.setRotation(format.rotation);
  block.setColor(format.color);
  // Measured with the rotation set but before the scale, so the whole box can be multiplied by the
  // scale below. That covers left and bottom too, as the block is inserted at the origin.
  const Box box = BoxOf(draw.extentsOf(block));
  // For a room of 2 by 1 and a box of 4 by 4 the fit is 0.25. A room without space or a block
  // without extent can give a fit that is not positive or not finite, and then the format's own
  // scale is used.
  const double fit = std::min(room.width / box.width, room.height / box.height);
  const double scale = format.autoScale && fit > 0 && std::isfinite(fit) ? fit : format.scale;
  block.setScaleFactors(DvGeScale3d::uniform(scale));
  return {.format = std::move(format),
          .block = std::move(block),
          .box = {box.left * scale, box.bottom * scale, box.width * scale, box.height * scale}};
}

// How much of the spare room lies to the left of the contents, and how much above them.
std::pair<double, double> SharesOf(CellAlignment alignment) {
  constexpr int kPlaces = 3;
  // The alignments run in rows of three from the top left, so index 5 ends the middle row and
  // gives {1, 0.5}. The division by kPlaces is one of integers and has to drop the remainder.
  const int index = std::clamp(alignment, kTopLeft, kBottomRight) - kTopLeft;
  return {index % kPlaces / 2.0, index / kPlaces / 2.0};
}

class TableDrawer {
 public:
  TableDrawer(const DvDbTable& entity, const DvGeMatrix3d& placement, DvGiWorldDraw& draw)
      : entity_(entity), placement_(placement), draw_(draw) {}

  void drawRun(const DvRowRun& run) {
    run_ = run;
    draw_.computed(kStepsPerCell * (run.end - run.first) * table_.numColumns());
    measure();
    forEachCell([&](DvCellAddress cell, const Box& box) { drawBackground(cell, box); });
    forEachCell([&](DvCellAddress cell, const Box& box) { drawContents(cell, box); });
    drawGrid();
  }

 private:
  void measure() {
    // Depth grows away from the first row, which is towards negative Y unless the table flows
    // upwards. Two rows of 0.4 from depth 0 give the edges 0, -0.4 and -0.8.
    const double onward = format_.flowDirection == kBottomToTop ? 1 : -1;
    xs_.assign(1, run_.x);
    for (int32_t i = 0; i < table_.numColumns(); ++i) {
      xs_.push_back(xs_.back() + table_.column(i).size);
    }
    ys_.assign(1, run_.depth * onward);
    for (int32_t i = run_.first; i < run_.end; ++i) {
      ys_.push_back(ys_.back() + table_.row(i).size * onward);
    }
  }

  // The corner at which a row and a column of the run start.
  DvGePoint3d corner(int32_t row, int32_t column) const {
    // Each list has one entry more than there are bands, so run_.end and the number of columns are
    // valid here and give the far edge. xs_ counts from column 0, but ys_ from the run's first
    // row.
    return {xs_[column], ys_[row - run_.first]};
  }

  // A merged range is one cell, cut off where the run ends.
  void forEachCell(auto action) {
    for (int32_t row = run_.first; row < run_.end; ++row) {
      for (int32_t column = 0; column < table_.numColumns(); ++column) {
        const DvCellRange range = look_.rangeOf({row, column});
        // A range is handled once per run, at its first row there. For rows 2 to 5 in a run that
        // starts at 4 that is row 4, yet the action gets the address of row 2, whose contents and
        // formats stand for the range.
        if (row != std::max(range.topRow, run_.first) || column != range.leftColumn) continue;
        DvDbExtents extents;
        // The extents put the two corners in order, as ys_ can run down or up.
        extents.addPoint(corner(row, column));
        extents.addPoint(corner(std::min(range.bottomRow + 1, run_.end), range.rightColumn + 1));
        action(DvCellAddress{range.topRow, column}, BoxOf(extents));
      }
    }
  }

  void drawBackground(DvCellAddress cell, const Box& box) {
    const std::optional<DvCmColor> color = look_.inherited(cell, &DvCellFormat::background);
    if (!color || color->isNone()) return;
    const auto at = [&](double across, double up) {
      return placement_ * DvGePoint3d{box.left + across * box.width, box.bottom + up * box.height};
    };
    const DvGePoint3dArray loop = {at(0, 0), at(1, 0), at(1, 1), at(0, 1)};
    draw_.setColor(*color);
    draw_.fill({&loop, 1});
  }

  Box insideMargins(DvCellAddress cell, const Box& box) const {
    const auto margin = [&](double DvCellFormat::*edge, double ofTable) {
      return look_.inherited(cell, edge).value_or(ofTable);
    };
    const double left = margin(&DvCellFormat::marginLeft, format_.horzCellMargin);
    const double right = margin(&DvCellFormat::marginRight, format_.horzCellMargin);
    const double top = margin(&DvCellFormat::marginTop, format_.vertCellMargin);
    const double bottom = margin(&DvCellFormat::marginBottom, format_.vertCellMargin);
    // In a cell smaller than its margins the width or height is negative. BlockItem then does not
    // fit the block to the room, and the contents run over the margins.
    return {box.left + left, box.bottom + bottom, box.width - left - right,
            box.height - top - bottom};
  }

  std::vector<Item> itemsOf(DvCellAddress cell, const Box& room) const {
    std::vector<Item> items;
    for (const DvCellContent& content : table_.cell(cell.row, cell.column).contents) {
      DvContentFormat format = look_.contentFormat(cell, content);
      if (const auto* block = std::get_if<DvCellBlock>(&content.data)) {
        items.push_back(BlockItem(block->record, std::move(format), room, draw_));
      } else if (CString text = content.text(format.format); !text.IsEmpty()) {
        items.push_back(TextItem(std::move(text), std::move(format)));
      }
    }
    return items;
  }

  // The contents form a line or a stack, which is aligned as the first of them says.
  void drawContents(DvCellAddress cell, const Box& box) {
    if (table_.cell(cell.row, cell.column).contents.empty()) return;
    const Box room = insideMargins(cell, box);
    const std::vector<Item> items = itemsOf(cell, room);
    if (items.empty()) return;
    const bool stacked =
        look_.inherited(cell, &DvCellFormat::contentLayout) == DvCellFormat::kStackedVertical;
    const auto [toLeft, above] = SharesOf(items.front().format.alignment);
    const double gap = kContentGap * items.front().format.textHeight;
    // Starting at minus one gap leaves gaps just between the items. Texts 3 and 2 wide with a gap
    // of 0.5 make 5.5, so in a room 10 wide, aligned right, the first starts at 4.5.
    double length = -gap;
    for (const Item& item : items) length += (stacked ? item.box.height : item.box.width) + gap;

    double along = stacked ? (room.height - length) * above : (room.width - length) * toLeft;
    for (const Item& item : items) {
      const double x = stacked ? (room.width - item.box.width) * toLeft : along;
      const double down = stacked ? along : (room.height - item.box.height) * above;
      const double y = room.height - down - item.box.height;
      // It is the box that gets placed, so its offset from the item's origin is taken off: where
      // the box's left is -1, the origin moves 1 to the right.
      drawItem(item, {room.left + x - item.box.left, room.bottom + y - item.box.bottom});
      along += (stacked ? item.box.height : item.box.width) + gap;
    }
  }

  void drawItem(const Item& item, const DvGePoint3d& origin) {
    if (item.block) {
      draw_.part(*item.block, placement_ * DvGeMatrix3d::translation(origin.asVector()));
      return;
    }
    draw_.setColor(item.format.color);
    // A text is given no matrix, so its height and rotation take over the length and angle of the
    // X axis: with a length of 2, a height of 0.2 becomes 0.4.
    draw_.text({.position = placement_ * origin,
                .height = item.format.textHeight * placement_.xAxis.length(),
                .rotation = item.format.rotation + placement_.xAxis.angle(),
                .text = item.text});
  }

  void drawGrid() {
    const int32_t columns = table_.numColumns();
    const auto cellAt = [&](int32_t row, int32_t column) {
      // A row outside the run counts as no cell even if the table has it, so the first and last
      // lines of a run are looked up as outer edges.
      const bool inside = row >= run_.first && row < run_.end && column >= 0 && column < columns;
      return inside ? std::optional(DvCellAddress{row, column}) : std::nullopt;
    };
    for (int32_t row = run_.first; row <= run_.end; ++row) {
      drawRule(
          0, columns, [&](int32_t column) { return corner(row, column); },
          [&](int32_t column) {
            return look_.gridLine(DvTableLook::kHorizontal, cellAt(row - 1, column),
                                  cellAt(row, column));
          });
    }
    for (int32_t column = 0; column <= columns; ++column) {
      drawRule(
          run_.first, run_.end, [&](int32_t row) { return corner(row, column); },
          [&](int32_t row) {
            return look_.gridLine(DvTableLook::kVertical, cellAt(row, column - 1),
                                  cellAt(row, column));
          });
    }
  }

  // A line right across the run. Stretches that look alike are joined, so dashes run on.
  void drawRule(int32_t first, int32_t end, auto startOf, auto lineOf) {
    int32_t from = first;
    DvGridProperty line = lineOf(first);
    // For the looks A, A, B from 0, the line in A is drawn from 0 to 2 when B turns up, and the
    // last stretch is left to the call after the loop.
    for (int32_t next = first + 1; next < end; ++next) {
      DvGridProperty following = lineOf(next);
      if (following == line) continue;
      drawLine(std::exchange(line, std::move(following)), startOf(from), startOf(next));
      from = next;
    }
    drawLine(line, startOf(from), startOf(end));
  }

  void drawLine(const DvGridProperty& look, const DvGePoint3d& from, const DvGePoint3d& to) {
    if (look.visibility != DvGridProperty::kVisible) return;
    const auto stroke = [&](double offset) {
      const DvGeVector3d aside = (to - from).normal().rotatedBy(kPi / 2) * offset;
      DvDbLine line(from + aside, to + aside);
      line.setColor(look.color);
      line.setLinetype(look.linetype.isNull() ? entity_.linetypeId() : look.linetype);
      line.setLinetypeScale(entity_.linetypeScale());
      line.setLineWeight(look.lineWeight);
      draw_.part(line, placement_);
    };
    if (look.lineStyle != DvGridProperty::kDouble) return stroke(0);
    stroke(look.doubleLineSpacing / 2);
    stroke(-look.doubleLineSpacing / 2);
  }

  const DvDbTable& entity_;
  // Members are initialised in the order of their declaration, so table_ must come after entity_,
  // and look_ and format_ after table_.
  const DvDbTableContent& table_ = entity_.content();
  const DvTableLook look_{table_};
  const DvTableFormat format_ = table_.tableFormat();
  const DvGeMatrix3d placement_;
  DvGiWorldDraw& draw_;
  DvRowRun run_{};
  std::vector<double> xs_;
  std::vector<double> ys_;
};

}  // namespace

void DrawTable(const DvDbTable& table, const DvGeMatrix3d& placement, DvGiWorldDraw& draw) {
  if (table.content().numRows() == 0) return;
  TableDrawer drawer(table, placement, draw);
  for (const DvRowRun& run : LayOutRows(table.content(), table.breakSettings()))
    drawer.drawRun(run);
}
