// Functions of the host's modules, which are only loaded when a tool first needs one.
#pragma once

#include "host/editor/dynamic_linker.h"

// Null when the module cannot be loaded or lacks the function.
template <class Function>
Function* DvTcFindServiceFunction(std::wstring_view module, std::wstring_view service,
                                  const char* name) {
  if (!dvrxServiceIsRegistered(service)) dvrxLoadModule(module);
  const DvRxDynamicLinker* linker = dvrxDynamicLinker();
  return linker ? linker->getSymbolAddress<Function>(service, name) : nullptr;
}
