// The functions through which all tool XML is read and written. Each takes null for a node and
// then fails, so a path of lookups needs checking only at its end.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/numbers.h"
#include "platform/xml/xml_node.h"

namespace DvUt {

XmlNode AddChildNode(IXMLDOMNode* node, std::wstring_view name, XmlNodeType type = NODE_ELEMENT);
// The first child element of exactly that name.
XmlNode GetChildNode(const IXMLDOMNode* node, std::wstring_view name);
// The steps of a path are separated by '/'; the empty path is the node itself. Adding creates only
// the steps that are missing.
XmlNode AddNestedChildNode(IXMLDOMNode* node, std::wstring_view path);
XmlNode GetNestedChildNode(IXMLDOMNode* node, std::wstring_view path);
// The child elements of that name, in any letter case, in document order. The second hands each
// to `action`, for a reader that needs no list of them, and stops at the first for which `action`
// answers false; it answers whether it went through them all.
std::vector<XmlNode> GetChildNodes(const IXMLDOMNode* node, std::wstring_view name);
template <class Action>
bool ForEachChildNode(const IXMLDOMNode* node, std::wstring_view name, Action action) {
  if (!node) return true;
  for (const XmlNode& child : node->Children()) {
    if (child->IsNamedNoCase(name) && !action(child)) return false;
  }
  return true;
}
void RemoveChildren(IXMLDOMNode* node);
// For an element that is only read, and so may be shared: it goes in as it is while it stands in
// no tree, and as a copy when another tree holds it, so that no tree loses it.
void AppendSharedChild(IXMLDOMNode* node, const XmlNode& child);

// A value is a text, a double, an integer, an enumeration or a bool, which is written as "TRUE" or
// "FALSE". An integer reads "TRUE" as 1, and only 1 reads as true.
template <class Value>
CString ToXmlText(const Value& value) {
  if constexpr (std::same_as<Value, bool>) {
    return value ? L"TRUE" : L"FALSE";
  } else if constexpr (std::floating_point<Value>) {
    return ToText(value);
  } else if constexpr (std::integral<Value> || std::is_enum_v<Value>) {
    return IntegerText(static_cast<int64_t>(value));
  } else {
    return value;
  }
}

template <class Value>
Value FromXmlText(CString text) {
  if constexpr (std::same_as<Value, CString>) {
    return text;
  } else if constexpr (std::floating_point<Value>) {
    return LeadingDouble(text);
  } else if constexpr (std::same_as<Value, bool>) {
    return FromXmlText<int32_t>(std::move(text)) == 1;
  } else {
    if (EqualsNoCase(text, L"TRUE")) return static_cast<Value>(1);
    return static_cast<Value>(sizeof(Value) > 4 ? LeadingInt64(text) : LeadingInt(text));
  }
}

template <class Value>
bool SetAttributeValue(IXMLDOMNode* node, std::wstring_view name, const Value& value) {
  if (!node || name.empty()) return false;
  node->SetAttribute(name, ToXmlText(value));
  return true;
}

template <class Value>
XmlNode AddChildNodeValue(IXMLDOMNode* node, std::wstring_view name, const Value& value) {
  XmlNode child = AddChildNode(node, name);
  if (child) child->SetText(ToXmlText(value));
  return child;
}

// Nothing when the attribute or the child is missing; an empty one is present.
template <class Value>
std::optional<Value> GetAttributeValue(const IXMLDOMNode* node, std::wstring_view name) {
  std::optional<CString> text = node ? node->Attribute(name) : std::nullopt;
  if (!text) return std::nullopt;
  return FromXmlText<Value>(std::move(*text));
}

template <class Value>
std::optional<Value> GetChildNodeValue(const IXMLDOMNode* node, std::wstring_view name) {
  const XmlNode child = GetChildNode(node, name);
  if (!child) return std::nullopt;
  return FromXmlText<Value>(child->Text());
}

// Takes what was read into `value`, and leaves it as it was when there was nothing; answers whether
// there was something.
template <class Value>
bool AssignIfRead(std::optional<Value> read, Value& value) {
  if (read) value = std::move(*read);
  return read.has_value();
}

// These forms leave `value` as it was when there is nothing to read.
template <class Value>
bool GetAttributeValue(const IXMLDOMNode* node, std::wstring_view name, Value& value) {
  return AssignIfRead(GetAttributeValue<Value>(node, name), value);
}

template <class Value>
bool GetChildNodeValue(const IXMLDOMNode* node, std::wstring_view name, Value& value) {
  return AssignIfRead(GetChildNodeValue<Value>(node, name), value);
}

}  // namespace DvUt

// A text that is either written in a node or named there as a string resource:
// <Name resource="8" module="Some.dll">text to use when that is missing</Name>.
class DvUtResString {
 public:
  bool Load(const IXMLDOMNode* node);
  const CString& Text() const { return text_; }

 private:
  CString text_;
};
