// The table entity: a table's content at a place in the drawing, perhaps broken into parts.
#pragma once

#include <cstdint>

#include "host/db/entity.h"
#include "host/db/table/table_content.h"

// What a new table leaves out of its template. Formats always arrive.
enum TableCopyOption : uint32_t {
  kTableCopySkipFields = 0x08,
  kTableCopySkipFormulas = 0x10,
  kTableCopySkipBlocks = 0x20,
  kTableCopySkipDataLinks = 0x40,
  kTableCopySkipLabelCells = 0x80,  // the values of title and header cells
  kTableCopySkipDataCells = 0x100,  // the values of the other cells
  kTableCopySkipCellStyles = 0x400,
};

struct DvTableBreak {
  // Where each further part goes. A vertical one goes on in the direction of the rows.
  enum Direction : int32_t { kRight = 1, kVertical = 2, kLeft = 4 };

  bool enabled = false;
  Direction flowDirection = kRight;
  bool repeatTopLabels = false;
  bool repeatBottomLabels = false;
  double height = 0;  // of a part; zero leaves the table whole
  double spacing = 0.1;

  void visitFields(DvDbFieldVisitor& visit);
  bool operator==(const DvTableBreak&) const = default;
};

class DvDbTable : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbTable() = default;
  DvDbTable(DvDbTableTemplate source, uint32_t copyOptions);

  const DvDbTableContent& content() const { return content_; }
  DvDbTableContent& editContent() { return edit(content_); }
  const DvTableBreak& breakSettings() const { return break_; }
  DvTableBreak& editBreakSettings() { return edit(break_); }

  // Of the table unbroken.
  double width() const { return content_.width(); }
  double height() const { return content_.heightOfRows(0, content_.numRows()); }
  // The columns, or the rows, keep their proportions, but none is made too small for its margins
  // and one line of text.
  void setWidth(double width);
  void setHeight(double height);

  // In a template each row names its cell style, and each content has the format that it inherited
  // from its cell, row and column. An empty cell that has such a format, or a data link, gets an
  // empty content.
  DvDbTableTemplate createTemplate() const;

  // No source can be reached, so a linked cell that has no value yet shows that it is waiting.
  void updateDataLink();

  void completeFor(const DvDbDatabase& database) override;
  bool hasSoundFields() const override { return content_.hasSoundFields(); }

 private:
  DvGePoint3d position_;          // the left corner where the first row starts
  DvGeVector3d direction_{1, 0};  // along the rows; its length is the table's scale
  DvDbTableContent content_;
  DvTableBreak break_;
};
