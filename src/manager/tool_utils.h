// Small things that many tools need: the way to a tool's object, conversions, and XML chores.
#pragma once

#include <cmath>
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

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

// Integers narrower than the 64 bits in which their text is read. Characters are not counted.
template <class Value>
concept DvTcIsNarrowInteger = std::integral<Value> && sizeof(Value) < sizeof(int64_t) &&
                              !std::same_as<Value, bool> && !std::same_as<Value, char> &&
                              !std::same_as<Value, wchar_t> && !std::same_as<Value, char8_t> &&
                              !std::same_as<Value, char16_t> && !std::same_as<Value, char32_t>;

// Values of tool XML, read as the host reads them, except that a value which the host would bend to
// fit its type is unreadable: a number that is not finite, an integer beyond the range of its type.
// A palette is outside input, and a drawing cannot keep such a number; so every reader of the
// plug-in takes its values through these (a test holds it to that), and then does what it does
// for a missing item: it keeps the default. A reader refuses a definition only for what it cannot
// be made without, such as its name.
template <class Value>
std::optional<Value> DvTcFromXmlText(CString text) {
  if constexpr (std::floating_point<Value>) {
    const Value value = DvUt::FromXmlText<Value>(std::move(text));
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
  } else if constexpr (std::is_enum_v<Value> || DvTcIsNarrowInteger<Value>) {
    using Integer = typename std::conditional_t<std::is_enum_v<Value>, std::underlying_type<Value>,
                                                std::type_identity<Value>>::type;
    const int64_t wide = DvUt::FromXmlText<int64_t>(std::move(text));
    if (!std::in_range<Integer>(wide)) return std::nullopt;
    return static_cast<Value>(wide);
  } else {
    return DvUt::FromXmlText<Value>(std::move(text));
  }
}

// Collects, while it lives, the names of the items that were there but could not be read, so that
// a tool that holds one can say so. Scopes nest; an item counts in the innermost.
class [[nodiscard]] DvTcUnreadableItems {
 public:
  DvTcUnreadableItems();
  DvTcUnreadableItems(const DvTcUnreadableItems&) = delete;
  DvTcUnreadableItems& operator=(const DvTcUnreadableItems&) = delete;
  ~DvTcUnreadableItems();

  // Each name once, in the order first met.
  const std::vector<CString>& Names() const { return names_; }
  // Outside any scope this does nothing.
  static void Note(std::wstring_view name);

 private:
  DvTcUnreadableItems* outer_;
  std::vector<CString> names_;
};

// The text of an item, or nothing when it is missing; an item that is there but unreadable is
// noted under `name`.
template <class Value>
std::optional<Value> DvTcReadXmlText(std::optional<CString> text, std::wstring_view name) {
  if (!text) return std::nullopt;
  std::optional<Value> value = DvTcFromXmlText<Value>(std::move(*text));
  if (!value) DvTcUnreadableItems::Note(name);
  return value;
}

template <class Value>
std::optional<Value> DvTcGetXmlAttribute(const IXMLDOMNode* node, std::wstring_view name) {
  return DvTcReadXmlText<Value>(node ? node->Attribute(name) : std::nullopt, name);
}

template <class Value>
std::optional<Value> DvTcGetXmlChild(const IXMLDOMNode* node, std::wstring_view name) {
  const XmlNode child = DvUt::GetChildNode(node, name);
  return DvTcReadXmlText<Value>(child ? std::optional(child->Text()) : std::nullopt, name);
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
