/*
 * Receives the host's COM calls and passes them to the C++ tool that m_pTool points to. Calls
 * about the tool's life, editing, dragging and commands go to members of CDravBaseTool, and those
 * about properties go to members of CDravPropTool, which not every tool has to be. The tool must
 * have been set through SetObject or otherwise before a call can reach it. Little is decided here:
 * a few methods convert an argument, and the category methods answer from the shared table.
 * Identity belongs to the enclosing object, whose controlling unknown answers interface queries.
 */
#include "src/framework/host_forwarders.h"

#include "src/framework/categories.h"

using Base = CDravBaseTool;
using Props = CDravPropTool;

// Handing the query to the controlling unknown keeps COM identity intact: a client gets the same
// IUnknown whichever interface it starts from.
HRESULT CHostForwarders::QueryInterface(const IID& iid, void** object) {
  return whole_.GetControllingUnknown()->QueryInterface(iid, object);
}

HRESULT CHostForwarders::GetObject(void** object) {
  // A missing out pointer is refused first. With no tool attached the caller gets a null object
  // along with E_UNEXPECTED.
  if (!object) return E_INVALIDARG;
  *object = static_cast<DvRxObject*>(m_pTool);
  return OkOr(E_UNEXPECTED, m_pTool);
}

// The void pointer must have been made from a DvRxObject pointer, just as GetObject makes it,
// because a pointer to another base may hold a different address. The dynamic_cast then checks the
// class: an object that is not a CDravBaseTool leaves m_pTool null.
HRESULT CHostForwarders::SetObject(void* object) {
  return Answer(&m_pTool, dynamic_cast<Base*>(static_cast<DvRxObject*>(object)));
}

// The present tool is only tested for and not copied; createAnother_ makes the new one. Asking for
// IUnknown matches the type of pointer that the caller supplied.
HRESULT CHostForwarders::CreateTool(IUnknown** tool) {
  if (!m_pTool) return E_NOTIMPL;
  return createAnother_(nullptr, IUnknown::kIid, reinterpret_cast<void**>(tool));
}

HRESULT CHostForwarders::GetToolState(ToolAvailability* state) {
  return Forward(&Base::GetToolState, state);
}

HRESULT CHostForwarders::GetToolUnknown(IUnknown** tool) {
  return Forward(&Base::GetToolUnknown, tool);
}

HRESULT CHostForwarders::SetSite(IUnknown* site) { return Forward(&Base::SetSite, site); }

// The host passes the node as a bare IUnknown, while the tool works on IXMLDOMNode. The outcome of
// the conversion is not tested here, so a node without that interface reaches the tool as an empty
// pointer.
HRESULT CHostForwarders::Load(IUnknown* toolNode) {
  return Forward(&Base::Load, ComCast<IXMLDOMNode>(toolNode));
}

// Converts the node as Load does, so that both directions work on the same kind of XML node.
HRESULT CHostForwarders::Save(IUnknown* toolNode) {
  return Forward(&Base::Save, ComCast<IXMLDOMNode>(toolNode));
}

HRESULT CHostForwarders::Execute() { return Forward(&Base::Execute); }

HRESULT CHostForwarders::GetPropertyObjects(VARIANT* objects, VARIANT* managers) {
  return Forward(&Base::GetPropertyObjects, objects, managers);
}

HRESULT CHostForwarders::BeginEdit() { return Forward(&Base::BeginEdit); }

HRESULT CHostForwarders::EndEdit(VARIANT_BOOL cancelled) {
  return Forward(&Base::EndEdit, cancelled);
}

HRESULT CHostForwarders::ResetTool() { return Forward(&Base::ResetTool); }

// The tool gets the host's command base unchanged and must number its menu entries from it, so
// that they do not collide with other commands in the menu.
HRESULT CHostForwarders::CustomizeContextMenu(MenuStage stage, HMENU menu, uint32_t commandBase) {
  return Forward(&Base::CustomizeContextMenu, stage, menu, commandBase);
}

HRESULT CHostForwarders::InvokeContextMenuCommand(uint32_t command) {
  return Forward(&Base::InvokeContextMenuCommand, command);
}

HRESULT CHostForwarders::DownloadSource() { return Forward(&Base::DownloadSource); }

HRESULT CHostForwarders::SetPropertiesWindow(HWND window, IUnknown* host) {
  return Forward(&Base::SetPropertiesWindow, window, host);
}

HRESULT CHostForwarders::ValidateSource() { return Forward(&Base::ValidateSource); }

HRESULT CHostForwarders::GetSite(IUnknown** site) { return Forward(&Base::GetSite, site); }

// The variant is an input and stays the caller's: a tool that wants to keep the list beyond the
// call must copy it.
HRESULT CHostForwarders::BeginEditMany(VARIANT tools) {
  return Forward(&Base::BeginEditMany, tools);
}

HRESULT CHostForwarders::EndEditMany(VARIANT tools, VARIANT_BOOL cancelled) {
  return Forward(&Base::EndEditMany, tools, cancelled);
}

HRESULT CHostForwarders::Refresh() { return Forward(&Base::Refresh); }

HRESULT CHostForwarders::DragEnter(IDataObject* data, uint32_t keyState, DropEffect* effect) {
  return Forward(&Base::DragEnter, data, keyState, effect);
}

// No data object comes with this call, so whatever the tool needs to know about the data must be
// remembered from DragEnter.
HRESULT CHostForwarders::DragOver(uint32_t keyState, DropEffect* effect) {
  return Forward(&Base::DragOver, keyState, effect);
}

HRESULT CHostForwarders::DragLeave() { return Forward(&Base::DragLeave); }

// `effect` is read and written as in OLE drag and drop: it brings the effects allowed and takes
// back the one chosen.
HRESULT CHostForwarders::Drop(IDataObject* data, uint32_t keyState, DropEffect* effect,
                              const DropDestination& destination, VARIANT* newTools) {
  return Forward(&Base::Drop, data, keyState, effect, destination, newTools);
}

// By the COM convention the string that comes back belongs to the caller, who frees it with
// SysFreeString.
HRESULT CHostForwarders::GetDropDescription(BSTR* description) {
  return Forward(&Base::GetDropDescription, description);
}

// The host gives the destination first and the data second, the reverse of Drop; the tool's own
// method keeps that order.
HRESULT CHostForwarders::Paste(const DropDestination& destination, IDataObject* data,
                               VARIANT* newTools) {
  return Forward(&Base::Paste, destination, data, newTools);
}

HRESULT CHostForwarders::CanPaste(IDataObject* data, VARIANT_BOOL* possible) {
  return Forward(&Base::CanPaste, data, possible);
}

HRESULT CHostForwarders::DragIntoDrawing(const VARIANT* tools, const VARIANT* stockTools,
                                         IDataObject* data, uint32_t keyState) {
  return Forward(&Base::DragIntoDrawing, tools, stockTools, data, keyState);
}

HRESULT CHostForwarders::EndDrag() { return Forward(&Base::EndDrag); }

HRESULT CHostForwarders::QueryContinueDrag(uint32_t keyState, int32_t* proceed) {
  return Forward(&Base::QueryContinueDrag, keyState, proceed);
}

// Both versions of this question end at the same method of the tool, so a change to its answer
// affects them alike.
HRESULT CHostForwarders::QueryContinueDrag2(uint32_t keyState, int32_t* proceed) {
  return Forward(&Base::QueryContinueDrag, keyState, proceed);
}

HRESULT CHostForwarders::DragSourceMethod6() { return Forward(&Base::DragSourceMethod6); }

// Has a method of its own in the tool, so a drag into the drawing can be continued or stopped by
// other rules than a drag elsewhere.
HRESULT CHostForwarders::QueryContinueDragIntoDrawing(uint32_t keyState, int32_t* proceed) {
  return Forward(&Base::QueryContinueDragIntoDrawing, keyState, proceed);
}

HRESULT CHostForwarders::BeginDrop(VARIANT_BOOL* cancel) {
  return Forward(&Base::BeginDrop, cancel);
}

HRESULT CHostForwarders::EndDrop(VARIANT_BOOL completed) {
  return Forward(&Base::EndDrop, completed);
}

HRESULT CHostForwarders::ExecuteCommand() { return Forward(&Base::ExecuteCommand); }

HRESULT CHostForwarders::GetCommandString(BSTR* macro) {
  return Forward(&Base::GetCommandString, macro);
}

HRESULT CHostForwarders::BeginMacro() { return Forward(&Base::BeginMacro); }

HRESULT CHostForwarders::EndMacro() { return Forward(&Base::EndMacro); }

HRESULT CHostForwarders::SetFlyoutShapes(VARIANT ids) {
  return Forward(&Base::SetFlyoutShapes, ids);
}

HRESULT CHostForwarders::CompareTools(IUnknown* other, int32_t mode, int32_t* order) {
  return Forward(&Base::CompareTools, other, mode, order);
}

// The id is read straight from lVal, so the variant must hold a 32-bit integer (VT_I4). The locale
// is dropped. E_FAIL is named explicitly here, where the other forwarders use the default of
// Forward.
HRESULT CHostForwarders::GetCustomPropertyCtrl(VARIANT id, LCID, BSTR* progId) {
  return Forward<E_FAIL>(&Props::GetCustomPropertyCtrl, id.lVal, progId);
}

// From here on the calls need a tool that is a CDravPropTool. The DISPID is a plain integer and
// passes through as the property's id.
HRESULT CHostForwarders::GetPropertyDisplayName(DISPID id, BSTR* name) {
  return Forward(&Props::GetPropertyDisplayName, id, name);
}

HRESULT CHostForwarders::IsPropertyEditable(DISPID id, BOOL* editable) {
  return Forward(&Props::IsPropertyEditable, id, editable);
}

HRESULT CHostForwarders::IsPropertyShown(DISPID id, BOOL* shown) {
  return Forward(&Props::IsPropertyShown, id, shown);
}

HRESULT CHostForwarders::MapPropertyToCategory(DISPID id, int32_t* category) {
  return Forward(&Props::MapPropertyToCategory, id, category);
}

// The text comes from the shared table and not from the tool, so fixed and dynamic properties show
// the same heading for a category. The tool is still asked for first: without a property tool even
// a known category gets E_NOTIMPL.
HRESULT CHostForwarders::GetCategoryName(int32_t category, LCID, BSTR* name) {
  return HasPropTool() ? AnswerCategoryName(category, name) : E_NOTIMPL;
}

HRESULT CHostForwarders::GetCategoryDescription(int32_t category, LCID, BSTR* description) {
  return HasPropTool() ? AnswerCategoryDescription(category, description) : E_NOTIMPL;
}

// Uses the same weights as CCoPropDynamic, so a category ranks alike whichever object the palette
// asks.
HRESULT CHostForwarders::GetCategoryWeight(int32_t category, int32_t* weight) {
  return HasPropTool() ? AnswerCategoryWeight(category, weight) : E_NOTIMPL;
}

HRESULT CHostForwarders::IsValueUnspecified(VARIANT id, VARIANT_BOOL* unspecified) {
  return Forward(&Props::IsValueUnspecified, id.lVal, unspecified);
}

// Here too the id must be a VT_I4 variant, as in the other methods about unspecified values.
HRESULT CHostForwarders::SetUnspecified(VARIANT id, VARIANT_BOOL unspecified) {
  return Forward(&Props::SetUnspecified, id.lVal, unspecified);
}

HRESULT CHostForwarders::IsUnspecifiedAllowed(VARIANT id, VARIANT_BOOL* allowed) {
  return Forward(&Props::IsUnspecifiedAllowed, id.lVal, allowed);
}

HRESULT CHostForwarders::GetUnspecifiedString(VARIANT id, BSTR* text) {
  return Forward(&Props::GetUnspecifiedString, id.lVal, text);
}

// Names and cookies are parallel lists: the cookie at a position stands for the name at that
// position.
HRESULT CHostForwarders::GetPredefinedStrings(DISPID id, CALPOLESTR* names, CADWORD* cookies) {
  return Forward(&Props::GetPredefinedStrings, id, names, cookies);
}

HRESULT CHostForwarders::MapPropertyToPage(DISPID id, CLSID* page) {
  return Forward(&Props::MapPropertyToPage, id, page);
}

// The cookie is one that GetPredefinedStrings gave out for the same property, so the tool must
// give both methods the same numbering.
HRESULT CHostForwarders::GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) {
  return Forward(&Props::GetPredefinedValue, id, cookie, value);
}

// Dynamic properties are fetched by index rather than by DISPID, so the index is meaningful only
// against the count from GetDynamicPropertyCount.
HRESULT CHostForwarders::GetDynamicProperty(int32_t index, IUnknown** property) {
  return Forward(&Props::GetDynamicProperty, index, property);
}

HRESULT CHostForwarders::GetDynamicPropertyCount(int32_t* count) {
  return Forward(&Props::GetDynamicPropertyCount, count);
}
