// One cell style of a captured table style. Its XML, the cell format, is also how the oldest table
// tools describe a single cell. It is never a property of a tool and has no value.
#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "host/db/table/table_content.h"
#include "src/styles/grid_line_xml.h"
#include "src/styles/prop_text_style.h"

class CPropTableCell : public CProp {
 public:
  CPropTableCell() : CProp(PROPTYPE_NONE) {}

  void ResetToDefault() override;
  // Both work on the cell-format element itself.
  bool ReadXml(IXMLDOMNode* element) override;
  bool WriteXml(IXMLDOMNode* element) const override;

  bool CaptureFromTableStyle(const DvDbTableStyle& style, std::wstring_view name);
  // Creates the cell style, and its text style in the drawing. A grid line whose linetype is not
  // in the map gets none.
  bool ApplyToTableStyle(DvDbTableStyle& style, DvDbDatabase& database, std::wstring_view name,
                         const CStyleIdMap& linetypes);

 private:
  void ClearGridLineSettings();

  DvCellFormat format_;  // without the text style, the rotation and the grid lines
  std::optional<bool> backgroundIsNone_;
  std::optional<int32_t> quarterTurns_;  // kept from XML, but no part of a table style
  std::optional<CPropTextStyle> textStyle_;
  std::map<GridLineType, CGridLineSetting> gridLines_;
};

// Gives a cell the format that the element describes; a cell outside the table is skipped.
void ApplyCellFormatXml(IXMLDOMNode* element, DvDbTableContent& table, DvDbDatabase& database,
                        int32_t row, int32_t column);
