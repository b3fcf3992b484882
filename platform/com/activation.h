// Creating COM objects by class id. The process's class registry says who serves each class.
#pragma once

#include <functional>
#include <optional>

#include "platform/com/unknown.h"

struct IClassFactory : IUnknown {
  static constexpr IID kIid = "{00000001-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;
};

struct ComClass {
  CString progId;
  std::function<HRESULT(IUnknown* outer, const IID& iid, void** object)> create;
};

// Replaces any earlier registration of the class.
void CoRegisterClass(const CLSID& clsid, ComClass registration);
void CoRevokeClass(const CLSID& clsid);

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object);

// Null when the class cannot be created or lacks the interface.
template <class Interface>
CComPtr<Interface> CoCreateInstance(const CLSID& clsid) {
  CComPtr<Interface> object;
  CoCreateInstance(clsid, nullptr, Interface::kIid, object.OutVoid());
  return object;
}

HRESULT ProgIDFromCLSID(const CLSID& clsid, CString& progId);
