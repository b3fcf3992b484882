// Libraries that are loaded at run time, as code or only for their resources.
#pragma once

#include <memory>
#include <string_view>

#include "platform/com/unknown.h"
#include "platform/text/cstring.h"

struct Library;
using HMODULE = Library*;
using HINSTANCE = HMODULE;

enum DllReason : DWORD { DLL_PROCESS_DETACH = 0, DLL_PROCESS_ATTACH = 1 };
enum LoadLibraryMode : DWORD { LOAD_LIBRARY_AS_CODE = 0, LOAD_LIBRARY_AS_DATAFILE = 2 };

// A bare name is looked for beside the executable. Loads are counted; a library that exports
// DllMain hears of the first load and the last release. A library loaded as data never runs.
HMODULE LoadLibraryExW(std::wstring_view name, LoadLibraryMode mode);
inline HMODULE LoadLibraryW(std::wstring_view name) {
  return LoadLibraryExW(name, LOAD_LIBRARY_AS_CODE);
}
void FreeLibrary(HMODULE library);

struct LibraryReleaser {
  void operator()(HMODULE library) const { FreeLibrary(library); }
};
using ScopedLibrary = std::unique_ptr<Library, LibraryReleaser>;

void* GetProcAddress(HMODULE library, const char* name);

template <class Function>
Function* GetProcAddress(HMODULE library, const char* name) {
  return reinterpret_cast<Function*>(GetProcAddress(library, name));
}

// The full path of a library, or of the executable for null.
CString GetModuleFileNameW(HMODULE library);

// The file that loading `name` would load.
CString LibraryPath(std::wstring_view name);
