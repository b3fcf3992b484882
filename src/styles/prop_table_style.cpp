/*
 * Keeps a copy of a table style and carries it between a tool's XML, a style object and a drawing.
 * Reading XML and capturing an object both clear the old copy and fill the same fields, which
 * writing XML and creating the style then draw on. A reserved name is kept without a copy.
 * Linetypes go into the drawing before the cell styles, because grid lines look up their
 * linetype's id by name.
 */
#include "src/styles/prop_table_style.h"

#include <algorithm>

#include "host/db/table/table.h"
#include "src/styles/table_format_xml.h"

namespace {

using DvUt::AddChildNode;
using DvUt::GetChildNode;
using DvUt::GetChildNodes;

constexpr std::wstring_view kTablestyleInfo = L"TablestyleInfo";
constexpr std::wstring_view kLinetypes = L"Styles/Linetypes";

// The older layout knows only three cell styles, by number.
ReservedString CellStyleOfRowType(int32_t rowType) {
  constexpr int32_t kTitleRow = 2;
  constexpr int32_t kHeaderRow = 4;
  if (rowType == kTitleRow) return ReservedString::kTitle;
  return rowType == kHeaderRow ? ReservedString::kHeader : ReservedString::kData;
}

// A setting that is missing or cannot be read keeps the default of a new table style.
void ReadSettings(const IXMLDOMNode* info, DvTableFormat& format) {
  // The reads below fill the fields directly, so the mask is set as a whole here and also covers
  // fields that keep a default.
  format.mask = DvTableFormat::kAll;
  DvTcGetXmlAttribute(info, L"isTitleSuppressed", format.isTitleSuppressed);
  DvTcGetXmlAttribute(info, L"isHeaderSuppressed", format.isHeaderSuppressed);
  DvTcGetXmlAttribute(info, L"flowDirection", format.flowDirection);
  DvTcGetXmlChild(info, L"HorzCellMargin", format.horzCellMargin);
  DvTcGetXmlChild(info, L"VertCellMargin", format.vertCellMargin);
}

}  // namespace

// The name is not copied either: CPropTableStyle keeps it in name_, and Create passes the value
// text when it posts the style.
void DvTcCopyTableStyleGeneral(DvDbTableStyle& target, const DvDbTableStyle& source) {
  target.setDescription(source.description());
  target.setBitFlags(source.bitFlags());
  target.editFormat() = source.format();
}

// The value text stays, since ReadCreateInfo still needs it after this call for the reserved test
// and as the fallback name.
void CPropTableStyle::ClearCreateInfo() {
  linetypes_.clear();
  cellStyles_.clear();
  general_.reset();
  name_.Empty();
}

bool CPropTableStyle::WriteCreateInfo(IXMLDOMNode* toolNode) const {
  if (!toolNode) return false;
  // Having no copy is no failure; nothing is added to the tool.
  if (!general_) return true;
  const XmlNode info = AddChildNode(AddCreateInfo(toolNode), kTablestyleInfo);
  const DvTableFormat& format = general_->format();
  DvUt::SetAttributeValue(info, L"isTitleSuppressed", format.isTitleSuppressed);
  DvUt::SetAttributeValue(info, L"isHeaderSuppressed", format.isHeaderSuppressed);
  DvUt::SetAttributeValue(info, L"flowDirection", format.flowDirection);
  if (!name_.IsEmpty()) DvUt::AddChildNodeValue(info, L"Name", name_);
  if (const CString& description = general_->description(); !description.IsEmpty()) {
    DvUt::AddChildNodeValue(info, L"Description", description);
  }
  DvUt::AddChildNodeValue(info, L"HorzCellMargin", format.horzCellMargin);
  DvUt::AddChildNodeValue(info, L"VertCellMargin", format.vertCellMargin);

  // A linetype's own element stands inside another of the same name.
  for (const auto& [name, linetype] : linetypes_) {
    linetype->WriteXml(AddChildNode(DvUt::AddNestedChildNode(info, kLinetypes), L"Linetype"));
  }
  // Written even when there are no cell styles, because ReadCreateInfo rejects a definition that
  // has neither this list nor RowTypes.
  const XmlNode list = AddChildNode(info, L"CellStyles");
  for (const auto& [name, cellStyle] : cellStyles_) {
    const XmlNode element = AddChildNode(list, L"CellStyle");
    DvUt::SetAttributeValue(element, L"CellName", name);
    cellStyle.WriteXml(element);
  }
  return true;
}

bool CPropTableStyle::ReadCreateInfo(IXMLDOMNode* toolNode) {
  ClearCreateInfo();
  if (!toolNode) return false;
  if (IsReserved()) return true;
  const XmlNode info = GetChildNode(FindCreateInfo(toolNode), kTablestyleInfo);
  if (!info) return false;

  const XmlNode rowTypes = GetChildNode(info, L"RowTypes");
  const XmlNode cellStyles = GetChildNode(info, L"CellStyles");
  if (!rowTypes && !cellStyles) {
    ResetToDefault();
    return false;
  }
  // Made only once one of the two lists is known to be there, so a failed read leaves no partial
  // copy behind.
  general_ = std::make_unique<DvDbTableStyle>();
  ReadSettings(info, general_->editFormat());
  name_ = DvTcGetXmlChild<CString>(info, L"Name").value_or(Text());
  general_->setDescription(DvTcGetXmlChild<CString>(info, L"Description").value_or(L""));
  ReadLinetypes(DvUt::GetNestedChildNode(info, kLinetypes));
  // The older layout wins when a definition has both lists.
  if (rowTypes) {
    ReadRowTypes(rowTypes);
  } else {
    ReadCellStyles(cellStyles);
  }
  return true;
}

void CPropTableStyle::ReadLinetypes(const IXMLDOMNode* list) {
  for (const XmlNode& element : GetChildNodes(list, L"Linetype")) {
    auto linetype = std::make_unique<CPropLinetype>();
    if (linetype->ReadXml(element)) KeepLinetype(std::move(linetype));
  }
}

// Takes ownership. The name is the key, so two grid lines with one linetype leave one entry, the
// later object replacing the earlier; a linetype without a name is dropped.
void CPropTableStyle::KeepLinetype(std::unique_ptr<CPropLinetype> linetype) {
  const CString name = linetype->Text();
  if (!name.IsEmpty()) linetypes_[name] = std::move(linetype);
}

// A cell style keeps what of it could be read.
void CPropTableStyle::ReadCellStyles(const IXMLDOMNode* list) {
  for (const XmlNode& element : GetChildNodes(list, L"CellStyle")) {
    if (const auto name = DvTcGetXmlAttribute<CString>(element, L"CellName"))
      cellStyles_[*name].ReadXml(element);
  }
}

// A row of no known type is passed over.
void CPropTableStyle::ReadRowTypes(const IXMLDOMNode* list) {
  for (const XmlNode& element : GetChildNodes(list, L"RowType")) {
    if (const auto type = DvTcGetXmlAttribute<int32_t>(element, L"rowType"))
      cellStyles_[dvdbGetReservedString(CellStyleOfRowType(*type))].ReadXml(element);
  }
}

// Takes only the name of the table's style, none of its settings. An entity that is no table
// leaves the property reset.
bool CPropTableStyle::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) {
  ResetToDefault();
  const auto* table = dynamic_cast<const DvDbTable*>(entity);
  if (!table) return false;
  const auto style = OpenForRead<DvDbTableStyle>(table->content().tableStyleId());
  return style && SetValueText(style->name());
}

bool CPropTableStyle::CaptureFromObject(const DvDbObject* object) {
  const auto* source = dynamic_cast<const DvDbTableStyle*>(object);
  if (!source) return false;
  ClearCreateInfo();
  const CString name = source->name();
  if (name.IsEmpty()) return false;
  SetValueString(name);
  // The test looks at the value text, so the value has to be set first.
  if (IsReserved()) return true;

  general_ = std::make_unique<DvDbTableStyle>();
  DvTcCopyTableStyleGeneral(*general_, *source);
  name_ = name;
  bool complete = true;
  for (const CString& cellStyle : source->getCellStyles()) {
    // A failure is noted but does not end the loop: if the second of three cell styles fails, the
    // first and third are still kept and the result is false. Linetypes are tried only for a cell
    // style that was captured.
    complete &= AddCellStyle(cellStyle, *source) && CaptureLinetypes(source->cellStyle(cellStyle));
  }
  return complete;
}

bool CPropTableStyle::AddCellStyle(const CString& name, const DvDbTableStyle& source) {
  // The lookup creates the entry, so a failed capture has to take it out again, or WriteCreateInfo
  // would write it.
  if (cellStyles_[name].CaptureFromTableStyle(source, name)) return true;
  cellStyles_.erase(name);
  return false;
}

bool CPropTableStyle::CaptureLinetypes(const DvCellFormat& cellStyle) {
  for (const DvGridProperty& line : cellStyle.gridLines) {
    // An invisible line keeps no linetype.
    if (line.linetype.isNull() || line.visibility != DvGridProperty::kVisible) continue;
    auto linetype = std::make_unique<CPropLinetype>();
    if (!linetype->CaptureFromObjectId(line.linetype)) return false;
    KeepLinetype(std::move(linetype));
  }
  return true;
}

// Unlike those of the other styles, the copy counts here in any letter case of its name.
bool CPropTableStyle::RefreshFromDatabase(DvDbDatabase* database) {
  // When the style is not found in the drawing, the copy is left as it is and the answer is only
  // whether there is one.
  if (database && !IsReserved() && Find(*database).isNull()) return HasCreateInfo();
  return CPropNamedStyle::RefreshFromDatabase(database);
}

DvDbObjectId CPropTableStyle::Create(DvDbDatabase& database) {
  auto style = std::make_unique<DvDbTableStyle>();
  DvTcCopyTableStyleGeneral(*style, *general_);
  CStyleIdMap linetypes;
  for (const auto& [name, linetype] : linetypes_) linetypes.Add(*linetype, database);
  // One failing cell style gives a null id, and the unposted style is destroyed with its pointer;
  // linetypes already added to the drawing are not taken back here.
  if (!ApplyCellStyles(database, *style, linetypes)) return {};
  return PostTableStyle(database, Text(), std::move(style)).id();
}

bool CPropTableStyle::ApplyCellStyles(DvDbDatabase& database, DvDbTableStyle& style,
                                      const CStyleIdMap& linetypes) {
  // Each cell style is applied even after another has failed.
  bool complete = true;
  for (auto& [name, cellStyle] : cellStyles_) {
    complete &= cellStyle.ApplyToTableStyle(style, database, name, linetypes);
  }
  return complete;
}
