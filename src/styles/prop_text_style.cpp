/*
 * Keeps a text style as a record of its own and converts that record to and from a tool's XML.
 * Capturing from a text entity takes just the style's name; capturing from a style object or
 * reading XML fills the record, from which XML is written and the style is created in a drawing.
 * The reader and the writer share the tables of attribute and element names. A reserved name
 * carries no record.
 */
#include "src/styles/prop_text_style.h"

#include "host/db/reserved_strings.h"
#include "host/db/symbol_services.h"
#include "host/db/text.h"
#include "host/util/xml_functions.h"
#include "src/manager/record_copies.h"
#include "src/manager/tool_utils.h"
#include "src/styles/style_xml.h"

namespace {

using Settings = DvDbTextStyleSettings;

constexpr std::wstring_view kRecordElement = L"TextstyleTableRecord";
constexpr std::wstring_view kFontElement = L"FontXdata";

// One table for both directions: a row added here is written by WriteRecord and read by
// ReadRecord.
constexpr std::pair<std::wstring_view, Settings::FlagBits> kMirrorAttributes[] = {
    {L"isMirroredinX", Settings::kMirroredInX}, {L"isMirroredinY", Settings::kMirroredInY}};

constexpr std::pair<std::wstring_view, double Settings::*> kSizeElements[] = {
    {L"FixedTextHeight", &Settings::textSize},
    {L"Obliquing", &Settings::obliquingAngle},
    {L"PriorTextHeight", &Settings::priorSize}};

void WriteFont(IXMLDOMNode* node, const DvDbFont& font) {
  DvUt::SetAttributeValue(node, L"typeFace", font.typeface);
  DvUt::SetAttributeValue(node, L"bold", font.bold);
  DvUt::SetAttributeValue(node, L"italic", font.italic);
  DvUt::SetAttributeValue(node, L"charSet", font.charSet);
  DvUt::SetAttributeValue(node, L"pitchAndFamily", font.pitchAndFamily);
}

DvDbFont ReadFont(const IXMLDOMNode* node) {
  // Both flags end up false when they are missing, while the other three fields keep what a new
  // font has.
  DvDbFont font{.bold = IsNonZero(node, L"bold"), .italic = IsNonZero(node, L"italic")};
  DvTcGetXmlAttribute(node, L"typeFace", font.typeface);
  DvTcGetXmlAttribute(node, L"charSet", font.charSet);
  DvTcGetXmlAttribute(node, L"pitchAndFamily", font.pitchAndFamily);
  return font;
}

void WriteRecord(IXMLDOMNode* node, const DvDbTextStyleTableRecord& record) {
  const Settings& style = record.settings();
  DvUt::SetAttributeValue(node, L"isShapeFilePointer", style.isShapeFile);
  DvUt::SetAttributeValue(node, L"fontOrShapeFile", style.fileName);
  // A shape file is described by these two attributes alone. Its name is left out, so ReadRecord
  // asks for the file instead, and Create fills in the name.
  if (style.isShapeFile) return;

  DvUt::SetAttributeValue(node, L"bigFontFile", style.bigFontFileName);
  for (const auto& [name, bit] : kMirrorAttributes) {
    DvUt::SetAttributeValue(node, name, (style.flagBits & bit) != 0);
  }
  DvUt::SetAttributeValue(node, L"isVertical", style.isVertical);
  // Written with fixed decimals, so 0.75 becomes 0.750000.
  DvUt::SetAttributeValue(node, L"widthRatio", FixedText(style.xScale));
  DvUt::AddChildNodeValue(node, kRecordNameElement, record.name());
  for (const auto& [name, size] : kSizeElements) {
    DvUt::AddChildNodeValue(node, name, FixedText(style.*size));
  }
  // A style that has no typeface gets no font element, so its bold, italic, character set and
  // pitch are not written.
  if (!style.font.typeface.IsEmpty()) WriteFont(DvUt::AddChildNode(node, kFontElement), style.font);
}

// A style needs its name, or as a shape file its file; anything else that is missing or cannot be
// read keeps the default of a new style.
std::unique_ptr<DvDbTextStyleTableRecord> ReadRecord(const IXMLDOMNode* node) {
  if (!node) return nullptr;
  auto record = std::make_unique<DvDbTextStyleTableRecord>();
  Settings& style = record->editSettings();
  style.isShapeFile = IsNonZero(node, L"isShapeFilePointer");
  DvTcGetXmlAttribute(node, L"fontOrShapeFile", style.fileName);
  if (style.isShapeFile) return style.fileName.IsEmpty() ? nullptr : std::move(record);

  const auto name = DvTcGetXmlChild<CString>(node, kRecordNameElement);
  if (!name) return nullptr;
  // A big font only adds to a font file.
  if (!style.fileName.IsEmpty()) DvTcGetXmlAttribute(node, L"bigFontFile", style.bigFontFileName);
  record->setName(*name);
  for (const auto& [attribute, bit] : kMirrorAttributes) {
    // Bits are only added; a missing attribute or a 0 leaves the new record's flags as they are.
    if (IsNonZero(node, attribute)) style.flagBits |= bit;
  }
  style.isVertical = IsNonZero(node, L"isVertical");
  style.xScale = DvTcGetXmlAttribute<double>(node, L"widthRatio").value_or(0);
  for (const auto& [element, size] : kSizeElements) {
    DvTcGetXmlChild(node, element, style.*size);
  }
  style.font = ReadFont(DvUt::GetChildNode(node, kFontElement));
  return record;
}

// Text and MText are the kinds looked at; another entity gives a null id.
DvDbObjectId TextStyleOf(const DvDbEntity* entity) {
  if (const auto* text = dynamic_cast<const DvDbText*>(entity)) return text->textStyle();
  if (const auto* text = dynamic_cast<const DvDbMText*>(entity)) return text->textStyle();
  return {};
}

}  // namespace

bool CPropTextStyle::IsReserved() const {
  return DvDbSymbolUtilities::servicesPtr106()->isTextStandardName(Text());
}

bool CPropTextStyle::WriteCreateInfo(IXMLDOMNode* toolNode) const {
  if (!toolNode) return false;
  if (record_) WriteRecord(DvUt::AddChildNode(AddCreateInfo(toolNode), kRecordElement), *record_);
  return true;
}

bool CPropTextStyle::ReadCreateInfo(IXMLDOMNode* toolNode) {
  if (!toolNode) return false;
  // Comes after the null test, so a call without a node keeps the earlier record.
  ClearCreateInfo();
  if (IsReserved()) return true;
  record_ = ReadRecord(DvUt::GetChildNode(FindCreateInfo(toolNode), kRecordElement));
  // Only a record that could be read changes this mark.
  if (record_) SetUnspecified(false);
  return record_ != nullptr;
}

bool CPropTextStyle::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) {
  return entity && CaptureRecordName(TextStyleOf(entity));
}

bool CPropTextStyle::CaptureFromObject(const DvDbObject* object) {
  const auto* style = dynamic_cast<const DvDbTextStyleTableRecord*>(object);
  if (!style) return false;
  ClearCreateInfo();
  SetValueString(style->name());
  // The value is set again to the reserved string, whatever spelling the captured style had, and
  // no record is kept.
  if (IsReserved()) return SetValueText(dvdbGetReservedString(ReservedString::kStandard));
  record_ = DvTcCopyTextStyleRecord(*style);
  return true;
}

// The XML of a shape file's style has no name that could be compared.
bool CPropTextStyle::CanCreate() const {
  return HasCreateInfo() ||
         (record_ && record_->settings().isShapeFile && record_->name().IsEmpty());
}

DvDbObjectId CPropTextStyle::Create(DvDbDatabase& database) {
  // The new record is handed over to AddRecord, so it is a copy, and record_ can serve the next
  // drawing.
  auto style = DvTcCopyTextStyleRecord(*record_);
  // A shape file's record that was read from XML has no name yet and takes the value text.
  if (style->name().IsEmpty()) style->setName(Text());
  return AddRecord(database, std::move(style)).id();
}
