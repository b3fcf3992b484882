/*
 * Moves the whole process into a new temporary folder and back again, so folders that overlap in
 * time must end in reverse order.
 */
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"

ScratchFolder::ScratchFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "drav-test-XXXXXX";
  // mkdtemp replaces the X's inside pattern itself, and canonical resolves links in the result.
  folder_ = std::filesystem::canonical(mkdtemp(pattern.data()));
  std::filesystem::current_path(folder_);
}

ScratchFolder::~ScratchFolder() {
  // previous_ was set before the constructor's body changed folders; going back first keeps the
  // process out of a deleted folder.
  std::filesystem::current_path(previous_);
  std::filesystem::remove_all(folder_);
}

CString ScratchFolder::Path(std::wstring_view name) const {
  return GetFullPathNameW(PathAppendW(FromUtf8(folder_.native()), name));
}

CString ScratchFolder::Write(std::wstring_view name, std::string_view content) const {
  const CString path = Path(name);
  EXPECT_TRUE(CreateDirectoryW(PathRemoveFileSpecW(path)) &&
              WriteWholeFile(path, content, Durability::kTemporary));
  return path;
}

std::string ScratchFolder::Read(std::wstring_view name) const {
  return ReadWholeFile(Path(name)).value_or("");
}
