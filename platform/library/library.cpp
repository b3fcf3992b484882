#include "platform/library/library.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <list>

#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/library/resources.h"
#include "platform/text/encoding.h"

struct Library {
  CString path;
  void* code = nullptr;  // null for a library loaded as data
  int loads = 1;
  std::optional<ResourceTable> resources;  // read on first use
};

namespace {

// Never destroyed: libraries that are still loaded at exit use it from their own destructors.
std::list<Library>& Libraries() {
  static auto& libraries = *new std::list<Library>;
  return libraries;
}

void Notify(Library& library, DllReason reason) {
  using DllMain = BOOL(HINSTANCE, DWORD, void*);
  if (auto* entry = GetProcAddress<DllMain>(&library, "DllMain")) entry(&library, reason, nullptr);
}

std::optional<ResourceTable> ReadResources(const CString& path) {
  return ResourceTable::Read(ReadWholeFile(path).value_or(""));
}

const ResourceTable* ResourcesOf(HMODULE library) {
  if (!library) return nullptr;
  if (!library->resources) library->resources = ReadResources(library->path);
  return library->resources ? &*library->resources : nullptr;
}

HMODULE Refuse(SystemError error) {
  SetLastError(error);
  return nullptr;
}

HMODULE LoadData(const CString& path) {
  auto resources = ReadResources(path);
  if (!resources) return Refuse(ERROR_BAD_EXE_FORMAT);
  return &Libraries().emplace_back(Library{.path = path, .resources = std::move(resources)});
}

HMODULE LoadCode(const CString& path) {
  const bool executable = path == GetModuleFileNameW(nullptr);
  void* const code = dlopen(executable ? nullptr : NativePath(path)->c_str(), RTLD_NOW);
  if (!code) return Refuse(ERROR_BAD_EXE_FORMAT);
  if (const auto known = std::ranges::find(Libraries(), code, &Library::code);
      known != Libraries().end()) {
    dlclose(code);
    ++known->loads;
    return &*known;
  }
  Library& library = Libraries().emplace_back(Library{.path = path, .code = code});
  Notify(library, DLL_PROCESS_ATTACH);
  return &library;
}

}  // namespace

HMODULE LoadLibraryExW(std::wstring_view name, LoadLibraryMode mode) {
  const CString path = LibraryPath(name);
  if (!PathFileExistsW(path)) return Refuse(ERROR_MOD_NOT_FOUND);
  return mode == LOAD_LIBRARY_AS_DATAFILE ? LoadData(path) : LoadCode(path);
}

void FreeLibrary(HMODULE library) {
  if (!library || --library->loads > 0) return;
  Notify(*library, DLL_PROCESS_DETACH);
  if (library->code) dlclose(library->code);
  Libraries().remove_if([&](const Library& known) { return &known == library; });
}

void* GetProcAddress(HMODULE library, const char* name) {
  return library && library->code ? dlsym(library->code, name) : nullptr;
}

CString GetModuleFileNameW(HMODULE library) {
  if (library) return library->path;
  return GetFullPathNameW(FromUtf8(std::filesystem::read_symlink("/proc/self/exe").native()));
}

CString LibraryPath(std::wstring_view name) {
  if (!PathIsFileSpecW(name)) return GetFullPathNameW(name);
  return PathAppendW(PathRemoveFileSpecW(GetModuleFileNameW(nullptr)), name);
}

std::wstring_view LoadStringW(HMODULE library, int32_t id) {
  const ResourceTable* resources = ResourcesOf(library);
  return resources ? resources->String(id) : std::wstring_view();
}

std::optional<std::string_view> FindResourceW(HMODULE library, ResourceType type, int32_t id) {
  const ResourceTable* resources = ResourcesOf(library);
  return resources ? resources->Find(type, id, {}) : std::nullopt;
}

std::optional<std::string_view> FindResourceW(HMODULE library, ResourceType type,
                                              std::wstring_view name) {
  const ResourceTable* resources = ResourcesOf(library);
  return resources ? resources->Find(type, 0, name) : std::nullopt;
}
