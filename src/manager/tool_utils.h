// Small things that many tools need: the way to a tool's object, conversions, and XML chores.
#pragma once

#include <string_view>

#include "host/db/resbuf.h"
#include "host/db/symbol_table.h"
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
