// The items of a table's XML that its writer and its readers treat alike.
#pragma once

#include <optional>
#include <string_view>

#include "host/db/table/table_content.h"
#include "src/styles/table_format_xml.h"

// A row or column keeps its size when the stored one is missing or is no length.
inline void SetBandSize(DvTableBand& band, std::optional<double> size) {
  if (size && *size >= 0) band.size = *size;
}

// Without the grid lines.
void CellFormatItems(auto&& xml) {
  xml.Color(L"BackgroundColor", &DvCellFormat::background);
  xml.Attribute(L"MarginLeft", &DvCellFormat::marginLeft);
  xml.Attribute(L"MarginTop", &DvCellFormat::marginTop);
  xml.Attribute(L"MarginRight", &DvCellFormat::marginRight);
  xml.Attribute(L"MarginBottom", &DvCellFormat::marginBottom);
  xml.Attribute(L"ContentLayout", &DvCellFormat::contentLayout);
}

// Without the text style.
void ContentFormatItems(auto&& xml) {
  DataTypeItems(xml);
  xml.Attribute(L"Format", &DvContentFormat::format);
  xml.Attribute(L"Rotation", &DvContentFormat::rotation);
  xml.Attribute(L"Scale", &DvContentFormat::scale);
  xml.Attribute(L"alignment", &DvContentFormat::alignment);
  xml.Color(L"ContentColor", &DvContentFormat::color);
  xml.Attribute(L"TextHeight", &DvContentFormat::textHeight);
  xml.Attribute(L"AutoScale", &DvContentFormat::autoScale);
}

inline constexpr struct {
  std::wstring_view name;
  int32_t DvCellRange::*bound;
} kCellRangeAttributes[] = {{L"Left", &DvCellRange::leftColumn},
                            {L"Top", &DvCellRange::topRow},
                            {L"Right", &DvCellRange::rightColumn},
                            {L"Bottom", &DvCellRange::bottomRow}};
