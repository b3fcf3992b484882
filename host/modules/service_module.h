// The entry point of a module that does nothing but offer the functions of one service.
#pragma once

#include "host/editor/dynamic_linker.h"

inline AppResult OfferService(std::wstring_view service, AppMessage message, DvRxModule* module) {
  if (message != kLoadMessage) return kAppOk;
  dvrxDynamicLinker()->declareMultiDocumentAware(module);
  dvrxDynamicLinker()->registerService(service, module);
  return kAppOk;
}
