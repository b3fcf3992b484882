// An empty folder for the files of one test. It is the current folder while it lives.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/text/cstring.h"

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();

  const std::filesystem::path& Native() const { return folder_; }
  // The full Windows path of a file in the folder.
  CString Path(std::wstring_view name) const;
  // Writes a file, making its folder, and answers its full path.
  CString Write(std::wstring_view name, std::string_view content) const;
  // Empty when the file is missing.
  std::string Read(std::wstring_view name) const;

 private:
  std::filesystem::path previous_ = std::filesystem::current_path();
  std::filesystem::path folder_;
};
