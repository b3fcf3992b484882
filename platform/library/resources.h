// The resources of a library: strings, dialog templates and pictures. They are packed at compile
// time into a section of the file, from which they can be read without running any of it.
//
//   constexpr Resource kStrings[] = {StringResource(IDS_GREETING, "Hello, %s.")};
//   EMBED_RESOURCES(kStrings);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "platform/library/library.h"

enum ResourceType : uint8_t { RT_BITMAP = 2, RT_DIALOG = 5, RT_STRING = 6, RT_RCDATA = 10 };

// Known by a number or by a name. Texts are UTF-8.
struct Resource {
  ResourceType type;
  int32_t id = 0;
  std::string_view name;
  std::string_view data;
};

constexpr Resource StringResource(int32_t id, std::string_view text) {
  return {.type = RT_STRING, .id = id, .data = text};
}

// Both stay valid while the library is loaded. A missing string is empty; names ignore case.
std::wstring_view LoadStringW(HMODULE library, int32_t id);
std::optional<std::string_view> FindResourceW(HMODULE library, ResourceType type, int32_t id);
std::optional<std::string_view> FindResourceW(HMODULE library, ResourceType type,
                                              std::wstring_view name);

#define RESOURCE_SECTION ".resources"
#define EMBED_RESOURCES(table)                                                 \
  [[gnu::section(RESOURCE_SECTION), gnu::used]] constexpr auto table##Packed = \
      PackResources<table>()

// A record is the type (never 0, which pads), then the id and the two lengths as 32-bit numbers,
// then the name and the data.
template <const auto& kTable>
consteval auto PackResources() {
  constexpr size_t kSize = [] {
    size_t size = 0;
    for (const Resource& resource : kTable) {
      size += 1 + 3 * sizeof(uint32_t) + resource.name.size() + resource.data.size();
    }
    return size;
  }();
  std::array<char, kSize> packed{};
  char* next = packed.data();
  for (const Resource& resource : kTable) {
    *next++ = static_cast<char>(resource.type);
    for (const size_t number : {size_t(resource.id), resource.name.size(), resource.data.size()}) {
      for (int shift = 0; shift < 32; shift += 8) *next++ = static_cast<char>(number >> shift);
    }
    for (const char byte : resource.name) *next++ = byte;
    for (const char byte : resource.data) *next++ = byte;
  }
  return packed;
}

// The resources of one library file.
class ResourceTable {
 public:
  // Nothing when the bytes are not a library.
  static std::optional<ResourceTable> Read(std::string_view file);

  std::wstring_view String(int32_t id) const;
  std::optional<std::string_view> Find(ResourceType type, int32_t id, std::wstring_view name) const;

 private:
  std::unordered_map<int32_t, CString> strings_;
  std::map<std::tuple<ResourceType, int32_t, CString>, std::string> others_;
};
