#include "src/styles/prop_table_cell.h"

#include "src/styles/table_format_xml.h"

namespace {

constexpr std::wstring_view kIsBackgroundNone = L"isBackgroundColorNone";
constexpr std::wstring_view kBackgroundColor = L"BackgroundColor";
constexpr std::wstring_view kContentColor = L"ContentColor";
constexpr std::wstring_view kRotation = L"Rotation";
constexpr std::wstring_view kTextstyle = L"Textstyle";

void TextItems(auto& xml) {
  if (DataTypeItems(xml)) xml.Child(L"Format", &DvContentFormat::format);
  xml.Attribute(L"alignment", &DvContentFormat::alignment);
  xml.Child(L"TextHeight", &DvContentFormat::textHeight);
}

// What a cell style and a single cell read alike.
void ReadPlainItems(IXMLDOMNode* element, DvCellFormat& format) {
  CFormatReader cell(element, format);
  cell.Color(kBackgroundColor, &DvCellFormat::background);
  if (DvTcGetXmlAttribute<bool>(element, kIsBackgroundNone) == true) {
    format.set(&DvCellFormat::background, DvCmColor(DvCmColor::kNone));
  }
  CFormatReader content(element, format.content);
  TextItems(content);
  content.Color(kContentColor, &DvContentFormat::color);
  // A data type always brings a format string, if only an empty one.
  if (content.Has(&DvContentFormat::dataType)) format.content.mask |= DvContentFormat::kFormat;
}

bool ApplyTextStyle(CPropTextStyle& textStyle, DvDbDatabase& database, DvContentFormat& format) {
  const ApplyResult applied = textStyle.ApplyToDatabase(&database, APPLY_CREATE);
  if (!applied.id.isNull()) format.set(&DvContentFormat::textStyle, applied.id);
  return applied.ok;
}

double AngleOfQuarterTurns(int32_t turns) {
  constexpr int32_t kInFullTurn = 4;
  return turns > 0 && turns < kInFullTurn ? turns * kPi / 2 : 0;
}

}  // namespace

void CPropTableCell::ResetToDefault() {
  CProp::ResetToDefault();
  ClearGridLineSettings();
  format_ = {};
  backgroundIsNone_.reset();
  quarterTurns_.reset();
}

void CPropTableCell::ClearGridLineSettings() {
  gridLines_.clear();
  textStyle_.reset();
}

// What cannot be read is left unset, and a text style that cannot be read is left out.
bool CPropTableCell::ReadXml(IXMLDOMNode* element) {
  if (!element) return false;
  ResetToDefault();
  ReadPlainItems(element, format_);
  backgroundIsNone_ = DvTcGetXmlAttribute<bool>(element, kIsBackgroundNone);
  quarterTurns_ = DvTcGetXmlChild<int32_t>(element, kRotation);
  if (DvUt::GetChildNode(element, kTextstyle) && !textStyle_.emplace().ReadXml(element))
    textStyle_.reset();
  for (const auto& [type, name] : kGridLineElements) {
    if (const XmlNode line = DvUt::GetChildNode(element, name)) gridLines_[type].ReadXml(line);
  }
  return true;
}

bool CPropTableCell::WriteXml(IXMLDOMNode* element) const {
  if (!element) return false;
  CFormatWriter content(element, format_.content);
  TextItems(content);
  if (backgroundIsNone_) DvUt::SetAttributeValue(element, kIsBackgroundNone, *backgroundIsNone_);
  if (quarterTurns_) DvUt::AddChildNodeValue(element, kRotation, *quarterTurns_);
  CFormatWriter(element, format_).Color(kBackgroundColor, &DvCellFormat::background);
  content.Color(kContentColor, &DvContentFormat::color);
  const bool complete = !textStyle_ || textStyle_->WriteXml(element);
  for (const auto& [type, name] : kGridLineElements) {
    if (gridLines_.contains(type)) gridLines_.at(type).WriteXml(DvUt::AddChildNode(element, name));
  }
  return complete;
}

bool CPropTableCell::CaptureFromTableStyle(const DvDbTableStyle& style, std::wstring_view name) {
  if (name.empty()) return false;
  ResetToDefault();
  const DvCellFormat& source = style.cellStyle(name);
  format_.set(&DvCellFormat::background, source.background);
  backgroundIsNone_ = source.background.isNone();
  const auto take = [&](auto... fields) {
    (format_.content.set(fields, source.content.*fields), ...);
  };
  take(&DvContentFormat::alignment, &DvContentFormat::color, &DvContentFormat::textHeight,
       &DvContentFormat::dataType, &DvContentFormat::unitType, &DvContentFormat::format);

  bool complete = textStyle_.emplace().CaptureFromObjectId(style.textStyle(name));

  for (const GridLineType type : kGridLineTypes) {
    auto& [line, linetypeName] = gridLines_[type];
    const DvGridProperty& captured = source.gridLine(type);
    // The XML of an invisible line gives back nothing but that, so nothing else is kept of it.
    if (captured.visibility != DvGridProperty::kVisible) {
      line.set(&DvGridProperty::visibility, captured.visibility);
      continue;
    }
    line = captured;
    line.mask = DvGridProperty::kAll;
    if (line.linetype.isNull()) continue;
    linetypeName = GetLinetypeName(std::exchange(line.linetype, {})).value_or(L"");
    complete &= !linetypeName.IsEmpty();
  }
  return complete;
}

bool CPropTableCell::ApplyToTableStyle(DvDbTableStyle& style, DvDbDatabase& database,
                                       std::wstring_view name, const CStyleIdMap& linetypes) {
  DvCellFormat& target = style.createCellStyle(name);
  target.overlay(format_);
  for (auto [type, setting] : gridLines_) {
    setting.line.linetype = linetypes.Find(setting.linetypeName);
    target.gridLine(type).overlay(setting.line);
  }
  return !textStyle_ || ApplyTextStyle(*textStyle_, database, target.content);
}

void ApplyCellFormatXml(IXMLDOMNode* element, DvDbTableContent& table, DvDbDatabase& database,
                        int32_t row, int32_t column) {
  if (!element || !table.contains(row, column)) return;
  DvCellFormat format;
  ReadPlainItems(element, format);
  if (const auto turns = DvTcGetXmlChild<int32_t>(element, kRotation)) {
    format.content.set(&DvContentFormat::rotation, AngleOfQuarterTurns(*turns));
  }
  if (CPropTextStyle textStyle; textStyle.ReadXml(element)) {
    ApplyTextStyle(textStyle, database, format.content);
  }
  for (const auto& [type, name] : kGridLineElements) {
    const auto line = ReadGridPropertyXml(DvUt::GetChildNode(element, name), nullptr);
    if (line) format.gridLine(type) = *line;
  }
  table.overrideFormat(row, column, std::move(format), 0);
}
