// Small things that many tools need: the way to a tool's object, conversions, and XML chores.
#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>

#include "host/db/resbuf.h"
#include "host/db/symbol_table.h"
#include "host/util/xml_functions.h"
#include "platform/com/variant.h"
#include "platform/xml/xml_node.h"

// The tolerance within which a scale counts as zero and two factors as equal.
inline constexpr double kTolerance = 1e-6;

inline bool IsNearZero(double value) { return value > -kTolerance && value < kTolerance; }

// The object behind one of this module's tools; null for anything else.
DvRxObject* DvTcGetToolObject(IUnknown* tool);

// What the property palette is given: the objects, and for each an array with its manager of
// dynamic properties, which is the object itself or null.
HRESULT DvTcBuildObjectSafeArrays(std::span<IUnknown* const> objects, VARIANT* objectsOut,
                                  VARIANT* managersOut);

CComVariant DvTcResbufToVariant(const resbuf& value);

// The names that a drop-down offers of any symbol table: not those from external references, nor
// those of child dimension styles.
CStringArray DvTcGetDimStyleNames(const DvDbSymbolTable& table);

// An element that has no parent.
inline XmlNode DvTcCreateXmlElement(std::wstring_view name) {
  return IXMLDOMNode::Create(NODE_ELEMENT, name);
}

// Values of tool XML, read as the host reads them, except that a number that is not finite counts
// as missing. A palette is outside input, and a drawing cannot keep such a number; so every reader
// takes its values through these, and then does what it does for a missing item: it keeps the
// default, or refuses the definition where the item is needed.
template <class Value>
std::optional<Value> DvTcFiniteOnly(std::optional<Value> value) {
  if constexpr (std::floating_point<Value>) {
    if (value && !std::isfinite(*value)) return std::nullopt;
  }
  return value;
}

template <class Value>
std::optional<Value> DvTcGetXmlAttribute(const IXMLDOMNode* node, std::wstring_view name) {
  return DvTcFiniteOnly(DvUt::GetAttributeValue<Value>(node, name));
}

template <class Value>
std::optional<Value> DvTcGetXmlChild(const IXMLDOMNode* node, std::wstring_view name) {
  return DvTcFiniteOnly(DvUt::GetChildNodeValue<Value>(node, name));
}

// These leave `value` as it was when there is nothing to read.
template <class Value>
bool DvTcGetXmlAttribute(const IXMLDOMNode* node, std::wstring_view name, Value& value) {
  return DvUt::AssignIfRead(DvTcGetXmlAttribute<Value>(node, name), value);
}

template <class Value>
bool DvTcGetXmlChild(const IXMLDOMNode* node, std::wstring_view name, Value& value) {
  return DvUt::AssignIfRead(DvTcGetXmlChild<Value>(node, name), value);
}

// A value that stands as the whole text of a node or an attribute.
template <class Value>
std::optional<Value> DvTcFromXmlText(CString text) {
  return DvTcFiniteOnly(std::optional(DvUt::FromXmlText<Value>(std::move(text))));
}

// Names are compared without case.
void DvTcRemoveChildElements(std::wstring_view name, IXMLDOMNode* parent);

// Tells the undo controller of the current drawing, if there is one.
void DvTcDisableUndoRecording(bool disabled);

class [[nodiscard]] DvTcUndoRecordingPause {
 public:
  DvTcUndoRecordingPause() { DvTcDisableUndoRecording(true); }
  DvTcUndoRecordingPause(const DvTcUndoRecordingPause&) = delete;
  DvTcUndoRecordingPause& operator=(const DvTcUndoRecordingPause&) = delete;
  ~DvTcUndoRecordingPause() { DvTcDisableUndoRecording(false); }
};

// Makes a drawing the host's working database for the length of a scope.
class [[nodiscard]] DvTcWorkingDatabaseGuard {
 public:
  explicit DvTcWorkingDatabaseGuard(DvDbDatabase* database);
  DvTcWorkingDatabaseGuard(const DvTcWorkingDatabaseGuard&) = delete;
  DvTcWorkingDatabaseGuard& operator=(const DvTcWorkingDatabaseGuard&) = delete;
  ~DvTcWorkingDatabaseGuard();

 private:
  DvDbDatabase* previous_;
};
