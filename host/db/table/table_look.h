// What each cell and each grid line of a table looks like, once everything is inherited: a content
// from its cell, a cell from its row, then from its column, then from its cell style.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/db/table/table_content.h"

struct DvCellAddress {
  int32_t row;
  int32_t column;

  bool operator==(const DvCellAddress&) const = default;
};

class DvTableLook {
 public:
  explicit DvTableLook(const DvDbTableContent& table);

  // The merged range that a cell is in, else the cell alone.
  DvCellRange rangeOf(DvCellAddress cell) const;

  // The field as the nearest format sets it; nothing when none does.
  template <class Value>
  std::optional<Value> inherited(DvCellAddress cell, Value DvCellFormat::*member) const {
    for (const DvCellFormat* format : formatsOf(cell)) {
      if (format->has(member)) return format->*member;
    }
    return std::nullopt;
  }

  DvContentFormat contentFormat(DvCellAddress cell, const DvCellContent& content) const;

  // The line between two neighbours, of which the first is above or to the left. At the border of
  // a part one of them is missing. Inside a merged range the line is invisible.
  enum Orientation { kHorizontal, kVertical };
  DvGridProperty gridLine(Orientation orientation, std::optional<DvCellAddress> before,
                          std::optional<DvCellAddress> after) const;

 private:
  enum Level { kCell, kRow, kColumn, kStyle, kLevelCount };
  using Formats = std::array<const DvCellFormat*, kLevelCount>;

  struct Facts {
    const DvCellFormat* style = nullptr;
    const DvCellRange* merged = nullptr;
  };

  size_t indexOf(DvCellAddress cell) const {
    return size_t(cell.row) * table_.numColumns() + cell.column;
  }
  DvCellAddress firstOfRange(DvCellAddress cell) const;
  Formats formatsOf(DvCellAddress cell) const;

  const DvDbTableContent& table_;
  const std::vector<DvCellRange> merged_;
  std::vector<Facts> facts_;
};
