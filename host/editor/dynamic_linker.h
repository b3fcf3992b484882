// The loader of the host's modules. A module is a library that exports dvrxEntryPoint; it may
// register a service, whose functions other modules then look up by name.
#pragma once

#include <list>
#include <string_view>

#include "host/util/rx_object.h"
#include "platform/library/library.h"

enum AppMessage : int32_t {
  kLoadMessage = 1,
  kUnloadMessage = 2,
  kQuitMessage = 8,
  kBeforeQuitMessage = 13,
};

enum AppResult : int32_t { kAppOk = 0, kAppError = 1 };

// What a module is given with each message, and names itself by.
struct DvRxModule;

using DvRxEntryPoint = AppResult(AppMessage message, DvRxModule* module);

class DvRxDynamicLinker : public DvRxObject {
  DV_DECLARE_CLASS();

  DvRxDynamicLinker();
  DvRxDynamicLinker(const DvRxDynamicLinker&) = delete;
  DvRxDynamicLinker& operator=(const DvRxDynamicLinker&) = delete;
  ~DvRxDynamicLinker() override;

  // False for a module that is loaded already, is missing or answers its first message with an
  // error.
  bool loadModule(std::wstring_view name);
  // A module may ask this from inside its own code, so it only goes with the next finishUnloading.
  // False for one that is not loaded or has not allowed it.
  bool unloadModule(std::wstring_view name);
  void finishUnloading();
  bool isLoaded(std::wstring_view name) const;
  // Tells every module that the host quits, and unloads them all.
  void quit();

  // What a module says of itself when it is loaded.
  void allowUnloading(DvRxModule* module);
  void declareMultiDocumentAware(DvRxModule* module);
  void registerService(std::wstring_view service, DvRxModule* module);

  bool allModulesAreMultiDocumentAware() const;
  bool hasService(std::wstring_view service) const;

  // Null when the service is not registered or does not export the function.
  template <class Function>
  Function* getSymbolAddress(std::wstring_view service, const char* name) const {
    return GetProcAddress<Function>(libraryOf(service), name);
  }

 private:
  HMODULE libraryOf(std::wstring_view service) const;

  std::list<DvRxModule> modules_;
};

inline constexpr std::wstring_view kDynamicLinkerKey = L"DynamicLinker";

// The host's registry of its own services; null for an unknown key.
DvRxObject* dvrxSysRegistry(std::wstring_view key);

inline DvRxDynamicLinker* dvrxDynamicLinker() {
  return dynamic_cast<DvRxDynamicLinker*>(dvrxSysRegistry(kDynamicLinkerKey));
}

bool dvrxLoadModule(std::wstring_view name);
bool dvrxUnloadModule(std::wstring_view name);
bool dvrxServiceIsRegistered(std::wstring_view service);
