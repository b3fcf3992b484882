// A property in the tool's XML. Its flags choose where the value stands:
//   <Node><BasicPropInfo><PropValue unspecified="FALSE" valueType="3" value="2.5"/></BasicPropInfo>
//   <Node><PropValue .../>      <Node>2.5</Node>      <Node attribute="2.5"/>
// A style then adds <CreateInfo> with its definition.
#include <cmath>

#include "host/util/xml_functions.h"
#include "platform/text/format.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/property/prop.h"

namespace {

constexpr std::wstring_view kCreateInfo = L"CreateInfo";

// From the property's node to its "PropValue"; empty when the value stands elsewhere.
std::wstring_view PropValuePath(const CProp& property) {
  // With both flags set, the longer path wins, for reading and writing alike.
  if (property.IsFlagSet(PROPF_XML_BASICPROPINFO)) return L"BasicPropInfo/PropValue";
  return property.IsFlagSet(PROPF_XML_PROPVALUE) ? L"PropValue" : L"";
}

bool IsNodeText(const CProp& property) {
  return property.IsFlagSet(PROPF_XML_TEXT) || property.IsFlagSet(PROPF_XML_RESSTRING);
}

}  // namespace

// Goes down in two steps, first along nodePath_ and then to nodeName_. With `create` the missing
// elements are added on the way, so a mere lookup has to pass false to leave the tool's XML as it
// is.
XmlNode CProp::GetPropertyNode(IXMLDOMNode* toolNode, bool create) const {
  const auto descend = create ? DvUt::AddNestedChildNode : DvUt::GetNestedChildNode;
  return descend(descend(toolNode, nodePath_), nodeName_);
}

XmlNode CProp::FindCreateInfo(IXMLDOMNode* toolNode) const {
  return DvUt::GetChildNode(GetPropertyNode(toolNode, false), kCreateInfo);
}

XmlNode CProp::AddCreateInfo(IXMLDOMNode* toolNode) const {
  return DvUt::AddChildNode(GetPropertyNode(toolNode, true), kCreateInfo);
}

// Sixteen significant digits write 0.1 as 0.1, where seventeen would give 0.10000000000000001. A
// path goes out as it was read, so its folder variables survive a load and a save.
CString CProp::ValueAsXmlText() const {
  if (IsInteger()) return DvUt::ToXmlText(value_.integer);
  if (type_ == PROPTYPE_DOUBLE) return Format(L"%.16g", value_.real);
  return pathAsRead_.value_or(value_.text);
}

bool CProp::WriteXml(IXMLDOMNode* toolNode) const {
  const XmlNode node = GetPropertyNode(toolNode, true);
  if (!node) return false;
  if (const std::wstring_view path = PropValuePath(*this); !path.empty()) {
    const XmlNode propValue = DvUt::AddNestedChildNode(node, path);
    DvUt::SetAttributeValue(propValue, L"unspecified", IsUnspecified());
    if (type_ != PROPTYPE_NONE) {
      // The type is saved as its number, 3 for a double, so the values of DVTCTOOLS_PROPTYPE must
      // not change.
      DvUt::SetAttributeValue(propValue, L"valueType", type_);
      DvUt::SetAttributeValue(propValue, L"value", ValueAsXmlText());
    }
  } else if (IsNodeText(*this)) {
    // The text goes either into a CDATA section added below the node or straight into the node.
    const bool cdata = IsFlagSet(PROPF_XML_CDATA);
    (cdata ? DvUt::AddChildNode(node, L"", NODE_CDATA_SECTION) : node)->SetText(ValueAsXmlText());
  } else if (IsFlagSet(PROPF_XML_ATTRIBUTE)) {
    if (!DvUt::SetAttributeValue(node, attributeName_, ValueAsXmlText())) return false;
  }
  // An unspecified property is saved without its definition, and ReadXml does not ask for one
  // then.
  return IsUnspecified() || WriteCreateInfo(toolNode);
}

bool CProp::ReadXml(IXMLDOMNode* toolNode) {
  if (!toolNode) return false;
  // Comes before any failure below, so that a missing or unreadable value does not leave the one
  // from before the load.
  ResetToDefault();
  const XmlNode node = GetPropertyNode(toolNode, false);
  if (!node) return false;
  if (const std::wstring_view path = PropValuePath(*this); !path.empty()) {
    if (!ReadPropValue(DvUt::GetNestedChildNode(node, path))) return false;
    // ReadPropValue has then left the value alone, so there is no definition to read and nothing
    // to correct.
    if (IsUnspecified()) return true;
  } else if (IsNodeText(*this) || IsFlagSet(PROPF_XML_ATTRIBUTE)) {
    const std::optional<CString> text = ReadValueText(*node);
    if (!text) return false;
    SetFromXmlText(*text);
  }

  const bool complete = IsUnspecified() || ReadCreateInfo(toolNode);
  // A style whose definition cannot be read must not be applied as if it were whole; it becomes
  // unspecified and the load reports failure.
  if (!complete) SetUnspecified(true);
  CorrectValueRead();
  SetModified(false);
  return complete;
}

// Fills value_ directly, past the setters and their checks, so a number that a setter would refuse
// gets in here and is left to CorrectValueRead.
bool CProp::ReadPropValue(const IXMLDOMNode* propValue) {
  if (!propValue) return false;
  // A missing attribute counts as specified.
  SetUnspecified(EqualsNoCase(propValue->Attribute(L"unspecified").value_or(L""), L"TRUE"));
  DvTcGetXmlAttribute(propValue, L"valueType", type_);
  // A number outside the enum, such as 9, makes the property untyped, and no value is read for it.
  if (type_ < PROPTYPE_NONE || type_ > PROPTYPE_INT) type_ = PROPTYPE_NONE;
  if (IsUnspecified()) return true;

  // A value that cannot be read is named after its property.
  const std::optional<CString> text = propValue->Attribute(L"value");
  const std::wstring_view name =
      nodeName_.IsEmpty() ? std::wstring_view(L"value") : std::wstring_view(nodeName_);
  if (type_ == PROPTYPE_STRING) DvUt::AssignIfRead(text, value_.text);
  if (type_ == PROPTYPE_DOUBLE)
    DvUt::AssignIfRead(DvTcReadXmlText<double>(text, name), value_.real);
  if (type_ == PROPTYPE_SHORT) {
    // Read as 16 bits, though it is held in the same 32-bit field as the other integers.
    if (const auto value = DvTcReadXmlText<int16_t>(text, name)) value_.integer = *value;
  } else if (IsInteger()) {
    DvUt::AssignIfRead(DvTcReadXmlText<int32_t>(text, name), value_.integer);
  }
  return true;
}

// Node text comes first, then a resource string, and a reference that does not load falls back to
// the attribute. A missing attribute gives empty text; only a property without an attribute name
// gives nothing.
std::optional<CString> CProp::ReadValueText(const IXMLDOMNode& node) const {
  if (IsFlagSet(PROPF_XML_TEXT)) return node.Text();
  if (DvUtResString reference; IsFlagSet(PROPF_XML_RESSTRING) && reference.Load(&node)) {
    return reference.Text();
  }
  if (attributeName_.IsEmpty()) return std::nullopt;
  return node.Attribute(attributeName_).value_or(L"");
}

// Goes through the setters, which also make the property specified. A number that cannot be read
// sets nothing, so the state after the reset stays.
void CProp::SetFromXmlText(const CString& text) {
  if (type_ == PROPTYPE_STRING) {
    SetValueString(text);
  } else if (type_ == PROPTYPE_DOUBLE) {
    if (const auto number = DvTcReadXmlText<double>(text, nodeName_)) SetDouble(*number);
  } else if (type_ == PROPTYPE_SHORT) {
    if (const auto number = DvTcReadXmlText<int16_t>(text, nodeName_)) SetShort(*number);
  } else if (IsInteger()) {
    if (const auto number = DvTcReadXmlText<int32_t>(text, nodeName_)) SetInteger(type_, *number);
  }
}

void CProp::CorrectValueRead() {
  if (IsFlagSet(PROPF_PATH) && type_ == PROPTYPE_STRING) {
    // The expanded path becomes the value, and the text it replaces is kept for ValueAsXmlText to
    // write back.
    pathAsRead_ = std::exchange(value_.text, DvTcExpandToolPathVariables(value_.text));
  }

  const bool numeric = IsInteger() || type_ == PROPTYPE_DOUBLE;
  if (numeric && !Keeps(Number())) {
    ResetToDefault();
    // The default is tried first. If a positive property has 0 there too, it ends up as 1, set in
    // both number fields so that it holds for either kind of type.
    if (!Keeps(Number())) value_ = {.integer = 1, .real = 1};
  }
  if (IsFlagSet(PROPF_ANGLE) && std::abs(value_.real) > kTwoPi) {
    // The sign is kept: 7 becomes about 0.717 and -7 about -0.717, while a full turn exactly stays
    // as it is.
    value_.real = std::fmod(value_.real, kTwoPi);
  }
}

// The definition travels through a temporary XML element. Hooks that use AddCreateInfo and
// FindCreateInfo place it by node path and name, so both properties need the same ones. A source
// without a definition fails before anything here is touched.
bool CProp::CopyFrom(const CProp& source) {
  const XmlNode carrier = DvTcCreateXmlElement(L"Property");
  return source.HasCreateInfo() && source.WriteCreateInfo(carrier) && ReadCreateInfo(carrier);
}
