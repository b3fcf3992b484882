// A dimension style in the tool's XML: the variables as attributes, then an element for each
// colour and for each style that it depends on, then the child styles.
#include <algorithm>

#include "host/util/xml_functions.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/styles/prop_color.h"
#include "src/styles/prop_dim_style.h"

namespace {

constexpr std::wstring_view kRecordElement = L"DimstyleTableRecord";
constexpr std::wstring_view kTextStyleElement = L"Dimtxsty";
constexpr std::wstring_view kChildrenElement = L"ChildDimstyles";
constexpr std::wstring_view kChildElement = L"ChildDimstyle";

constexpr std::pair<std::wstring_view, DvCmColor DvDbDimVariables::*> kColors[] = {
    {L"Dimclrd", &DvDbDimVariables::dimclrd},
    {L"Dimclre", &DvDbDimVariables::dimclre},
    {L"Dimclrt", &DvDbDimVariables::dimclrt},
    {L"dimtfillclr", &DvDbDimVariables::dimtfillclr}};

// Stored tools spell two of the variables with a capital.
std::wstring_view AttributeName(const DvDbDimVariable& variable) {
  if (variable.name == L"dimtofl") return L"dimtofL";
  return variable.name == L"dimtol" ? L"dimtoL" : variable.name;
}

// What stands for a variable in its attribute: an arrow's name, else the variable itself.
template <class Value>
auto& Stored(Value& value) {
  if constexpr (std::same_as<const Value, const DvDbArrow>) {
    return value.name;
  } else {
    return value;
  }
}

void WriteVariables(IXMLDOMNode* node, const DvDbDimVariables& variables) {
  for (const DvDbDimVariable& variable : dvdbDimVariables()) {
    const auto write = [&](auto member) {
      DvUt::SetAttributeValue(node, AttributeName(variable), Stored(variables.*member));
    };
    std::visit(write, variable.member);
  }
}

void ReadVariables(const IXMLDOMNode* node, DvDbDimVariables& variables) {
  for (const DvDbDimVariable& variable : dvdbDimVariables()) {
    const auto read = [&](auto member) {
      DvTcGetXmlAttribute(node, AttributeName(variable), Stored(variables.*member));
    };
    std::visit(read, variable.member);
  }
  // A switch that is written as a number.
  variables.dimfixedext = variables.dimfixedext == 1;
}

}  // namespace

bool CPropDimStyle::WriteCreateInfo(IXMLDOMNode* toolNode) const {
  if (!toolNode) return false;
  if (!record_) return true;
  const DvDbDimVariables& variables = record_->variables();
  const XmlNode createInfo = AddCreateInfo(toolNode);
  const XmlNode node = DvUt::AddChildNode(createInfo, kRecordElement);
  WriteVariables(node, variables);
  DvUt::AddChildNodeValue(node, kRecordNameElement, record_->name());
  const auto isNamed = [&](auto arrow) { return !(variables.*arrow).name.IsEmpty(); };
  if (std::ranges::any_of(kDimArrows, isNamed)) {
    DvUt::AddChildNodeValue(node, L"DrawingFileName", drawingFileName_);
  }

  for (const auto& [element, color] : kColors) {
    CPropColor(variables.*color).WriteXml(DvUt::AddChildNode(node, element));
  }
  if (textStyle_) textStyle_->WriteXml(DvUt::AddChildNode(node, kTextStyleElement));
  for (const LinetypeUse& use : linetypes_) {
    if (use.linetype) use.linetype->WriteXml(DvUt::AddChildNode(node, use.element));
  }
  for (const auto& child : children_) {
    const XmlNode list = DvUt::AddNestedChildNode(createInfo, kChildrenElement);
    child->WriteXml(DvUt::AddChildNode(list, kChildElement));
  }
  return true;
}

// A definition without a name or a text style element is refused. Of any other, what cannot be read
// keeps its default: a colour, a variable, and a text style, linetype or child style, which is
// then left out.
bool CPropDimStyle::ReadCreateInfo(IXMLDOMNode* toolNode) {
  ClearCreateInfo();
  const XmlNode createInfo = FindCreateInfo(toolNode);
  const XmlNode node = DvUt::GetChildNode(createInfo, kRecordElement);
  const auto name = DvTcGetXmlChild<CString>(node, kRecordNameElement).value_or(L"");
  if (name.IsEmpty() || !DvUt::GetChildNode(node, kTextStyleElement)) return false;
  ReadDependencies(node);

  record_ = std::make_unique<DvDbDimStyleTableRecord>();
  record_->setName(name);
  ReadVariables(node, record_->editVariables());
  drawingFileName_ =
      DvTcExpandToolPathVariables(DvTcGetXmlChild<CString>(node, L"DrawingFileName").value_or(L""));

  for (const auto& [element, variable] : kColors) {
    const XmlNode holder = DvUt::GetChildNode(node, element);
    if (CPropColor color; holder && color.ReadXml(holder))
      record_->editVariables().*variable = color.GetColor();
  }
  if (isChild_) return true;
  for (const XmlNode& element :
       DvUt::GetChildNodes(DvUt::GetChildNode(createInfo, kChildrenElement), kChildElement)) {
    ReadChildStyle(element);
  }
  return true;
}

void CPropDimStyle::ReadDependencies(const IXMLDOMNode* node) {
  if (!textStyle_.emplace().ReadXml(DvUt::GetChildNode(node, kTextStyleElement)))
    textStyle_.reset();
  for (LinetypeUse& use : linetypes_) {
    const XmlNode holder = DvUt::GetChildNode(node, use.element);
    if (holder && !use.linetype.emplace().ReadXml(holder)) use.linetype.reset();
  }
}

void CPropDimStyle::ReadChildStyle(IXMLDOMNode* element) {
  auto child = std::make_unique<CPropDimStyle>();
  child->isChild_ = true;
  if (child->ReadXml(element)) children_.push_back(std::move(child));
}
