// A table cell and the things in it.
#pragma once

#include <variant>
#include <vector>

#include "host/db/table/format.h"

// Fields and formulas are kept as they were written. The host evaluates neither.
struct DvCellField {
  CString code;

  bool operator==(const DvCellField&) const = default;
};

struct DvCellFormula {
  CString text;

  bool operator==(const DvCellFormula&) const = default;
};

struct DvCellBlock {
  DvDbObjectId record;

  bool operator==(const DvCellBlock&) const = default;
};

// One of the things in a cell. A content that holds nothing keeps a format for what may come.
struct DvCellContent {
  using Data = std::variant<DvValue, DvCellField, DvCellFormula, DvCellBlock>;

  Data data;
  DvContentFormat format;

  bool holdsNothing() const { return data == Data(); }
  // Empty for a block.
  CString text(std::wstring_view numberFormat = {}) const;

  void visitFields(DvDbFieldVisitor& visit);
  bool operator==(const DvCellContent&) const = default;
};

struct DvCell {
  CString style;  // empty leaves it to the row and the column
  DvSparseFormat<DvCellFormat> format;
  std::vector<DvCellContent> contents;
  DvDbObjectId dataLink;
  // Above 1 in the top left cell of a merged range.
  int32_t rowSpan = 1;
  int32_t columnSpan = 1;

  // Adds empty contents up to that one.
  DvCellContent& editContent(size_t index);

  void visitFields(DvDbFieldVisitor& visit);
};
