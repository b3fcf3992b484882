#include "host/editor/dynamic_linker.h"

#include <algorithm>

#include "platform/files/file.h"
#include "platform/files/path.h"

DV_DEFINE_CLASS(DvRxDynamicLinker, DvRxObject);

struct DvRxModule {
  CString path;
  ScopedLibrary library;  // null for a module that is part of the host
  CString service;
  bool unloadable = false;
  bool multiDocumentAware = false;
  bool leaving = false;

  AppResult send(AppMessage message) {
    if (!library) return kAppOk;
    auto* entry = GetProcAddress<DvRxEntryPoint>(library.get(), "dvrxEntryPoint");
    return entry ? entry(message, this) : kAppError;
  }
};

namespace {

// Modules that others ask for by name and whose classes this host has in its drawing library.
constexpr std::wstring_view kBuiltInModules[] = {L"DvWkSymbols.dvx", L"dvismobj17.dve"};

bool IsBuiltIn(std::wstring_view name) {
  return std::ranges::any_of(kBuiltInModules,
                             [&](auto known) { return EqualsNoCase(known, name); });
}

template <class Modules>
auto* FindModule(Modules& modules, std::wstring_view name) {
  const CString path = LibraryPath(name);
  const auto found = std::ranges::find_if(
      modules, [&](const DvRxModule& module) { return IsSameFile(module.path, path); });
  return found == modules.end() ? nullptr : &*found;
}

}  // namespace

DvRxDynamicLinker::DvRxDynamicLinker() = default;

DvRxDynamicLinker::~DvRxDynamicLinker() = default;

bool DvRxDynamicLinker::loadModule(std::wstring_view name) {
  if (DvRxModule* known = FindModule(modules_, name)) return std::exchange(known->leaving, false);
  const bool builtIn = IsBuiltIn(name);
  ScopedLibrary library(builtIn ? nullptr : LoadLibraryW(name));
  if (!library && !builtIn) return false;
  const auto module = modules_.insert(
      modules_.end(),
      {.path = LibraryPath(name), .library = std::move(library), .multiDocumentAware = builtIn});
  if (module->send(kLoadMessage) == kAppOk) return true;
  modules_.erase(module);
  return false;
}

bool DvRxDynamicLinker::unloadModule(std::wstring_view name) {
  DvRxModule* module = FindModule(modules_, name);
  return module && module->unloadable && !std::exchange(module->leaving, true);
}

void DvRxDynamicLinker::finishUnloading() {
  modules_.remove_if([](DvRxModule& module) {
    if (module.leaving) module.send(kUnloadMessage);
    return module.leaving;
  });
}

bool DvRxDynamicLinker::isLoaded(std::wstring_view name) const {
  return FindModule(modules_, name);
}

void DvRxDynamicLinker::quit() {
  for (const AppMessage message : {kBeforeQuitMessage, kQuitMessage}) {
    for (DvRxModule& module : modules_) module.send(message);
  }
  for (DvRxModule& module : modules_) module.leaving = true;
  finishUnloading();
}

void DvRxDynamicLinker::allowUnloading(DvRxModule* module) { module->unloadable = true; }

void DvRxDynamicLinker::declareMultiDocumentAware(DvRxModule* module) {
  module->multiDocumentAware = true;
}

void DvRxDynamicLinker::registerService(std::wstring_view service, DvRxModule* module) {
  module->service = service;
}

bool DvRxDynamicLinker::allModulesAreMultiDocumentAware() const {
  return std::ranges::all_of(modules_, &DvRxModule::multiDocumentAware);
}

bool DvRxDynamicLinker::hasService(std::wstring_view service) const { return libraryOf(service); }

HMODULE DvRxDynamicLinker::libraryOf(std::wstring_view service) const {
  for (const DvRxModule& module : modules_) {
    if (module.service == service) return module.library.get();
  }
  return nullptr;
}

DvRxObject* dvrxSysRegistry(std::wstring_view key) {
  static DvRxDynamicLinker linker;
  return key == kDynamicLinkerKey ? &linker : nullptr;
}

bool dvrxLoadModule(std::wstring_view name) { return dvrxDynamicLinker()->loadModule(name); }

bool dvrxUnloadModule(std::wstring_view name) { return dvrxDynamicLinker()->unloadModule(name); }

bool dvrxServiceIsRegistered(std::wstring_view service) {
  return dvrxDynamicLinker()->hasService(service);
}
