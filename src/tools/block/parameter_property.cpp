/*
 * Presents the property of a dynamic block's parameter in the palette and keeps the key that finds
 * it again. A property starts blank from CreateParameterProperty; UpdateParameterProperty fills it
 * from the block, or ReadParameterKey takes its key from XML. Both store an Info record in
 * ToolData, which ties the property to its node and name, and SetParameterValue takes the value
 * limits from that record. The limits are not written to XML, so after ReadParameterKey none apply
 * until an update.
 */
#include "src/tools/block/parameter_property.h"

#include "host/db/units.h"
#include "host/util/xml_functions.h"
#include "src/manager/tool_utils.h"

using Descriptor = DvDbBlkParamPropertyDescriptor;
using Info = DVTCTOOLS_DYNAMICPROP_INFO;

namespace {

constexpr PropertyDef kParameterProperty = {.flags = kPaletteProperty | PROPF_UNSPECIFIED_ALLOWED |
                                                     PROPF_PERSIST | PROPF_XML_PROPVALUE |
                                                     PROPF_KEEP_ORDER,
                                            .category = kDynamicCategory};

constexpr std::pair<ResultType, DVTCTOOLS_PROPTYPE> kValueTypes[] = {{kDxfText, PROPTYPE_STRING},
                                                                     {kDxfReal, PROPTYPE_DOUBLE},
                                                                     {kDxfInt16, PROPTYPE_SHORT},
                                                                     {kDxfInt32, PROPTYPE_LONG}};

constexpr std::wstring_view kNodeId = L"nodeId";
constexpr std::wstring_view kPropertyName = L"propertyName";
constexpr std::wstring_view kPropertyAttributes = L"propertyAttributes";

DVTCTOOLS_PROPTYPE ValueTypeOf(const Descriptor& descriptor) {
  for (const auto& [code, type] : kValueTypes) {
    if (code == descriptor.type) return type;
  }
  // A result type outside the table gets no value type, yet the property is still created.
  return PROPTYPE_NONE;
}

// The connection name picks the quantity of the parameter, and its current value goes along as the
// base for the set's tests. Without a match there are no limits, but a polar parameter takes
// anything other than the angle as its distance.
std::optional<Info::AllowedValues> ValueSetOf(const DvDbBlockParameter& parameter,
                                              std::wstring_view connection) {
  const auto is = [&](std::wstring_view name) { return EqualsNoCase(connection, name); };
  if (const auto* linear = dynamic_cast<const DvDbBlockLinearParameter*>(&parameter)) {
    if (is(kUpdatedDistance)) return {{linear->valueSet(), linear->distance()}};
  } else if (const auto* xy = dynamic_cast<const DvDbBlockXYParameter*>(&parameter)) {
    if (is(kUpdatedDistanceX)) return {{xy->xValueSet(), xy->xDistance()}};
    if (is(kUpdatedDistanceY)) return {{xy->yValueSet(), xy->yDistance()}};
  } else if (const auto* rotation = dynamic_cast<const DvDbBlockRotationParameter*>(&parameter)) {
    if (is(kUpdatedAngle)) return {{rotation->valueSet(), rotation->angle()}};
  } else if (const auto* polar = dynamic_cast<const DvDbBlockPolarParameter*>(&parameter)) {
    if (is(kUpdatedAngle)) return {{polar->angleValueSet(), polar->angle()}};
    return {{polar->distanceValueSet(), polar->distance()}};
  }
  return std::nullopt;
}

// Nothing for a value that is not to be offered.
std::optional<CString> ChoiceName(const DvDbBlockParameter& parameter, const Descriptor& descriptor,
                                  const DvDbEvalVariant& value) {
  using Flip = DvDbBlockFlipParameter;
  const double number = value.number().value_or(0);
  if (const auto* flip = dynamic_cast<const Flip*>(&parameter)) {
    // The labels belong to 0 and 1; a value such as 2 is not offered.
    if (number != 0 && number != 1) return std::nullopt;
    return flip->label(number == 0 ? Flip::kNotFlipped : Flip::kFlipped);
  }
  // Units come before the stored type, so an angle or a distance is formatted as such and not as a
  // bare number.
  if (descriptor.unitsType == Descriptor::kAngular) return dvdbAngToS(number);
  if (descriptor.unitsType == Descriptor::kDistance) return dvdbRToS(number);
  if (const auto* text = value.get<CString>()) return *text;
  // A real without units gets an empty name, which, unlike no name, still lets FillAllowedValues
  // offer it.
  return value.get<int16_t>() || value.get<int32_t>() ? ToText(number) : CString();
}

void FillAllowedValues(const DvDbBlockParameter& parameter, const Descriptor& descriptor,
                       CProp& property) {
  // A property can be updated repeatedly; without this, the old choices would stay beside the new.
  property.ClearPredefinedStrings();
  for (const DvDbEvalVariant& value : descriptor.allowedValues) {
    const std::optional<CString> name = ChoiceName(parameter, descriptor, value);
    if (!name) continue;
    if (const auto* text = value.get<CString>()) property.AddPredefinedString(*name, *text);
    if (const auto* integer = value.get<int16_t>()) property.AddPredefinedShort(*name, *integer);
    if (const auto* integer = value.get<int32_t>()) property.AddPredefinedLong(*name, *integer);
    if (const auto* real = value.get<double>()) property.AddPredefinedDouble(*name, *real);
  }
}

void SetInfo(CPropDynamic& property, Info info) {
  property.SetEditable(!(info.propertyAttributes & Info::kReadOnly));
  property.SetEnabled(!(info.propertyAttributes & Info::kHidden));
  // Comes last, since info is moved from. InfoOf finds the record by this exact type, so with
  // anything else stored here it returns null.
  property.ToolData() = std::move(info);
}

}  // namespace

std::unique_ptr<CPropDynamic> CreateParameterProperty(DVTCTOOLS_PROPTYPE type) {
  auto property = std::make_unique<CPropDynamic>(type);
  property->Init(kParameterProperty);
  property->SetGroupId(kParameterGroup);
  return property;
}

std::unique_ptr<CPropDynamic> CreateParameterProperty(const Descriptor& descriptor) {
  return CreateParameterProperty(ValueTypeOf(descriptor));
}

void UpdateParameterProperty(CPropDynamic& property, DvDbEvalNodeId node,
                             const DvDbBlockParameter& parameter, const Descriptor& descriptor,
                             const DvDbEvalVariant& value) {
  // The attributes are bits: hidden 0x2 and read-only 0x1 give 0x3, and the property is then
  // neither enabled nor editable. The record must be set before the value, because
  // SetParameterValue looks up the limits in it.
  SetInfo(property, {.nodeId = node,
                     .propertyName = descriptor.name,
                     .propertyAttributes = (descriptor.visible ? 0 : Info::kHidden) |
                                           (descriptor.readOnly ? Info::kReadOnly : 0),
                     .allowed = ValueSetOf(parameter, descriptor.connectionName)});
  property.SetNameAndDescription(descriptor.name, descriptor.description);
  property.SetFlag(PROPF_ANGLE, descriptor.unitsType == Descriptor::kAngular);
  // Flip and lookup parameters may not be left unspecified; the others may.
  property.SetUnspecifiedAllowed(!parameter.isKindOf(DvDbBlockFlipParameter::desc()) &&
                                 !parameter.isKindOf(DvDbBlockLookupParameter::desc()));
  SetParameterValue(property, DvTcResbufToVariant(value));
  FillAllowedValues(parameter, descriptor, property);
}

void SetParameterValue(CPropDynamic& property, const VARIANT& value) {
  // Set first, since the test below takes the number from the property and not from the variant.
  property.SetVariant(value);
  const Info* info = InfoOf(property);
  if (!info || !info->allowed || (value.vt != VT_R4 && value.vt != VT_R8)) return;
  const auto& [set, base] = *info->allowed;
  // If the set allows 5 and 10, a real 6 becomes 5; an integer 6 has already left above and stays.
  if (!set.isLegal(property.Number(), base)) {
    property.SetDouble(set.closestLegalValue(property.Number(), base));
  }
}

bool ReadParameterKey(const IXMLDOMNode* key, CPropDynamic& property) {
  Info info;
  // Read into a fresh record, so that a key without its node or name leaves the property as it
  // was.
  if (!DvTcGetXmlAttribute(key, kNodeId, info.nodeId) ||
      !DvTcGetXmlAttribute(key, kPropertyName, info.propertyName)) {
    return false;
  }
  // Optional: without it the attributes stay 0, and the property is editable and enabled.
  DvTcGetXmlAttribute(key, kPropertyAttributes, info.propertyAttributes);
  SetInfo(property, std::move(info));
  return true;
}

bool WriteParameterKey(IXMLDOMNode* key, const CPropDynamic& property) {
  const Info* info = InfoOf(property);
  // A property without a record has no key to be found by, so writing it fails.
  return info && DvUt::SetAttributeValue(key, kNodeId, info->nodeId) &&
         DvUt::SetAttributeValue(key, kPropertyName, info->propertyName) &&
         DvUt::SetAttributeValue(key, kPropertyAttributes, info->propertyAttributes);
}
