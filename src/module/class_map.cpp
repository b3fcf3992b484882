// The COM classes of the module and their factories.
#include "platform/com/activation.h"
#include "src/framework/dynamic_property_object.h"
#include "src/module/exports.h"
#include "src/tools/author/author_tool.h"
#include "src/tools/block/block_tool.h"
#include "src/tools/command/command_tool.h"
#include "src/tools/hatch/hatch_tool.h"
#include "src/tools/mleader/mleader_tool.h"
#include "src/tools/raster/raster_tool.h"
#include "src/tools/section/section_tool.h"
#include "src/tools/table/table_tool.h"
#include "src/ui/co_property_dialog.h"

namespace {

// A factory lives as long as the module, and holds a lock on it while anyone outside holds the
// factory.
class CClassFactory final : public IClassFactory {
 public:
  template <class Class>
  static constexpr CClassFactory Of() {
    return {Class::kClsid, CComObject<Class>::CreateInstance};
  }

  const CLSID& ClassId() const { return clsid_; }

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return E_POINTER;
    *object = FindAmong<IUnknown, IClassFactory>(this, iid);
    if (*object) AddRef();
    return OkOr(E_NOINTERFACE, *object);
  }

  ULONG AddRef() override {
    if (references_++ == 0) ComModule().Lock();
    return references_;
  }

  ULONG Release() override {
    if (--references_ == 0) ComModule().Unlock();
    return references_;
  }

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    return create_(outer, iid, object);
  }

  HRESULT LockServer(BOOL lock) override {
    lock ? ComModule().Lock() : ComModule().Unlock();
    return S_OK;
  }

 private:
  using Creator = HRESULT (*)(IUnknown* outer, const IID& iid, void** object);

  constexpr CClassFactory(const CLSID& clsid, Creator create) : clsid_(clsid), create_(create) {}

  CLSID clsid_;
  Creator create_;
  ULONG references_ = 0;
};

constinit CClassFactory objectMap[] = {
    CClassFactory::Of<CCoPropDynamic>(),   CClassFactory::Of<CDravBlockTool>(),
    CClassFactory::Of<CDravHatchTool>(),   CClassFactory::Of<CDravCommandTool>(),
    CClassFactory::Of<CDravRasterTool>(),  CClassFactory::Of<CDravTableTool>(),
    CClassFactory::Of<CDravAuthorTool>(),  CClassFactory::Of<CDravSectionTool>(),
    CClassFactory::Of<CDravMLeaderTool>(), CClassFactory::Of<CCoPropertyDialog>(),
};

}  // namespace

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  for (CClassFactory& factory : objectMap) {
    if (factory.ClassId() == clsid) return factory.QueryInterface(iid, object);
  }
  return CLASS_E_CLASSNOTAVAILABLE;
}
