// Makes one file operation fail as a bad disk would. The test executable stands between the
// platform and the C library, so the code under test has no seam for this and runs its real error
// paths.
#pragma once

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

class FileFault {
 public:
  // As the error of a read or a write: the call answers that it moved nothing, and sets no reason.
  static constexpr int kMovesNothing = 0;

  // While it lives, the `ordinal`th operation of this thread on a file in one of the folders fails,
  // with `error` as the C library's reason.
  FileFault(int ordinal, std::vector<std::filesystem::path> folders, int error = EIO);
  FileFault(const FileFault&) = delete;
  FileFault& operator=(const FileFault&) = delete;
  ~FileFault();

  // The call and its file; empty as long as nothing has been made to fail.
  const std::string& Victim() const { return victim_; }

  // For the intercepted calls: counts one, and sets errno when it is the one to fail.
  static bool Strikes(const char* call, const char* path);
  static bool Strikes(const char* call, int descriptor);
  // What the call that failed answers.
  static int Answer() { return armed_->error_ == kMovesNothing ? 0 : -1; }

 private:
  static thread_local FileFault* armed_;

  int remaining_;
  int error_;
  std::vector<std::filesystem::path> folders_;
  std::string victim_;
};
