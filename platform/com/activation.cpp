/*
 * Keeps one process-wide map from class id to program id and creation function. Registration fills
 * it, and creating an object or asking for its program id looks there.
 */
#include "platform/com/activation.h"

#include <map>

namespace {

std::map<CLSID, ComClass>& Classes() {
  static std::map<CLSID, ComClass> classes;
  return classes;
}

}  // namespace

void CoRegisterClass(const CLSID& clsid, ComClass registration) {
  Classes()[clsid] = std::move(registration);
}

void CoRevokeClass(const CLSID& clsid) { Classes().erase(clsid); }

HRESULT CoCreateInstance(const CLSID& clsid, IUnknown* outer, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  // The result is already null here, so a failed lookup leaves no stale pointer.
  const auto found = Classes().find(clsid);
  if (found == Classes().end() || !found->second.create) return REGDB_E_CLASSNOTREG;
  // A copy, because a server that is loaded on demand may register the class anew.
  const auto create = found->second.create;
  return create(outer, iid, object);
}

HRESULT ProgIDFromCLSID(const CLSID& clsid, CString& progId) {
  const auto found = Classes().find(clsid);
  // A class registered without a program id counts as unregistered, and progId stays untouched.
  if (found == Classes().end() || found->second.progId.IsEmpty()) return REGDB_E_CLASSNOTREG;
  progId = found->second.progId;
  return S_OK;
}
