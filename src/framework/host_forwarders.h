// The host's interfaces of a tool. None of their methods holds logic: each forwards to one
// operation of the tool object, and answers E_NOTIMPL when there is no object that has it.
// This is a part of every tool's COM object, whose interface map says which interfaces it answers.
#pragma once

#include <functional>

#include "host/palette/property_interfaces.h"
#include "host/palette/tool_interfaces.h"
#include "platform/com/com_object.h"
#include "platform/com/property_browsing.h"
#include "src/framework/prop_tool.h"
#include "src/typelib/tool_interfaces.h"

// Ties a tool to the host through one shared pointer, m_pTool. A host call reaches Forward, which
// looks up the class that declares the wanted operation and runs it on that pointer, while
// identity and lifetime are handed to the COM object that whole_ refers to. The pointer starts as
// null, so calls that go through Forward before a tool is set get the kMissing answer.
class CHostForwarders final : public IDravTool,
                              public IDravTool2,
                              public IDravStockTool,
                              public IDravToolDropTarget,
                              public IDravToolDragSource,
                              public IDravToolCopyPaste,
                              public IDvDropHook,
                              public IDravCommandWrapper,
                              public IDravMenuMacroReactor,
                              public IDravToolFlyoutShape,
                              public IDravToolSort,
                              public IDvPiPropertyDisplay,
                              public IOPMPropertyExtension,
                              public IDvPiCategorizeProperties,
                              public IDvPiPropertyUnspecified,
                              public IPerPropertyBrowsing,
                              public IPropertyManager,
                              public IPropertyManager2,
                              public IDispatchImpl<IDravWrapper> {
 public:
  using Creator = HRESULT (*)(IUnknown* outer, const IID& iid, void** object);

  // `createAnother` makes a COM object of the same class as `whole`.
  CHostForwarders(const CComObjectRoot& whole, Creator createAnother)
      : whole_(whole), createAnother_(createAnother) {}

  // Calls an operation of the tool object, or answers kMissing when that is not of its class.
  template <HRESULT kMissing = E_NOTIMPL, class Tool, class Signature, class... Arguments>
  HRESULT Forward(Signature Tool::*operation, Arguments&&... arguments) const {
    // Tool is deduced from the member pointer, so it is the class that declares the operation: a
    // name that CDravPropTool merely inherits gives the base class, and more tools qualify. The
    // cast yields null both for a null m_pTool and for a tool of another class, which is why one
    // test covers both cases.
    Tool* tool = dynamic_cast<Tool*>(m_pTool);
    // A call through a pointer to a virtual member still dispatches virtually, so a tool's
    // override of, say, StoreValue is reached although the pointer names the version of
    // CDravPropTool.
    return tool ? std::invoke(operation, tool, std::forward<Arguments>(arguments)...) : kMissing;
  }

  HRESULT QueryInterface(const IID& iid, void** object) override;
  // This part keeps no count of its own: a reference held through one of these interfaces keeps
  // the whole COM object alive, and the last Release ends the whole, not just this part.
  ULONG AddRef() override { return whole_.GetControllingUnknown()->AddRef(); }
  ULONG Release() override { return whole_.GetControllingUnknown()->Release(); }

  HRESULT GetObject(void** object) override;
  HRESULT SetObject(void* object) override;
  // The out parameter is left untouched, so a caller must test the result before it reads the
  // value.
  HRESULT get_AutoDelete(VARIANT_BOOL*) override { return E_NOTIMPL; }
  HRESULT put_AutoDelete(VARIANT_BOOL) override { return E_NOTIMPL; }

  HRESULT CreateTool(IUnknown** tool) override;

  HRESULT GetToolState(ToolAvailability* state) override;
  HRESULT GetToolUnknown(IUnknown** tool) override;
  HRESULT SetSite(IUnknown* site) override;
  // The node arrives as a plain IUnknown, while CDravPropTool::Load takes an IXMLDOMNode and
  // answers E_FAIL for a null one.
  HRESULT Load(IUnknown* toolNode) override;
  HRESULT Save(IUnknown* toolNode) override;
  HRESULT Execute() override;
  HRESULT GetPropertyObjects(VARIANT* objects, VARIANT* managers) override;
  HRESULT BeginEdit() override;
  HRESULT EndEdit(VARIANT_BOOL cancelled) override;
  HRESULT ResetTool() override;
  HRESULT CustomizeContextMenu(MenuStage stage, HMENU menu, uint32_t commandBase) override;
  HRESULT InvokeContextMenuCommand(uint32_t command) override;
  HRESULT DownloadSource() override;
  HRESULT SetPropertiesWindow(HWND window, IUnknown* host) override;
  HRESULT ValidateSource() override;
  HRESULT GetSite(IUnknown** site) override;
  HRESULT BeginEditMany(VARIANT tools) override;
  HRESULT EndEditMany(VARIANT tools, VARIANT_BOOL cancelled) override;
  HRESULT Refresh() override;

  HRESULT DragEnter(IDataObject* data, uint32_t keyState, DropEffect* effect) override;
  HRESULT DragOver(uint32_t keyState, DropEffect* effect) override;
  HRESULT DragLeave() override;
  HRESULT Drop(IDataObject* data, uint32_t keyState, DropEffect* effect,
               const DropDestination& destination, VARIANT* newTools) override;
  HRESULT GetDropDescription(BSTR* description) override;
  HRESULT Paste(const DropDestination& destination, IDataObject* data, VARIANT* newTools) override;
  HRESULT CanPaste(IDataObject* data, VARIANT_BOOL* possible) override;
  HRESULT DragIntoDrawing(const VARIANT* tools, const VARIANT* stockTools, IDataObject* data,
                          uint32_t keyState) override;
  HRESULT EndDrag() override;
  HRESULT QueryContinueDrag(uint32_t keyState, int32_t* proceed) override;
  HRESULT QueryContinueDrag2(uint32_t keyState, int32_t* proceed) override;
  HRESULT DragSourceMethod6() override;
  HRESULT QueryContinueDragIntoDrawing(uint32_t keyState, int32_t* proceed) override;

  HRESULT BeginDrop(VARIANT_BOOL* cancel) override;
  HRESULT EndDrop(VARIANT_BOOL completed) override;
  HRESULT ExecuteCommand() override;
  HRESULT GetCommandString(BSTR* macro) override;
  HRESULT BeginMacro() override;
  HRESULT EndMacro() override;
  HRESULT EndMacro2() override { return EndMacro(); }
  HRESULT SetFlyoutShapes(VARIANT ids) override;
  HRESULT CompareTools(IUnknown* other, int32_t mode, int32_t* order) override;

  // The id comes as a VARIANT and with a locale, while the method of the same name in
  // CDravPropTool takes a DISPID and no locale.
  HRESULT GetCustomPropertyCtrl(VARIANT id, LCID locale, BSTR* progId) override;
  HRESULT GetPropertyDisplayName(DISPID id, BSTR* name) override;
  // BOOL has 32 bits and the VARIANT_BOOL of IsValueUnspecified has 16, so the two kinds of out
  // parameter cannot be exchanged.
  HRESULT IsPropertyEditable(DISPID id, BOOL* editable) override;
  HRESULT IsPropertyShown(DISPID id, BOOL* shown) override;
  HRESULT MapPropertyToCategory(DISPID id, int32_t* category) override;
  HRESULT GetCategoryName(int32_t category, LCID locale, BSTR* name) override;
  HRESULT GetCategoryDescription(int32_t category, LCID locale, BSTR* description) override;
  HRESULT GetCategoryWeight(int32_t category, int32_t* weight) override;
  HRESULT IsValueUnspecified(VARIANT id, VARIANT_BOOL* unspecified) override;
  HRESULT SetUnspecified(VARIANT id, VARIANT_BOOL unspecified) override;
  HRESULT IsUnspecifiedAllowed(VARIANT id, VARIANT_BOOL* allowed) override;
  HRESULT GetUnspecifiedString(VARIANT id, BSTR* text) override;
  HRESULT GetDisplayString(DISPID, BSTR*) override { return E_NOTIMPL; }
  HRESULT MapPropertyToPage(DISPID id, CLSID* page) override;
  HRESULT GetPredefinedStrings(DISPID id, CALPOLESTR* names, CADWORD* cookies) override;
  HRESULT GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) override;
  HRESULT GetDynamicProperty(int32_t index, IUnknown** property) override;
  HRESULT GetDynamicPropertyCount(int32_t* count) override;

 private:
  // False for a null pointer as well as for a tool that derives from CDravBaseTool alone.
  bool HasPropTool() const { return dynamic_cast<CDravPropTool*>(m_pTool); }

  // Only a reference, so the COM object must outlive this part.
  const CComObjectRoot& whole_;
  Creator createAnother_;
  // Held by its base type so that every tool fits. The class declares no destructor, so destroying
  // this part does not delete the tool.
  CDravBaseTool* m_pTool = nullptr;
};
