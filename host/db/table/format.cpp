#include "host/db/table/format.h"

#include <algorithm>

bool DvCellFormat::isEmpty() const {
  return mask == 0 && content.mask == 0 && std::ranges::none_of(gridLines, &DvGridProperty::mask);
}

void DvCellFormat::overlay(const DvCellFormat& other) {
  DvOverrides::overlay(other);
  content.overlay(other.content);
  for (const GridLineType type : kGridLineTypes) gridLine(type).overlay(other.gridLine(type));
}

void DvCellFormat::visitFields(DvDbFieldVisitor& visit) {
  constexpr std::wstring_view kNames[] = {L"Top",  L"HorzInside", L"Bottom",
                                          L"Left", L"VertInside", L"Right"};
  DvOverrides::visitFields(visit);
  content.visitFields(visit);
  for (size_t i = 0; i < gridLines.size(); ++i) {
    if (visit.isPresent(kNames[i], gridLines[i].mask != 0)) visit(kNames[i], gridLines[i]);
  }
}
