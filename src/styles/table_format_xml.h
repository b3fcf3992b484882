// Carries a table's formats to and from XML. The writer and the reader have the same methods, so
// one function that names the items of an element serves both. Only a field that is set is
// written, and only an item that is there sets its field.
#pragma once

#include <string_view>

#include "host/db/table/format.h"
#include "host/util/xml_functions.h"
#include "src/manager/tool_utils.h"
#include "src/styles/prop_color.h"

template <class Format>
class CFormatWriter {
 public:
  CFormatWriter(IXMLDOMNode* element, const Format& format) : element_(element), format_(format) {}

  template <class Value>
  void Attribute(std::wstring_view name, Value Format::*field) {
    if (format_.has(field)) DvUt::SetAttributeValue(element_, name, format_.*field);
  }

  template <class Value>
  void Child(std::wstring_view name, Value Format::*field) {
    if (format_.has(field)) DvUt::AddChildNodeValue(element_, name, format_.*field);
  }

  // A colour property, inside a child of that name or without one.
  void Color(std::wstring_view wrapper, DvCmColor Format::*field) {
    if (!format_.has(field)) return;
    CPropColor(format_.*field).WriteXml(DvUt::AddNestedChildNode(element_, wrapper));
  }

  bool Has(auto field) const { return format_.has(field); }

 private:
  IXMLDOMNode* element_;
  const Format& format_;
};

template <class Format>
class CFormatReader {
 public:
  CFormatReader(IXMLDOMNode* element, Format& format) : element_(element), format_(format) {}

  template <class Value>
  void Attribute(std::wstring_view name, Value Format::*field) {
    using Read = std::conditional_t<std::same_as<Value, bool>, int32_t, Value>;
    Take(DvTcGetXmlAttribute<Read>(element_, name), field);
  }

  template <class Value>
  void Child(std::wstring_view name, Value Format::*field) {
    Take(DvTcGetXmlChild<Value>(element_, name), field);
  }

  // A colour that cannot be read leaves its field unset.
  void Color(std::wstring_view wrapper, DvCmColor Format::*field) {
    const XmlNode parent = DvUt::GetNestedChildNode(element_, wrapper);
    if (CPropColor color; parent && color.ReadXml(parent)) format_.set(field, color.GetColor());
  }

  bool Has(auto field) const { return format_.has(field); }

 private:
  template <class Read, class Value>
  void Take(std::optional<Read> read, Value Format::*field) {
    if (read) format_.set(field, std::move(*read));
  }

  IXMLDOMNode* element_;
  Format& format_;
};

// A unit type counts only beside a data type. Answers whether there is one.
bool DataTypeItems(auto& xml) {
  xml.Attribute(L"cellDataType", &DvContentFormat::dataType);
  if (!xml.Has(&DvContentFormat::dataType)) return false;
  xml.Attribute(L"cellUnitType", &DvContentFormat::unitType);
  return true;
}
