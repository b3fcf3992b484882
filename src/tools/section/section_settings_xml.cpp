/*
 * Converts section settings to and from nested XML, with one table of fields driving both
 * directions. Each field joins a host property flag to an element name and a pointer to a member
 * of the look. Reading and writing walk that table, skip the fields that the host does not support
 * for the pair of type and geometry, and let the member's C++ type choose the conversion. Both ask
 * the host for the flags of a pair, so they agree on which elements belong to it.
 */
#include "src/tools/section/section_settings_xml.h"

#include <variant>

#include "host/util/xml_functions.h"
#include "src/manager/tool_utils.h"
#include "src/styles/prop_color.h"

namespace {

using Look = DvDbSectionLook;

constexpr std::wstring_view kCurrentTypeAttribute = L"currentSectionType";
constexpr std::wstring_view kTypeElement = L"SectionTypeSettings";
constexpr std::wstring_view kTypeAttribute = L"sectionType";
constexpr std::wstring_view kGeometryElement = L"SectionGeometrySettings";
constexpr std::wstring_view kGeometryAttribute = L"sectionGeometry";
constexpr std::wstring_view kPatternType = L"HatchPatternType";
constexpr std::wstring_view kPatternName = L"HatchPatternName";

// One row joins a flag, an element and a member. The variant needs an alternative for the type of
// each member in the table. A flag may stand in several rows: the type and the name of the hatch
// pattern share one.
struct LookField {
  SectionProperty property;
  std::wstring_view element;
  std::variant<bool Look::*, int32_t Look::*, double Look::*, CString Look::*, DvCmColor Look::*,
               LineWeight Look::*, DvDbHatch::PatternType Look::*>
      member;
};

// Written in this order.
constexpr LookField kFields[] = {
    {kSectionVisibility, L"Visible", &Look::visibility},
    {kSectionColor, L"Color", &Look::color},
    {kSectionLayer, L"LayerName", &Look::layer},
    {kSectionLinetype, L"LinetypeName", &Look::linetype},
    {kSectionLinetypeScale, L"LinetypeScale", &Look::linetypeScale},
    {kSectionPlotStyle, L"PlotStyleName", &Look::plotStyleName},
    {kSectionLineWeight, L"LineWeight", &Look::lineWeight},
    {kSectionFaceTransparency, L"FaceTransparency", &Look::faceTransparency},
    {kSectionEdgeTransparency, L"EdgeTransparency", &Look::edgeTransparency},
    {kSectionHatchVisibility, L"HatchVisibility", &Look::hatchVisibility},
    {kSectionHatchPattern, kPatternType, &Look::hatchPatternType},
    {kSectionHatchPattern, kPatternName, &Look::hatchPatternName},
    {kSectionHatchAngle, L"HatchAngle", &Look::hatchAngle},
    {kSectionHatchScale, L"HatchScale", &Look::hatchScale},
    {kSectionHatchSpacing, L"HatchSpacing", &Look::hatchSpacing},
    {kSectionHiddenLine, L"HiddenLine", &Look::hiddenLine},
    {kSectionDivisionLines, L"DivisionLines", &Look::divisionLines},
};

// Keeps `value` when a color cannot be read or a bool is missing, so the caller's default
// survives. A bool is stored as an integer: 0 gives false, 2 gives true, and a missing element
// leaves true as true.
template <class Value>
void Read(IXMLDOMNode* parent, std::wstring_view name, Value& value) {
  if constexpr (std::same_as<Value, DvCmColor>) {
    CPropColor color;
    color.SetNodeName(name);
    if (color.ReadXml(parent)) value = color.GetColor();
  } else if constexpr (std::same_as<Value, bool>) {
    value = DvTcGetXmlChild<int32_t>(parent, name).value_or(value) != 0;
  } else {
    DvTcGetXmlChild(parent, name, value);
  }
}

template <class Value>
void Write(IXMLDOMNode* parent, std::wstring_view name, const Value& value) {
  if constexpr (std::same_as<Value, DvCmColor>) {
    CPropColor color(value);
    color.SetNodeName(name);
    color.WriteXml(parent);
  } else if constexpr (std::same_as<Value, bool>) {
    // Written as 0 or 1, because Read asks for an integer.
    DvUt::AddChildNodeValue(parent, name, int32_t{value});
  } else {
    DvUt::AddChildNodeValue(parent, name, value);
  }
}

void ReadLook(IXMLDOMNode* element, uint32_t properties, Look& look) {
  // Half a pattern would pair a type with a name of another.
  if (!DvUt::GetChildNode(element, kPatternType) || !DvUt::GetChildNode(element, kPatternName)) {
    // The two pattern rows share this flag, so clearing it skips both and the look keeps its
    // default pair.
    properties &= ~kSectionHatchPattern;
  }
  for (const LookField& field : kFields) {
    if (!(properties & field.property)) continue;
    // The visit turns the variant back into a typed member pointer, and that type selects the
    // branch of Read.
    std::visit([&](auto member) { Read(element, field.element, look.*member); }, field.member);
  }
}

void WriteLook(IXMLDOMNode* element, uint32_t properties, const Look& look) {
  for (const LookField& field : kFields) {
    if (!(properties & field.property)) continue;
    std::visit([&](auto member) { Write(element, field.element, look.*member); }, field.member);
  }
}

}  // namespace

DvDbSectionSettings ReadSectionSettings(const IXMLDOMNode* element) {
  DvDbSectionSettings settings;
  if (const auto current = DvTcGetXmlAttribute<SectionType>(element, kCurrentTypeAttribute)) {
    settings.setCurrentSectionType(*current);
  }
  for (const XmlNode& ofType : DvUt::GetChildNodes(element, kTypeElement)) {
    const auto type = DvTcGetXmlAttribute<SectionType>(ofType, kTypeAttribute);
    for (const XmlNode& ofLook : DvUt::GetChildNodes(ofType, kGeometryElement)) {
      const auto geometry = DvTcGetXmlAttribute<SectionGeometry>(ofLook, kGeometryAttribute);
      // An unknown type or geometry gives 0, which also keeps the empty optionals from being
      // dereferenced in the next line.
      const uint32_t properties =
          type && geometry ? dvdbGetSupportedProperties(*type, *geometry) : 0;
      if (properties) ReadLook(ofLook, properties, settings.look(*type, *geometry));
    }
  }
  return settings;
}

void WriteSectionSettings(const DvDbSectionSettings& settings, IXMLDOMNode* element) {
  DvUt::SetAttributeValue(element, kCurrentTypeAttribute, settings.currentSectionType());
  for (const SectionType type : kSectionTypes) {
    const XmlNode ofType = DvUt::AddChildNode(element, kTypeElement);
    DvUt::SetAttributeValue(ofType, kTypeAttribute, type);
    for (const SectionGeometry geometry : kSectionGeometries) {
      // Added even if the host supports no property for the pair. Such an element holds only its
      // attribute, and the reader passes over it.
      const XmlNode ofLook = DvUt::AddChildNode(ofType, kGeometryElement);
      DvUt::SetAttributeValue(ofLook, kGeometryAttribute, geometry);
      WriteLook(ofLook, dvdbGetSupportedProperties(type, geometry), settings.look(type, geometry));
    }
  }
}
