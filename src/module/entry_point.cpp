// The module's life in the host: loading, the host's messages, and its help strings.
#include "host/util/utilities.h"
#include "platform/text/encoding.h"
#include "platform/user/user.h"
#include "src/manager/com_module.h"
#include "src/manager/tool_utils.h"
#include "src/manager/tools_manager.h"
#include "src/module/exports.h"
#include "src/resources/resource_library.h"

namespace {

constexpr std::wstring_view kDependentModules[] = {L"DvWkSymbols.dvx", L"dvismobj17.dve"};

bool LoadResourcesAndDependencies(DvRxDynamicLinker& linker) {
  if (!DvTcLoadResourceLibrary()) {
    AfxMessageBox(Format(L"FATAL ERROR: Unable to load file '%s'. %s.\nPress OK to abort.",
                         kResourceLibraryName, DvUt::GetSystemErrorMessage(GetLastError())),
                  MB_ICONERROR);
    return false;
  }
  const DvTcUndoRecordingPause pause;
  for (const std::wstring_view module : kDependentModules) linker.loadModule(module);
  return true;
}

AppResult Start(DvRxModule* module) {
  DvRxDynamicLinker* linker = dvrxDynamicLinker();
  if (!linker) return kAppError;
  linker->allowUnloading(module);
  linker->declareMultiDocumentAware(module);
  return LoadResourcesAndDependencies(*linker) ? kAppOk : kAppError;
}

}  // namespace

BOOL DllMain(HINSTANCE instance, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) ComModule().Init(instance);
  return true;
}

AppResult dvrxEntryPoint(AppMessage message, DvRxModule* module) {
  if (message == kLoadMessage) return Start(module);
  if (message == kQuitMessage || message == kBeforeQuitMessage) ToolsManager().Cleanup();
  return kAppOk;
}

HRESULT DllCanUnloadNow() { return ComModule().GetLockCount() == 0 ? S_OK : S_FALSE; }

HRESULT DLLGetDocumentation(const ITypeInfo*, LCID, DWORD context, BSTR* text) {
  if (text) *text = DvUt::DvUtA2OLE(ToAnsi(DvTcLoadString(static_cast<StringId>(context))));
  return S_OK;
}
