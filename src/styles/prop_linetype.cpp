#include "src/styles/prop_linetype.h"

#include <algorithm>

#include "host/db/entity.h"
#include "src/manager/record_copies.h"
#include "src/manager/tools_manager.h"
#include "src/styles/style_xml.h"

namespace {

constexpr std::wstring_view kRecordElement = L"LinetypeTableRecord";
constexpr std::wstring_view kDashElement = L"LinetypeElement";
constexpr std::wstring_view kComplexElement = L"ComplexLinetypeElement";
constexpr std::wstring_view kTextStylesElement = L"TextstyleTableRecordCollection";
constexpr std::wstring_view kHandle = L"handle";

bool IsReservedLinetype(std::wstring_view name) {
  using enum ReservedString;
  return dvdbIsReservedString(name, kByLayer) || dvdbIsReservedString(name, kByBlock) ||
         dvdbIsReservedString(name, kContinuous);
}

void WriteLength(IXMLDOMNode* element, double length) {
  if (length == 0) {
    DvUt::AddChildNode(element, L"Dot");
  } else {
    DvUt::AddChildNodeValue(element, length > 0 ? L"Dash" : L"Space", FixedText(length));
  }
}

// A length that is there but cannot be read is a dot, the length of a new dash.
std::optional<double> ReadLength(const IXMLDOMNode* element) {
  for (const std::wstring_view name : {L"Dash", L"Space"}) {
    if (DvUt::GetChildNode(element, name))
      return DvTcGetXmlChild<double>(element, name).value_or(0);
  }
  return DvUt::GetChildNode(element, L"Dot") ? std::optional(0.0) : std::nullopt;
}

void WriteComplexElement(IXMLDOMNode* node, int64_t handle, const DvDbDash& dash) {
  DvUt::SetAttributeValue(node, kHandle, handle);
  DvUt::SetAttributeValue(node, L"isAbsoluteRotation", dash.shapeIsUcsOriented);
  DvUt::SetAttributeValue(node, L"scaleFactor", FixedText(dash.shapeScale));
  DvUt::AddChildNodeValue(node, L"Rotation", FixedText(dash.shapeRotation));
  DvUt::AddChildNodeValue(node, L"OffsetX", FixedText(dash.shapeOffset.x));
  DvUt::AddChildNodeValue(node, L"OffsetY", FixedText(dash.shapeOffset.y));
  // A dash in a text style is either a shape or a text, though the text may be empty.
  if (dash.shapeNumber > 0) {
    DvUt::AddChildNodeValue(node, L"ShapeNumber", dash.shapeNumber);
  } else {
    DvUt::AddChildNodeValue(node, L"TextString", dash.text);
  }
}

// Answers the handle of the dash's text style; nothing when the element names none, and the dash
// then stays a plain one. A dash with neither shape nor text has an empty text.
std::optional<int64_t> ReadComplexElement(const IXMLDOMNode* node, DvDbDash& dash) {
  const auto handle = DvTcGetXmlAttribute<int64_t>(node, kHandle);
  if (!handle) return std::nullopt;
  if (const auto shape = DvTcGetXmlChild<int32_t>(node, L"ShapeNumber")) {
    dash.shapeNumber = std::max(*shape, 0);
  } else {
    DvTcGetXmlChild(node, L"TextString", dash.text);
  }
  dash.shapeIsUcsOriented = IsNonZero(node, L"isAbsoluteRotation");
  DvTcGetXmlAttribute(node, L"scaleFactor", dash.shapeScale);
  DvTcGetXmlChild(node, L"Rotation", dash.shapeRotation);
  DvTcGetXmlChild(node, L"OffsetX", dash.shapeOffset.x);
  DvTcGetXmlChild(node, L"OffsetY", dash.shapeOffset.y);
  return handle;
}

}  // namespace

bool CPropLinetype::IsReserved() const { return IsReservedLinetype(Text()); }

bool CPropLinetype::SetValueString(const CString& text) {
  return CProp::SetValueString(IsReservedLinetype(text) ? ToolsManager().GlobalSpelling(text)
                                                        : text);
}

void CPropLinetype::ClearCreateInfo() {
  record_.reset();
  textStyles_.clear();
  dashHandles_.clear();
}

bool CPropLinetype::WriteCreateInfo(IXMLDOMNode* toolNode) const {
  if (!toolNode) return false;
  if (!record_) return true;
  const std::vector<DvDbDash>& dashes = record_->dashes();

  const XmlNode node = DvUt::AddChildNode(AddCreateInfo(toolNode), kRecordElement);
  DvUt::SetAttributeValue(node, L"numberOfPatternElements", dashes.size());
  DvUt::AddChildNodeValue(node, kRecordNameElement, record_->name());
  DvUt::AddChildNodeValue(node, L"Description", record_->comments());
  DvUt::AddChildNodeValue(node, L"TotalPatternLength", FixedText(record_->patternLength()));

  const XmlNode elements = DvUt::AddChildNode(node, L"LinetypeElements");
  for (size_t i = 0; i < dashes.size(); ++i) {
    const XmlNode element = DvUt::AddChildNode(elements, kDashElement);
    WriteLength(element, dashes[i].length);
    if (!dashHandles_.contains(i)) continue;
    WriteComplexElement(DvUt::AddChildNode(element, kComplexElement), dashHandles_.at(i),
                        dashes[i]);
  }
  for (const auto& [handle, style] : textStyles_) {
    const XmlNode reference =
        DvUt::AddChildNode(DvUt::AddNestedChildNode(node, kTextStylesElement), L"Reference");
    DvUt::SetAttributeValue(reference, kHandle, handle);
    style.WriteXml(reference);
  }
  return true;
}

bool CPropLinetype::ReadCreateInfo(IXMLDOMNode* toolNode) {
  ClearCreateInfo();
  if (!toolNode) return false;
  if (IsReserved()) return SetValueString(Text());
  return ReadRecord(DvUt::GetChildNode(FindCreateInfo(toolNode), kRecordElement));
}

bool CPropLinetype::ReadRecord(const IXMLDOMNode* node) {
  const auto count = DvTcGetXmlAttribute<int32_t>(node, L"numberOfPatternElements").value_or(0);
  const auto name = DvTcGetXmlChild<CString>(node, kRecordNameElement).value_or(L"");
  const XmlNode list = DvUt::GetChildNode(node, L"LinetypeElements");
  if (count < 0 || count > int32_t{DvDbLinetypeTableRecord::kMostDashes} || name.IsEmpty() ||
      !list) {
    return false;
  }
  ReadTextStyleReferences(DvUt::GetChildNode(node, kTextStylesElement));

  auto record = std::make_unique<DvDbLinetypeTableRecord>();
  record->setName(name);
  record->setComments(DvTcGetXmlChild<CString>(node, L"Description").value_or(L""));
  record->setPatternLength(DvTcGetXmlChild<double>(node, L"TotalPatternLength").value_or(0));
  const std::span elements(list->Children());
  if (!ReadDashes(elements.first(std::min<size_t>(count, elements.size())), record->editDashes())) {
    return false;
  }
  record_ = std::move(record);
  return true;
}

// A node of another name is passed over, but leaves a dot at the end of the pattern.
bool CPropLinetype::ReadDashes(std::span<const XmlNode> elements, std::vector<DvDbDash>& dashes) {
  dashes.resize(elements.size());
  size_t index = 0;
  for (const XmlNode& element : elements) {
    if (!element->IsNamedNoCase(kDashElement)) continue;
    const std::optional<double> length = ReadLength(element);
    if (!length) return false;
    dashes[index].length = *length;
    if (const XmlNode complex = DvUt::GetChildNode(element, kComplexElement)) {
      const std::optional<Handle> handle = ReadComplexElement(complex, dashes[index]);
      if (handle) dashHandles_[index] = *handle;
    }
    ++index;
  }
  return true;
}

// A text style that cannot be read is left out; its dashes keep their texts and shapes without one.
void CPropLinetype::ReadTextStyleReferences(const IXMLDOMNode* collection) {
  for (const XmlNode& reference : DvUt::GetChildNodes(collection, L"Reference")) {
    const auto handle = DvTcGetXmlAttribute<Handle>(reference, kHandle);
    if (!handle || textStyles_.contains(*handle)) continue;
    if (!DvUt::GetChildNode(reference, L"Textstyle")) continue;
    if (!textStyles_[*handle].ReadXml(reference)) textStyles_.erase(*handle);
  }
}

bool CPropLinetype::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) {
  if (!entity) return false;
  ResetToDefault();
  return SetValueString(entity->linetype());
}

bool CPropLinetype::CaptureFromObject(const DvDbObject* object) {
  const auto* linetype = dynamic_cast<const DvDbLinetypeTableRecord*>(object);
  if (!linetype) return false;
  ClearCreateInfo();
  if (linetype->name().IsEmpty()) return false;
  SetValueString(linetype->name());
  if (IsReserved()) return true;

  record_ = DvTcCopyLinetypeRecord(*linetype);
  for (size_t i = 0; i < linetype->dashes().size(); ++i) {
    const DvDbObjectId style = linetype->dashes()[i].shapeStyle;
    if (style.isNull()) continue;
    const Handle handle = dashHandles_[i] = style.value();
    if (!textStyles_[handle].CaptureFromObjectId(style)) textStyles_.erase(handle);
  }
  return true;
}

DvDbObjectId CPropLinetype::Create(DvDbDatabase& database) {
  std::map<Handle, DvDbObjectId> styleIds;
  for (auto& [handle, style] : textStyles_) styleIds[handle] = style.FindOrCreate(database);
  auto linetype = DvTcCopyLinetypeRecord(*record_);
  for (const auto& [index, handle] : dashHandles_) {
    linetype->editDashes()[index].shapeStyle = styleIds[handle];
  }
  return AddRecord(database, std::move(linetype)).id();
}
