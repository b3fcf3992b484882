/*
 * Helpers shared by the tools: reaching the object behind a COM tool, packing objects and values
 * into variants, listing style names, and editing XML. Two of the parts keep state beyond a call.
 * The scopes for unreadable items form a chain through one module-wide pointer, and the guard
 * swaps the host's working database and puts the former one back, so both must end in the reverse
 * order of their creation.
 */
#include "src/manager/tool_utils.h"

#include <algorithm>

#include "host/db/host_services.h"
#include "host/editor/documents.h"
#include "host/palette/property_interfaces.h"
#include "host/util/xml_functions.h"
#include "src/typelib/tool_interfaces.h"

DvRxObject* DvTcGetToolObject(IUnknown* tool) {
  void* object = nullptr;
  // An object must answer to both interfaces to get any further; otherwise the pointer stays null.
  const auto wrapper = ComCast<IDravWrapper>(ComCast<IDravPropTool>(tool));
  if (wrapper) wrapper->GetObject(&object);
  return static_cast<DvRxObject*>(object);
}

HRESULT DvTcBuildObjectSafeArrays(std::span<IUnknown* const> objects, VARIANT* objectsOut,
                                  VARIANT* managersOut) {
  if (!objectsOut || !managersOut) return E_POINTER;
  std::vector<CComVariant> managers;
  for (IUnknown* object : objects) {
    const bool manages = ComCast<IPropertyManager>(object) || ComCast<IPropertyManager2>(object);
    // Each manager sits in an array of its own, and an object without one still takes a place, so
    // both lists keep the same length and order. For A, which manages, and B, which does not, the
    // result is [[A], [null]].
    managers.push_back(CComVariant::Array(VT_VARIANT, {CComVariant(manages ? object : nullptr)}));
  }
  AnswerVariant(objectsOut, CComVariant::Array(VT_UNKNOWN, {objects.begin(), objects.end()}));
  return AnswerVariant(managersOut, CComVariant::Array(VT_VARIANT, std::move(managers)));
}

CComVariant DvTcResbufToVariant(const resbuf& value) {
  // Content that is missing gives an empty variant instead of being read through a null pointer.
  const auto held = [](const auto* content) {
    return content ? CComVariant(*content) : CComVariant();
  };
  switch (value.restype) {
    case kDxfText:
      return held(value.get<CString>());
    case kDxfReal:
      return held(value.get<double>());
    case kDxfInt16:
      return held(value.get<int16_t>());
    case kDxfInt32:
      return held(value.get<int32_t>());
    default:
      return {};
  }
}

CStringArray DvTcGetDimStyleNames(const DvDbSymbolTable& table) {
  CStringArray names;
  for (const DvDbObjectId id : table.ownedIds()) {
    const auto record = OpenForRead<DvDbSymbolTableRecord>(id);
    // A style that is its own parent is a top-level one; a different parent id marks a child.
    const bool isChild = table.database()->getDimstyleParentId(id) != id;
    if (record && !record->isDependent() && !isChild && !record->name().IsEmpty())
      names.push_back(record->name());
  }
  return names;
}

namespace {

// The host calls the plug-in on one thread only. The library is loaded and unloaded at run time,
// so it keeps no storage of a thread's own.
DvTcUnreadableItems* innermostUnreadable = nullptr;

}  // namespace

// Makes this scope the innermost and remembers the one that was, in a single step.
DvTcUnreadableItems::DvTcUnreadableItems() : outer_(std::exchange(innermostUnreadable, this)) {}

DvTcUnreadableItems::~DvTcUnreadableItems() { innermostUnreadable = outer_; }

void DvTcUnreadableItems::Note(std::wstring_view name) {
  // Readers note items without knowing whether anyone is collecting, so having no scope is a
  // normal case.
  if (!innermostUnreadable) return;
  std::vector<CString>& names = innermostUnreadable->names_;
  // The search goes through a list, not a set, to keep the order in which names were met.
  if (std::ranges::find(names, CString(name)) == names.end()) names.emplace_back(name);
}

void DvTcRemoveChildElements(std::wstring_view name, IXMLDOMNode* parent) {
  for (const XmlNode& child : DvUt::GetChildNodes(parent, name)) parent->RemoveChild(child);
}

// The current drawing is looked up at each call, so a pause ends on the drawing that is current at
// that moment. The same one must be current at both ends.
void DvTcDisableUndoRecording(bool disabled) {
  if (DvDbDatabase* drawing = dvCurrentDatabase())
    drawing->undoController()->disableRecording(disabled);
}

// The former database is read in the initializer, before the body replaces it.
DvTcWorkingDatabaseGuard::DvTcWorkingDatabaseGuard(DvDbDatabase* database)
    : previous_(dvdbHostApplicationServices()->workingDatabase()) {
  dvdbHostApplicationServices()->setWorkingDatabase(database);
}

DvTcWorkingDatabaseGuard::~DvTcWorkingDatabaseGuard() {
  dvdbHostApplicationServices()->setWorkingDatabase(previous_);
}
