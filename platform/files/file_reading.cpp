// Reading files.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file.h"
#include "platform/files/native_file.h"

std::optional<size_t> ReadFile(const FileHandle& file, std::span<char> buffer) {
  size_t filled = 0;
  while (filled < buffer.size()) {
    const ssize_t count = read(file.Descriptor(), buffer.data() + filled, buffer.size() - filled);
    if (count == 0) break;
    if (count > 0) filled += count;
    if (count < 0 && errno != EINTR) {
      FailWithErrno();
      return std::nullopt;
    }
  }
  return filled;
}

std::optional<std::string> ReadWholeFile(std::wstring_view path, FileVersion* version) {
  const FileHandle file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ);
  if (!file) return std::nullopt;
  const std::optional<FileVersion> read = GetFileVersion(file);
  if (!read) return std::nullopt;
  std::string content;
  content.reserve(read->size);
  char block[1 << 16];
  while (true) {
    const std::optional<size_t> count = ReadFile(file, block);
    if (!count) return std::nullopt;
    if (*count == 0) break;
    content.append(block, *count);
  }
  if (version) *version = *read;
  return content;
}
