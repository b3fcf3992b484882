// The COM object through which the property palette runs the pending dialog.
#pragma once

#include "host/palette/property_dialog.h"
#include "src/manager/com_module.h"
#include "src/typelib/property_dialog_interface.h"

class CCoPropertyDialog : public CDvxComObjectRoot,
                          public IPropertyDialog,
                          public IOPMPropertyDialog2 {
 public:
  static constexpr CLSID kClsid = "{B5886632-C3BC-4DE8-87FE-5CB5344F08AA}"_guid;

  HRESULT ShowPendingDialog(BSTR* value, VARIANT tools) override;

 protected:
  void* FindInterface(const IID& iid) {
    return FindAmong<IPropertyDialog, IOPMPropertyDialog2>(this, iid);
  }
};
