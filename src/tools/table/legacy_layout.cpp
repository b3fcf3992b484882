/*
 * Reads and copies the lists of a table that is stored without a template. Both jobs fetch their
 * items through List, which knows the name of a list and of its items. Reading sets the row and
 * column sizes, then the cell formats, then the merges.
 */
#include "src/tools/table/legacy_layout.h"

#include "host/util/xml_functions.h"
#include "src/manager/tool_utils.h"
#include "src/styles/prop_table_cell.h"
#include "src/tools/table/table_filer.h"
#include "src/tools/table/template_items.h"

namespace {

struct List {
  std::wstring_view name;
  std::wstring_view itemName;

  std::vector<XmlNode> ItemsIn(const IXMLDOMNode* table) const {
    return DvUt::GetChildNodes(DvUt::GetChildNode(table, name), itemName);
  }
};

constexpr List kRows = {L"Rows", L"Row"};
constexpr List kColumns = {L"Columns", L"Column"};
constexpr List kCells = {L"Cells", L"Cell"};
constexpr List kMergedCells = {L"MergedCells", L"MergedCell"};

}  // namespace

void ReadLegacyTable(DvDbDatabase& database, DvDbTableTemplate& table, const IXMLDOMNode* element) {
  const auto readSizes = [&](const List& list, std::wstring_view sizeName, int32_t count,
                             DvTableBand& (DvDbTableTemplate::*band)(int32_t)) {
    const std::vector<XmlNode> items = list.ItemsIn(element);
    // The smaller count ends the loop: of 5 items for 3 rows the last 2 are ignored, and with 3
    // items for 5 rows the last 2 rows keep their sizes.
    for (int32_t i = 0; i < count && i < std::ssize(items); ++i) {
      // A band without a size has none; one whose size is no number keeps its own.
      const bool sized = DvUt::GetChildNode(items[i], sizeName);
      SetBandSize((table.*band)(i), sized ? DvTcGetXmlChild<double>(items[i], sizeName) : 0.0);
    }
  };
  readSizes(kRows, L"Height", table.numRows(), &DvDbTableTemplate::editRow);
  readSizes(kColumns, L"Width", table.numColumns(), &DvDbTableTemplate::editColumn);
  for (const XmlNode& cell : kCells.ItemsIn(element)) {
    const auto row = DvTcGetXmlAttribute<int32_t>(cell, L"Row");
    const auto column = DvTcGetXmlAttribute<int32_t>(cell, L"Column");
    // A cell states its own position, so the items may stand in any order, but one without both
    // numbers has no place.
    if (row && column) ApplyCellFormatXml(cell, table, database, *row, *column);
  }
  CTableFiler::ReadMergedCells(table, element);
}

void CopyLegacyLists(const IXMLDOMNode* from, IXMLDOMNode* to) {
  for (const List& list : {kRows, kColumns, kCells, kMergedCells}) {
    const std::vector<XmlNode> items = list.ItemsIn(from);
    if (items.empty()) continue;
    const XmlNode copies = DvUt::AddNestedChildNode(to, list.name);
    // Cloned because appending a node that already has a parent would move it out of `from`.
    for (const XmlNode& item : items) copies->AppendChild(item->Clone());
  }
}
