// The templates that make a tool class a COM class. A tool derives from its tool base and from the
// matching template, implements the accessors of its own dual interface, and lists the host's
// interfaces that it answers beyond those that every such tool does:
//
//   class CDravRasterTool : public CDravContentTool,
//                           public IDravGenPropToolImpl<CDravRasterTool, IDravRasterTool> {
//    protected:
//     void* FindInterface(const IID& iid) { return FindToolInterface<IDvDropHook>(iid); }
//   };
#pragma once

#include "src/framework/host_forwarders.h"
#include "src/manager/com_module.h"

template <class Tool, class Dual>
class IDravBaseToolImpl : public CDvxComObjectRoot, public IDispatchImpl<Dual> {
 public:
  HRESULT ApplyPropertiesTo(void* object) override {
    return forwarders_.Forward(&CDravBaseTool::ApplyPropertiesToObject,
                               static_cast<DvRxObject*>(object));
  }

 protected:
  void FinalConstruct() {
    CDravBaseTool* tool = static_cast<Tool*>(this);
    forwarders_.SetObject(static_cast<DvRxObject*>(tool));
    tool->SetToolUnknown(GetControllingUnknown());
  }

  template <class... HostInterfaces>
  void* FindToolInterface(const IID& iid) {
    if (void* dual = FindAmong<Dual, IDispatch, IDravBaseTool>(this, iid)) return dual;
    return FindAmong<HostInterfaces..., IDravCommandWrapper, IDravToolDropTarget,
                     IDravToolDragSource, IDravToolCopyPaste, IDravStockTool, IDravTool, IDravTool2,
                     IDravWrapper>(&forwarders_, iid);
  }

  CHostForwarders forwarders_{*this, CComObject<Tool>::CreateInstance};
};

template <class Tool, class Dual>
class IDravPropToolImpl : public IDravBaseToolImpl<Tool, Dual> {
 public:
  HRESULT HasProperty(DISPID id, VARIANT_BOOL* exists) override {
    return ForwardOrFail(&CDravPropTool::HasProperty, id, exists);
  }
  HRESULT GetValue(DISPID id, VARIANT* value) override {
    return ForwardOrFail(&CDravPropTool::GetValue, id, value);
  }
  HRESULT SetValue(DISPID id, VARIANT value) override {
    return ForwardOrFail(&CDravPropTool::StoreValue, id, value);
  }

 protected:
  template <class Operation, class... Arguments>
  HRESULT ForwardOrFail(Operation operation, Arguments... arguments) {
    return this->forwarders_.template Forward<E_FAIL>(operation, arguments...);
  }

  template <class... HostInterfaces>
  void* FindToolInterface(const IID& iid) {
    if (void* dual = FindAmong<IDravPropTool>(this, iid)) return dual;
    return IDravBaseToolImpl<Tool, Dual>::template FindToolInterface<
        HostInterfaces..., IDvPiPropertyDisplay, IOPMPropertyExtension, IDvPiCategorizeProperties,
        IDvPiPropertyUnspecified, IPerPropertyBrowsing>(iid);
  }
};
