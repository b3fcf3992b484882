#include "platform/library/resources.h"

#include <elf.h>

#include "platform/text/bytes.h"
#include "platform/text/encoding.h"

namespace {

// Empty for a library without resources.
std::optional<ByteView> FindResourceSection(std::string_view file) {
  if (!file.starts_with(ELFMAG)) return std::nullopt;
  ByteReader reader(AsBytes(file));
  const auto header = reader.Read<Elf64_Ehdr>();
  const auto section = [&](size_t index) {
    return reader.Seek(header.e_shoff + index * sizeof(Elf64_Shdr)).Read<Elf64_Shdr>();
  };
  const auto content = [&](const Elf64_Shdr& entry) {
    return reader.Seek(entry.sh_offset).ReadBytes(entry.sh_size);
  };
  constexpr std::string_view kName(RESOURCE_SECTION, sizeof RESOURCE_SECTION);
  const std::string_view names = AsChars(content(section(header.e_shstrndx)));
  ByteView found;
  for (size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr entry = section(i);
    if (entry.sh_name < names.size() && names.substr(entry.sh_name).starts_with(kName)) {
      found = content(entry);
    }
  }
  return reader.Ok() ? std::optional(found) : std::nullopt;
}

}  // namespace

std::optional<ResourceTable> ResourceTable::Read(std::string_view file) {
  const auto section = FindResourceSection(file);
  if (!section) return std::nullopt;
  ResourceTable table;
  ByteReader reader(*section);
  while (reader.Ok() && reader.Remaining() > 0) {
    const auto type = reader.Read<ResourceType>();
    if (type == 0) continue;
    const auto [id, nameSize, dataSize] = reader.Read<std::array<int32_t, 3>>();
    CString name = FromUtf8(AsChars(reader.ReadBytes(nameSize)));
    const std::string_view data = AsChars(reader.ReadBytes(dataSize));
    if (type == RT_STRING) {
      table.strings_[id] = FromUtf8(data);
    } else {
      table.others_[{type, id, name.MakeUpper()}] = data;
    }
  }
  return reader.Ok() ? std::optional(std::move(table)) : std::nullopt;
}

std::wstring_view ResourceTable::String(int32_t id) const {
  const auto found = strings_.find(id);
  return found == strings_.end() ? std::wstring_view() : found->second.View();
}

std::optional<std::string_view> ResourceTable::Find(ResourceType type, int32_t id,
                                                    std::wstring_view name) const {
  const auto found = others_.find({type, id, CString(name).MakeUpper()});
  if (found == others_.end()) return std::nullopt;
  return found->second;
}
