/*
 * Brings up the parts a tool plug-in needs and takes them down again in a set order. The
 * constructor resets the variables, registers the host's own COM classes, routes the plug-in's
 * classes to its DllGetClassObject, adds an empty document and then loads the module. The
 * destructor lets go of the palette, the modules and the documents before it revokes classes and
 * looks for leftovers. PluginClasses feeds both registration and revocation, so the stock tools
 * must be the same at both times.
 */
#include "host/palette/application.h"

#include "host/catalog/catalog_manager.h"
#include "host/editor/commands.h"
#include "host/editor/dynamic_linker.h"
#include "host/editor/system_variables.h"
#include "host/palette/property_editors.h"
#include "host/util/download_service.h"
#include "host/util/faults.h"
#include "platform/com/activation.h"
#include "platform/com/com_object.h"
#include "platform/network/raw_socket.h"

namespace {

HRESULT CreateDownloadService(IUnknown* outer, const IID& iid, void** object) {
  if (!dvrxServiceIsRegistered(kDownloadService)) dvrxLoadModule(kDownloadModule);
  auto* create = dvrxDynamicLinker()->getSymbolAddress<decltype(DvCreateDownloadService)>(
      kDownloadService, "DvCreateDownloadService");
  // A module that did not load, or lacks the function, gives the caller the usual answer for an
  // unknown class.
  return create ? create(outer, iid, object) : REGDB_E_CLASSNOTREG;
}

void RegisterHostClasses() {
  CoRegisterClass(IDownloadService::kClsid, {.create = CreateDownloadService});
  RegisterRawSocketService();
  RegisterPropertyEditors();
}

// What an installer would enter in the registry for the plug-in.
std::vector<CLSID> PluginClasses() {
  constexpr CLSID kPropertyDialog = "{B5886632-C3BC-4DE8-87FE-5CB5344F08AA}"_guid;
  std::vector<CLSID> classes = {kPropertyDialog};
  for (const auto& stockTool : DvTcGetManager()->GetStockTools())
    classes.push_back(stockTool->GetID());
  return classes;
}

}  // namespace

DvApplication::DvApplication(std::wstring_view toolsModule)
    : comObjectsBefore_(LiveComObjectCount()), toolServer_(LoadLibraryW(toolsModule)) {
  dvedResetVariables();
  RegisterHostClasses();
  RegisterToolClasses();
  dvDocManagerPtr()->addDocument(std::make_unique<DvDbDatabase>());
  started_ = dvrxLoadModule(toolsModule);
}

DvApplication::~DvApplication() {
  palette_.reset();
  dvrxDynamicLinker()->quit();
  dvDocManagerPtr()->closeAll();
  for (const CLSID& clsid : PluginClasses()) CoRevokeClass(clsid);

  auto* canUnload = GetProcAddress<HRESULT()>(toolServer_.get(), "DllCanUnloadNow");
  // S_FALSE here means that the plug-in still counts objects or locks. A library without this
  // export is not asked.
  if (canUnload && canUnload() != S_OK) ReportFault(L"the plug-in is still locked at exit");
  // Compared with the count taken at the start and not with zero, so objects that were alive
  // before the host are not blamed on the plug-in.
  if (LiveComObjectCount() != comObjectsBefore_)
    ReportFault(L"COM objects are still alive at exit");
}

void DvApplication::RegisterToolClasses() {
  using GetClassObject = HRESULT(const CLSID&, const IID&, void**);
  auto* getClassObject = GetProcAddress<GetClassObject>(toolServer_.get(), "DllGetClassObject");
  if (!getClassObject) return;
  for (const CLSID& clsid : PluginClasses()) {
    // Captures by value: clsid refers into a list that ends with this loop, while the lambda is
    // called later.
    const auto create = [=](IUnknown* outer, const IID& iid, void** object) {
      CComPtr<IClassFactory> factory;
      const HRESULT found = getClassObject(clsid, IClassFactory::kIid, factory.OutVoid());
      return FAILED(found) ? found : factory->CreateInstance(outer, iid, object);
    };
    CoRegisterClass(clsid, {.create = create});
  }
}

void DvApplication::Idle() {
  // Runs before finishUnloading, so a command queued by a module on its way out still finds its
  // code.
  dvedRunQueuedCommands();
  dvrxDynamicLinker()->finishUnloading();
  for (const auto& document : dvDocManagerPtr()->documents()) {
    document->database()->reportOpenObjects();
    if (document->isLocked()) ReportFault(L"a document was left locked");
  }
}
