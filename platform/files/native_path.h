// Where a Windows path lies in the real file system. C: is its root, and a name that has no exact
// match is matched without regard to case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing for an empty path and for a drive or share that does not exist. The file need not exist.
std::optional<std::string> NativePath(std::wstring_view path);

// A name without an exact match costs a search of its folder, and every new file has such a name.
// While one of these lives, this thread lists each folder only once, and so does not see what other
// programs add to it meanwhile under another spelling.
class [[nodiscard]] RememberedFolders {
 public:
  RememberedFolders();
  RememberedFolders(const RememberedFolders&) = delete;
  RememberedFolders& operator=(const RememberedFolders&) = delete;
  ~RememberedFolders();
};
