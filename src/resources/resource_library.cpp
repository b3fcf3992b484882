/*
 * Keeps the handle of the resource library, through which texts are fetched, so
 * DvTcLoadResourceLibrary has to run first.
 */
#include "src/resources/resource_library.h"

#include "platform/library/resources.h"

namespace {

HMODULE resourceLibrary = nullptr;

}  // namespace

bool DvTcLoadResourceLibrary() {
  resourceLibrary = LoadLibraryW(kResourceLibraryName);
  return resourceLibrary;
}

HMODULE DvTcResourceLibrary() { return resourceLibrary; }

CString DvTcLoadString(StringId id) { return LoadStringW(resourceLibrary, id); }
