/*
 * Turns a table template into XML below an element that the caller supplies. WriteTable first
 * gathers the text styles and linetypes in use and writes them as lists, then goes through the
 * columns, the rows with their cells, and the merged ranges. The helpers hand table data down and
 * add children to the node they are given; nothing is kept between calls, so the order of the
 * calls decides the order of the elements. Rows, columns and cells carry no number: their position
 * among their siblings is their number.
 */
#include <unordered_set>

#include "host/db/block_record.h"
#include "host/db/table/data_link.h"
#include "src/styles/grid_line_xml.h"
#include "src/styles/prop_linetype.h"
#include "src/styles/prop_text_style.h"
#include "src/tools/table/table_filer.h"
#include "src/tools/table/template_items.h"

namespace {

using DvUt::AddChildNode;
using DvUt::AddChildNodeValue;
using DvUt::SetAttributeValue;

// Stands in for a row or column number: (row, kWhole) asks for the format of a whole row, (kWhole,
// column) for that of a whole column.
constexpr int32_t kWhole = DvDbTableContent::kWhole;

// Each id once, in the order in which they were met.
class IdList {
 public:
  void Add(DvDbObjectId id) {
    // The second member of insert's result is true only when the id is new, so adding A, null, B,
    // A leaves A, B. The set finds repeats, the array keeps the order.
    if (!id.isNull() && seen_.insert(id).second) ids_.push_back(id);
  }
  const DvDbObjectIdArray& Ids() const { return ids_; }

 private:
  DvDbObjectIdArray ids_;
  std::unordered_set<DvDbObjectId> seen_;
};

struct StyleIds {
  IdList textStyles;
  IdList linetypes;
};

// Linetypes are gathered at three levels, since rows, columns and cells each have a format with
// grid lines of its own. Text styles come from the cell contents alone. Within a level a style may
// turn up many times; IdList drops the repeats.
StyleIds CollectStyleIds(const DvDbTableTemplate& table) {
  StyleIds used;
  const auto addLinetypes = [&](int32_t row, int32_t column) {
    for (const DvGridProperty& line : table.format(row, column).gridLines) {
      used.linetypes.Add(line.linetype);
    }
  };
  for (int32_t row = 0; row < table.numRows(); ++row) addLinetypes(row, kWhole);
  for (int32_t column = 0; column < table.numColumns(); ++column) addLinetypes(kWhole, column);
  for (int32_t row = 0; row < table.numRows(); ++row) {
    for (int32_t column = 0; column < table.numColumns(); ++column) {
      for (const DvCellContent& content : table.cell(row, column).contents) {
        used.textStyles.Add(content.format.textStyle);
      }
      addLinetypes(row, column);
    }
  }
  return used;
}

// Each item is the captured style's own element.
template <class Style>
void WriteStyles(IXMLDOMNode* parent, std::wstring_view listName, std::wstring_view itemName,
                 const IdList& styles) {
  // With no ids there is not even an empty list element.
  if (styles.Ids().empty()) return;
  const XmlNode list = AddChildNode(parent, listName);
  for (const DvDbObjectId id : styles.Ids()) {
    Style style;
    style.SetNodeName(L"");
    // The item's element is made only after the capture has worked, so a style that can't be
    // captured leaves no empty item behind.
    if (style.CaptureFromObjectId(id)) style.WriteXml(AddChildNode(list, itemName));
  }
}

void WriteFormat(const DvCellFormat& format, IXMLDOMNode* parent) {
  const XmlNode element = AddChildNode(parent, L"Format");
  CellFormatItems(CFormatWriter(element, format));
  for (const auto& [type, name] : kGridLineElements) {
    const DvGridProperty& line = format.gridLine(type);
    // A side whose mask is 0 gets no element, so a format with only its top line set writes one
    // grid line.
    if (line.mask != 0) WriteGridPropertyXml(AddChildNode(element, name), line);
  }
}

void WriteContentFormat(const DvContentFormat& format, IXMLDOMNode* element) {
  ContentFormatItems(CFormatWriter(element, format));
  // The style goes out by name, as an object id means something only within its own database. If
  // the record can't be opened, the name is left out and the rest of the format stays.
  if (const auto style = OpenForRead<DvDbTextStyleTableRecord>(format.textStyle)) {
    AddChildNodeValue(element, L"TextstyleName", style->name());
  }
}

void WritePoint(const DvValue& value, IXMLDOMNode* element) {
  const DvGePoint3d& point = value.get<DvGePoint3d>();
  AddChildNodeValue(element, L"X", point.x);
  AddChildNodeValue(element, L"Y", point.y);
  // Both kinds of point are held as a DvGePoint3d, and the data type decides about Z: (1, 2, 0) as
  // kPoint gives X and Y only, as k3dPoint it also gives Z 0.
  if (value.dataType() == DvValue::k3dPoint) AddChildNodeValue(element, L"Z", point.z);
}

void WriteValue(const DvValue& value, IXMLDOMNode* parent) {
  if (!value.isValid()) return;
  const XmlNode element = AddChildNode(parent, L"value");
  // The child's name records the type, which the number alone would not: an integer 5 becomes
  // Long, a double 5 becomes Real.
  switch (value.dataType()) {
    case DvValue::kLong:
      AddChildNodeValue(element, L"Long", value.get<int32_t>());
      break;
    case DvValue::kDouble:
      AddChildNodeValue(element, L"Real", value.get<double>());
      break;
    case DvValue::kString:
      AddChildNodeValue(element, L"Text", value.text());
      break;
    case DvValue::kDate:
      AddChildNodeValue(element, L"Date", static_cast<double>(value.get<int64_t>()));
      break;
    case DvValue::kPoint:
    case DvValue::k3dPoint:
      WritePoint(value, AddChildNode(element, L"Point"));
      break;
    default:
      // Any other type is kept as its text.
      AddChildNodeValue(element, L"General", value.text());
  }
}

bool WriteDataLink(DvDbObjectId id, IXMLDOMNode* parent) {
  const auto link = OpenForRead<DvDbDataLink>(id);
  if (!link) return false;
  const CString name = link->name();
  const DvDataLinkSettings& settings = link->settings();
  // Tested before the element is made, so that a false result leaves nothing in the XML. Name,
  // adapter and connection string are all required.
  if (name.IsEmpty() || settings.dataAdapterId.IsEmpty() || settings.connectionString.IsEmpty()) {
    return false;
  }
  const XmlNode element = AddChildNode(parent, L"DataLink");
  SetAttributeValue(element, L"Name", name);
  SetAttributeValue(element, L"AdapterId", settings.dataAdapterId);
  SetAttributeValue(element, L"ConnectionString", settings.connectionString);
  SetAttributeValue(element, L"UpdateOptions", settings.updateOption);
  SetAttributeValue(element, L"Description", settings.description);
  if (!settings.toolTip.IsEmpty()) SetAttributeValue(element, L"ToolTip", settings.toolTip);
  return true;
}

// Only the first cell of a linked range is written: the link stands for the others.
void WriteContent(const DvDbTableTemplate& table, int32_t row, int32_t column,
                  const DvCellContent::Data& data, IXMLDOMNode* element) {
  if (const auto* field = std::get_if<DvCellField>(&data)) {
    AddChildNodeValue(element, L"Field", field->code);
    return;
  }
  if (const auto* block = std::get_if<DvCellBlock>(&data)) {
    const auto record = OpenForRead<DvDbBlockTableRecord>(block->record);
    if (record) AddChildNodeValue(element, L"Block", record->name());
    return;
  }
  const auto* formula = std::get_if<DvCellFormula>(&data);
  // The link is looked at before the formula, so a linked cell that gets here never writes a
  // Formula. For a link over 2 x 3 cells the first cell writes the DataLink and then its own
  // value; the other five leave their Content element empty.
  if (const DvDbObjectId link = table.cell(row, column).dataLink; !link.isNull()) {
    if (!table.startsLinkedRange(row, column) || !WriteDataLink(link, element)) return;
  } else if (formula && !formula->text.IsEmpty()) {
    AddChildNodeValue(element, L"Formula", formula->text);
  }
  // What is neither field, block nor formula has to be a DvValue, since std::get throws for
  // another alternative. A new kind of content needs its own branch above.
  if (!formula) WriteValue(std::get<DvValue>(data), element);
}

void WriteCell(const DvDbTableTemplate& table, int32_t row, int32_t column, IXMLDOMNode* element) {
  const DvCell& cell = table.cell(row, column);
  SetAttributeValue(element, L"CellStyle", cell.style);
  WriteFormat(cell.format.get(), element);
  const XmlNode formats = AddChildNode(element, L"ContentFormats");
  const XmlNode contents = AddChildNode(element, L"Contents");
  // The nth ContentFormat belongs to the nth Content, so each pass adds one to both lists, even
  // when WriteContent has nothing to put in: two contents, the second without a valid value, still
  // give two of each.
  for (const DvCellContent& content : cell.contents) {
    WriteContent(table, row, column, content.data, AddChildNode(contents, L"Content"));
    WriteContentFormat(content.format, AddChildNode(formats, L"ContentFormat"));
  }
}

// Shared by rows and columns, which differ here only in what the size is called: Height or Width.
void WriteBand(const DvTableBand& band, std::wstring_view sizeName, IXMLDOMNode* element) {
  SetAttributeValue(element, L"CellStyle", band.style);
  SetAttributeValue(element, sizeName, band.size);
  WriteFormat(band.format.get(), element);
}

void WriteColumn(const DvTableBand& column, IXMLDOMNode* element) {
  SetAttributeValue(element, L"Name", column.name);
  WriteBand(column, L"Width", element);
}

void WriteRow(const DvDbTableTemplate& table, int32_t row, IXMLDOMNode* element) {
  WriteBand(table.row(row), L"Height", element);
  const XmlNode cells = AddChildNode(element, L"Cells");
  for (int32_t column = 0; column < table.numColumns(); ++column) {
    WriteCell(table, row, column, AddChildNode(cells, L"Cell"));
  }
}

void WriteMergedCell(const DvCellRange& range, IXMLDOMNode* element) {
  const XmlNode bounds = AddChildNode(element, L"CellRange");
  // Each bound is read through its member pointer, so a merge of columns 1 to 2 in row 0 gives
  // Left 1, Top 0, Right 2, Bottom 0.
  for (const auto& [name, bound] : kCellRangeAttributes) {
    SetAttributeValue(bounds, name, range.*bound);
  }
}

}  // namespace

bool CTableFiler::WriteTable(const DvDbTableTemplate& table, IXMLDOMNode* element) {
  // The one case that returns false. A table style that can't be opened only costs its attribute.
  if (!element) return false;
  SetAttributeValue(element, L"NumRows", table.numRows());
  SetAttributeValue(element, L"NumColumns", table.numColumns());
  if (const auto style = OpenForRead<DvDbTableStyle>(table.tableStyleId())) {
    SetAttributeValue(element, L"Tablestyle", style->name());
  }

  const StyleIds used = CollectStyleIds(table);
  const XmlNode styles = AddChildNode(element, L"Styles");
  WriteStyles<CPropTextStyle>(styles, L"Textstyles", L"Textstyle", used.textStyles);
  WriteStyles<CPropLinetype>(styles, L"Linetypes", L"Linetype", used.linetypes);

  const XmlNode columns = AddChildNode(element, L"Columns");
  for (int32_t column = 0; column < table.numColumns(); ++column) {
    WriteColumn(table.column(column), AddChildNode(columns, L"Column"));
  }
  const XmlNode rows = AddChildNode(element, L"Rows");
  for (int32_t row = 0; row < table.numRows(); ++row) {
    WriteRow(table, row, AddChildNode(rows, L"Row"));
  }
  const XmlNode merged = AddChildNode(element, L"MergedCells");
  for (const DvCellRange& range : table.mergedRanges()) {
    WriteMergedCell(range, AddChildNode(merged, L"MergedCell"));
  }
  return true;
}
