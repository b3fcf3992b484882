/*
 * Holds one colour and moves it between XML, COM objects, entities and callers. In XML the packed
 * number is an attribute, and the colour and book names are child elements, written only when not
 * empty. SetColor, which a capture from an entity goes through, also makes the property specified,
 * while the COM setters change the colour alone.
 */
#include "src/styles/prop_color.h"

#include <cmath>

#include "host/db/entity.h"
#include "host/util/xml_functions.h"
#include "src/manager/style_utils.h"
#include "src/manager/tool_utils.h"

namespace {

// The low 32 bits of the whole part; nothing for a number that no integer holds.
std::optional<uint32_t> PackedValue(double number) {
  constexpr double kInt64Limit = 0x1p63;
  // The negated comparison also refuses NaN, and the limit keeps the cast to int64_t defined.
  if (!(std::abs(number) < kInt64Limit)) return std::nullopt;
  // The signed step lets a negative number through: -1 and 4294967295 both give 0xFFFFFFFF.
  return static_cast<uint32_t>(static_cast<int64_t>(number));
}

}  // namespace

void CPropColor::SetColor(const DvCmColor& color) {
  color_ = color;
  SetUnspecified(false);
}

CComVariant CPropColor::GetColorVariant() const {
  const auto object = ComCast<IDispatch>(CreateComColor());
  return object ? CComVariant(object.Get()) : CComVariant();
}

bool CPropColor::SetFromVariant(const VARIANT& value) { return Take(DvTcColorFromVariant(value)); }

bool CPropColor::Take(const std::optional<DvCmColor>& color) {
  if (color) color_ = *color;
  return color.has_value();
}

bool CPropColor::WriteCreateInfo(IXMLDOMNode* toolNode) const {
  const XmlNode node = DvUt::AddChildNode(AddCreateInfo(toolNode), L"DvCmColor");
  if (!node) return false;
  DvUt::SetAttributeValue(node, L"mRGB", color_.color());
  if (!color_.colorName().IsEmpty())
    DvUt::AddChildNodeValue(node, L"ColorName", color_.colorName());
  if (!color_.bookName().IsEmpty()) DvUt::AddChildNodeValue(node, L"BookName", color_.bookName());
  return true;
}

bool CPropColor::ReadCreateInfo(IXMLDOMNode* toolNode) {
  if (!GetPropertyNode(toolNode, false)) return false;
  const XmlNode createInfo = FindCreateInfo(toolNode);
  // A property without a definition is accepted and keeps the colour it has.
  if (!createInfo) return true;
  const XmlNode node = DvUt::GetChildNode(createInfo, L"DvCmColor");
  if (!node) return false;
  if (const auto number = DvTcGetXmlAttribute<double>(node, L"mRGB")) {
    color_.setColor(PackedValue(*number).value_or(color_.color()));
  }
  // A missing element gives an empty name, so the names of an earlier colour do not stay beside
  // the new number.
  color_.setNames(DvTcGetXmlChild<CString>(node, L"ColorName").value_or(L""),
                  DvTcGetXmlChild<CString>(node, L"BookName").value_or(L""));
  return true;
}

bool CPropColor::CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) {
  if (!entity) return false;
  ResetToDefault();
  SetColor(entity->color());
  return true;
}
