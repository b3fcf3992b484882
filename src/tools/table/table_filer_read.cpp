/*
 * Rebuilds a table template from its XML. ReadTable sets the size and the table style, then makes
 * a TemplateReader, whose constructor first brings the listed text styles and linetypes into the
 * drawing so that formats can find them by name. Columns are read next, then rows with their
 * cells, and merges last. Throughout the read the reader keeps the style maps and the data links
 * it has made, so cells that name the same link share it.
 */
#include <cmath>
#include <map>

#include "host/db/table/data_link.h"
#include "src/manager/block_import.h"
#include "src/manager/tool_utils.h"
#include "src/styles/grid_line_xml.h"
#include "src/styles/prop_linetype.h"
#include "src/styles/prop_text_style.h"
#include "src/tools/table/table_filer.h"
#include "src/tools/table/template_items.h"

namespace {

using DvUt::GetChildNode;
using DvUt::GetChildNodes;

// Stands in for the index that does not apply: (kWhole, 2) addresses column 2 and (2, kWhole) row
// 2.
constexpr int32_t kWhole = DvDbTableContent::kWhole;

// Calls `action` with each child of that name and its position among all the children.
void ForEachPosition(const IXMLDOMNode* list, std::wstring_view name, auto action) {
  if (!list) return;
  int32_t position = 0;
  for (const XmlNode& child : list->Children()) {
    if (child->IsNamedNoCase(name)) action(child, position);
    // Children of other names count too: for Content, Other, Content the action gets the positions
    // 0 and 2.
    ++position;
  }
}

// Maps the listed styles to their ids in this drawing. One that cannot be read is left out, so a
// later lookup of its name has to cope with finding nothing.
template <class Style>
CStyleIdMap ReadStyles(DvDbDatabase& database, const IXMLDOMNode* list, std::wstring_view name) {
  CStyleIdMap ids;
  for (const XmlNode& element : GetChildNodes(list, name)) {
    Style style;
    style.SetNodeName(L"");
    if (style.ReadXml(element)) ids.Add(style, database);
  }
  return ids;
}

// A double outside the range of int64_t must not be cast, as the result is undefined. The limit is
// 2 to the power 63; a NaN fails the comparison too and gives an empty value. Fractions are cut
// off, so 12.9 becomes 12.
DvValue ReadDate(double time) {
  constexpr double kLimit = 0x1p63;
  return std::abs(time) < kLimit ? DvValue::fromDate(static_cast<int64_t>(time)) : DvValue();
}

// A number that no drawing can hold leaves its content without a value; a missing coordinate is 0.
DvValue ReadPoint(const IXMLDOMNode* element) {
  constexpr std::pair<std::wstring_view, double DvGePoint3d::*> kCoordinates[] = {
      {L"X", &DvGePoint3d::x}, {L"Y", &DvGePoint3d::y}, {L"Z", &DvGePoint3d::z}};
  DvGePoint3d point;
  for (const auto& [name, coordinate] : kCoordinates) {
    const bool given = GetChildNode(element, name);
    if (given && !DvTcGetXmlChild(element, name, point.*coordinate)) return {};
  }
  // The presence of Z decides the kind, not its value: X 1 and Y 2 go to fromPoint, and the same
  // with Z 0 to from3dPoint.
  return GetChildNode(element, L"Z") ? DvValue::from3dPoint(point) : DvValue::fromPoint(point);
}

// The first child that can be read wins, so Long goes before Real when both are there, and a Long
// that is no integer lets the search go on. A Point ends the search once it is present, even if
// its coordinates cannot be read. With no usable child the value is empty.
DvValue ReadValue(const IXMLDOMNode* element) {
  if (auto number = DvTcGetXmlChild<int32_t>(element, L"Long")) return DvValue::fromLong(*number);
  if (auto real = DvTcGetXmlChild<double>(element, L"Real")) return DvValue::fromDouble(*real);
  if (auto text = DvTcGetXmlChild<CString>(element, L"Text")) return DvValue::fromString(*text);
  if (auto text = DvTcGetXmlChild<CString>(element, L"General")) {
    return DvValue::fromGeneral(*text);
  }
  if (const XmlNode point = GetChildNode(element, L"Point")) return ReadPoint(point);
  if (auto time = DvTcGetXmlChild<double>(element, L"Date")) return ReadDate(*time);
  return {};
}

// Holds the state of one read. It keeps references to the drawing and the template, so both must
// outlive it, and the template must have its final size because rows and columns are addressed by
// index.
class TemplateReader {
 public:
  TemplateReader(DvDbDatabase& database, DvDbTableTemplate& table, const IXMLDOMNode* styles)
      : database_(database),
        table_(table),
        textStyles_(ReadStyles<CPropTextStyle>(database, GetChildNode(styles, L"Textstyles"),
                                               L"Textstyle")),
        linetypes_(
            ReadStyles<CPropLinetype>(database, GetChildNode(styles, L"Linetypes"), L"Linetype")) {}

  void ReadColumn(const IXMLDOMNode* element, int32_t column) {
    // Positions start at 0, so only the upper end needs a test: in a table of 3 columns, position
    // 3 is skipped.
    if (column >= table_.numColumns()) return;
    DvTableBand& band = table_.editColumn(column);
    DvTcGetXmlAttribute(element, L"Name", band.name);
    DvTcGetXmlAttribute(element, L"CellStyle", band.style);
    SetBandSize(band, DvTcGetXmlAttribute<double>(element, L"Width"));
    ReadFormat(GetChildNode(element, L"Format"), kWhole, column);
  }

  void ReadRow(const IXMLDOMNode* element, int32_t row) {
    if (row >= table_.numRows()) return;
    DvTableBand& band = table_.editRow(row);
    DvTcGetXmlAttribute(element, L"CellStyle", band.style);
    SetBandSize(band, DvTcGetXmlAttribute<double>(element, L"Height"));
    ReadFormat(GetChildNode(element, L"Format"), row, kWhole);
    int32_t column = 0;
    for (const XmlNode& cell : GetChildNodes(GetChildNode(element, L"Cells"), L"Cell")) {
      // Cells are numbered among the Cell elements alone, unlike rows and columns, whose positions
      // count all siblings. Cells beyond the last column are ignored.
      if (column < table_.numColumns()) ReadCell(cell, row, column++);
    }
  }

 private:
  // A content and its format stand at the same position of their lists, and are skipped together.
  void ReadCell(const IXMLDOMNode* element, int32_t row, int32_t column) {
    DvCell& cell = table_.editCell(row, column);
    DvTcGetXmlAttribute(element, L"CellStyle", cell.style);
    ReadFormat(GetChildNode(element, L"Format"), row, column);

    // Maps a position in the XML list to an index in cell.contents; the two part once a content is
    // skipped. If the second of three cannot be made, positions 0 and 2 get indexes 0 and 1, the
    // format at position 1 is dropped and the one at 2 goes to index 1. The contents must
    // therefore be read before their formats.
    std::map<int32_t, size_t> indexAt;
    ForEachPosition(GetChildNode(element, L"Contents"), L"Content",
                    [&](const IXMLDOMNode* content, int32_t position) {
                      std::optional<DvCellContent::Data> data = ReadContent(content, cell);
                      if (!data) return;
                      indexAt[position] = cell.contents.size();
                      cell.contents.push_back({std::move(*data)});
                    });
    ForEachPosition(GetChildNode(element, L"ContentFormats"), L"ContentFormat",
                    [&](IXMLDOMNode* format, int32_t position) {
                      if (!indexAt.contains(position)) return;
                      ReadFormat(format, row, column, indexAt[position]);
                    });
  }

  // Nothing for a content that cannot be made in this drawing.
  std::optional<DvCellContent::Data> ReadContent(const IXMLDOMNode* element, DvCell& cell) {
    // The kinds are tried in this order and the first one found decides. Returning nullopt drops
    // the content together with its format, whereas a value that cannot be read still makes a
    // content, an empty one.
    if (const auto code = DvTcGetXmlChild<CString>(element, L"Field")) {
      if (code->IsEmpty()) return std::nullopt;
      return DvCellField{*code};
    }
    if (const auto name = DvTcGetXmlChild<CString>(element, L"Block")) {
      const DvDbObjectId block = GetBlockTableRecordId(*name, database_);
      if (block.isNull()) return std::nullopt;
      return DvCellBlock{block};
    }
    if (const XmlNode link = GetChildNode(element, L"DataLink")) {
      const DvDbObjectId id = ReadDataLink(link);
      if (id.isNull()) return std::nullopt;
      // The link is kept on the cell, not on the content, so a second link in the same cell
      // replaces the first.
      cell.dataLink = id;
      return DvValue();  // the link supplies it
    }
    if (const auto text = DvTcGetXmlChild<CString>(element, L"Formula")) {
      return DvCellFormula{*text};
    }
    return ReadValue(GetChildNode(element, L"value"));
  }

  DvDbObjectId ReadDataLink(const IXMLDOMNode* element) {
    const CString name = element->Attribute(L"Name").value_or(L"");
    // A reference into the map, which adds a null id for a new name. Assigning to it at the end
    // records the link, so the next cell with that name gets the same id and no second link is
    // made.
    DvDbObjectId& id = dataLinks_[name];
    if (name.IsEmpty() || !id.isNull()) return id;
    DvDataLinkSettings settings;
    DvTcGetXmlAttribute(element, L"AdapterId", settings.dataAdapterId);
    DvTcGetXmlAttribute(element, L"ConnectionString", settings.connectionString);
    DvTcGetXmlAttribute(element, L"UpdateOptions", settings.updateOption);
    DvTcGetXmlAttribute(element, L"Description", settings.description);
    DvTcGetXmlAttribute(element, L"ToolTip", settings.toolTip);
    // Nothing is added without both texts. The entry stays null, so a later element of the same
    // name can still supply them.
    if (settings.dataAdapterId.IsEmpty() || settings.connectionString.IsEmpty()) return {};
    return id = AddDataLink(database_, name, std::move(settings)).id();
  }

  // Any item may stand in any format, though the writer keeps those of cells and contents apart.
  void ReadFormat(IXMLDOMNode* element, int32_t row, int32_t column,
                  std::optional<size_t> content = std::nullopt) {
    // Without a Format element no override is made.
    if (!element) return;
    DvCellFormat format;
    CellFormatItems(CFormatReader(element, format));
    for (const auto& [type, name] : kGridLineElements) {
      // The linetype map is passed along so that a line's linetype can be resolved to the one in
      // this drawing.
      const auto line = ReadGridPropertyXml(GetChildNode(element, name), &linetypes_);
      if (line) format.gridLine(type) = *line;
    }
    ContentFormatItems(CFormatReader(element, format.content));
    const DvDbObjectId textStyle =
        textStyles_.Find(DvTcGetXmlChild<CString>(element, L"TextstyleName").value_or(L""));
    // A name that is not in the map leaves the text style unset instead of overriding it with a
    // null id.
    if (!textStyle.isNull()) format.content.set(&DvContentFormat::textStyle, textStyle);
    // The overrides are gathered first and handed over in one call. With `content` they go to that
    // one content, otherwise to the row, column or cell.
    table_.overrideFormat(row, column, std::move(format), content);
  }

  DvDbDatabase& database_;
  DvDbTableTemplate& table_;
  const CStyleIdMap textStyles_;
  const CStyleIdMap linetypes_;
  // By name. A null id belongs to a name for which no link has been made yet.
  std::map<CString, DvDbObjectId> dataLinks_;
};

}  // namespace

bool CTableFiler::ReadTable(DvDbDatabase& database, DvDbTableTemplate& table,
                            IXMLDOMNode* element) {
  const auto rows = DvTcGetXmlAttribute<int32_t>(element, L"NumRows");
  const auto columns = DvTcGetXmlAttribute<int32_t>(element, L"NumColumns");
  // A missing count is read as 1 so that the rest can still be loaded, and the last line then
  // reports it. The size must be set before the reader runs, because it skips rows and columns
  // outside it.
  if (!element || table.setSize(rows.value_or(1), columns.value_or(1)) != eOk) return false;
  const DvDbObjectId style =
      FindTableStyle(database, element->Attribute(L"Tablestyle").value_or(L""));
  // If the style is not found, the template keeps the one it has.
  if (!style.isNull()) table.setTableStyleId(style);

  TemplateReader reader(database, table, GetChildNode(element, L"Styles"));
  ForEachPosition(GetChildNode(element, L"Columns"), L"Column",
                  std::bind_front(&TemplateReader::ReadColumn, &reader));
  ForEachPosition(GetChildNode(element, L"Rows"), L"Row",
                  std::bind_front(&TemplateReader::ReadRow, &reader));
  ReadMergedCells(table, element);
  return rows && columns;
}

// Serves both layouts: `parent` is the template element here and the table element in the legacy
// reader.
void CTableFiler::ReadMergedCells(DvDbTableTemplate& table, const IXMLDOMNode* parent) {
  for (const XmlNode& merged : GetChildNodes(GetChildNode(parent, L"MergedCells"), L"MergedCell")) {
    const XmlNode bounds = GetChildNode(merged, L"CellRange");
    DvCellRange range;
    bool complete = true;
    for (const auto& [name, bound] : kCellRangeAttributes) {
      complete &= DvTcGetXmlAttribute(bounds, name, range.*bound);
    }
    // A range needs all its bounds. With Left, Top and Right but no Bottom it is skipped, as the
    // missing bound would be whatever DvCellRange starts with.
    if (complete) table.mergeCells(range);
  }
}
