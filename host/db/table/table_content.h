// The rows, columns and cells of a table, with their styles and formats. A table entity has one;
// on its own it is a template from which tables are made.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/db/table/cell.h"
#include "host/db/table/table_style.h"

// Both ends belong to the range.
struct DvCellRange {
  int32_t topRow = 0;
  int32_t leftColumn = 0;
  int32_t bottomRow = 0;
  int32_t rightColumn = 0;

  bool operator==(const DvCellRange&) const = default;
};

// A row or a column.
struct DvTableBand {
  CString name;   // only a column has one
  CString style;  // empty leaves it to the position
  double size;    // the height of a row, the width of a column
  DvSparseFormat<DvCellFormat> format;
};

class DvDbTableContent {
 public:
  // As a row it addresses a column, and as a column a row.
  static constexpr int32_t kWhole = -1;
  static constexpr int64_t kMaxCells = 1'000'000;
  // Of rows, and of columns. Either takes far more memory than an empty cell.
  static constexpr int32_t kMaxBands = 50'000;

  static bool isValidSize(int32_t rows, int32_t columns) {
    return rows >= 1 && columns >= 1 && rows <= kMaxBands && columns <= kMaxBands &&
           int64_t{rows} * columns <= kMaxCells;
  }

  DvDbObjectId tableStyleId() const { return style_; }
  void setTableStyleId(DvDbObjectId style) { style_ = style; }
  // The standard style's settings, when there is no table style.
  const DvDbTableStyle& tableStyle() const;

  // The table style's, with what the table sets for itself.
  DvTableFormat tableFormat() const;
  DvTableFormat& editTableFormat() { return format_; }

  int32_t numRows() const { return static_cast<int32_t>(rows_.size()); }
  int32_t numColumns() const { return static_cast<int32_t>(columns_.size()); }
  // Appends or deletes at the end. New rows and columns are as large as the last.
  ErrorStatus setSize(int32_t rows, int32_t columns);
  bool contains(int32_t row, int32_t column) const {
    return row >= 0 && row < numRows() && column >= 0 && column < numColumns();
  }

  double width() const;
  double heightOfRows(int32_t first, int32_t end) const;

  // What these address must be inside the table.
  const DvTableBand& row(int32_t index) const { return rows_.at(index); }
  DvTableBand& editRow(int32_t index) { return rows_.at(index); }
  const DvTableBand& column(int32_t index) const { return columns_.at(index); }
  DvTableBand& editColumn(int32_t index) { return columns_.at(index); }
  const DvCell& cell(int32_t row, int32_t column) const;
  DvCell& editCell(int32_t row, int32_t column);
  // What a cell, or with kWhole a row or a column, sets for itself.
  const DvCellFormat& format(int32_t row, int32_t column) const;
  DvCellFormat& editFormat(int32_t row, int32_t column);
  // Adds to that what `format` sets. Its content format goes to one content, when one is named.
  void overrideFormat(int32_t row, int32_t column, DvCellFormat format,
                      std::optional<size_t> content = std::nullopt);

  // The cell style in force. For a cell that is its own, else that of its row unless that is the
  // data style, else that of its column.
  std::wstring_view rowStyle(int32_t row) const;
  std::wstring_view cellStyle(int32_t row, int32_t column) const;
  // Whether the row is a title or a header.
  bool isLabelRow(int32_t row) const;

  // Refuses a range that is not inside the table.
  ErrorStatus mergeCells(const DvCellRange& range);
  // In the order of their top left cells. A range is cut where it would run into an earlier one.
  std::vector<DvCellRange> mergedRanges() const;

  // Whether the cell is the top left one of a range of cells that share a data link.
  bool startsLinkedRange(int32_t row, int32_t column) const;

  // Calls `action` with each cell that may hold something, and its row and column.
  void forEachUsedCell(auto action) {
    for (int32_t row = 0; row < numRows(); ++row) {
      int32_t column = 0;
      for (DvCell& cell : rows_[row].cells) action(cell, row, column++);
    }
  }

  void visitFields(DvDbFieldVisitor& visit);
  bool hasSoundFields() const;

 private:
  struct Column : DvTableBand {
    Column() : DvTableBand{.size = 2.5} {}
    void visitFields(DvDbFieldVisitor& visit);
  };

  struct Row : DvTableBand {
    Row() : DvTableBand{.size = 0.4} {}
    void visitFields(DvDbFieldVisitor& visit);

    std::vector<DvCell> cells;  // those beyond the last one here are empty
  };

  DvDbObjectId style_;
  DvTableFormat format_;
  std::vector<Column> columns_;
  std::vector<Row> rows_;
};

using DvDbTableTemplate = DvDbTableContent;
