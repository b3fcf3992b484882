/*
 * Lets a test make one chosen file operation fail. The functions at the end hide those of the C
 * library; each asks Strikes whether to fail and otherwise calls the real one. A living FileFault
 * holds the folders to watch, the count and the error.
 */
#include "tests/support/file_fault.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>

namespace fs = std::filesystem;

// One pointer for each thread, so calls on other threads are neither counted nor failed.
thread_local FileFault* FileFault::armed_ = nullptr;

// The ordinal counts from 1. The object registers its own address and the destructor clears it, so
// one fault at a time can be armed on a thread.
FileFault::FileFault(int ordinal, std::vector<fs::path> folders, int error)
    : remaining_(ordinal), error_(error), folders_(std::move(folders)) {
  armed_ = this;
}

FileFault::~FileFault() { armed_ = nullptr; }

bool FileFault::Strikes(const char* call, const char* path) {
  if (!armed_) return false;
  const auto holdsPath = [file = std::string_view(path)](const fs::path& folder) {
    return file.starts_with(folder.native());
  };
  // The folder is tested first, so calls elsewhere do not lower the count. With ordinal 3, two
  // matching calls pass, the third fails, and later ones pass as the count goes below zero.
  if (std::ranges::none_of(armed_->folders_, holdsPath) || --armed_->remaining_ != 0) return false;
  armed_->victim_ = std::string(call) + ' ' + path;
  // Set last, because building the string may change errno.
  errno = armed_->error_;
  return true;
}

bool FileFault::Strikes(const char* call, int descriptor) {
  if (!armed_) return false;
  std::error_code unnamed;
  // Linux shows the file behind a descriptor as a link here. If it cannot be read, the path is
  // empty and no exception is thrown.
  const fs::path file = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), unnamed);
  return Strikes(call, file.c_str());
}

namespace {

// Hands a call on to the function that `Ours` hides, unless it is the one to fail.
template <auto Ours, class File, class... Rest>
auto Intercept(const char* call, File file, Rest... rest) {
  // Looked up once for each hidden function. RTLD_NEXT finds the definition after this one; a
  // plain call would come back here.
  static const auto next = reinterpret_cast<decltype(Ours)>(dlsym(RTLD_NEXT, call));
  return FileFault::Strikes(call, file) ? FileFault::Answer() : next(file, rest...);
}

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

int open(const char* path, int flags, ...) {
  va_list rest;
  va_start(rest, flags);
  // The mode argument is there only with these flags, and must not be read otherwise. O_TMPFILE
  // consists of several bits, so all of them are compared.
  const bool creates = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
  const mode_t mode = creates ? va_arg(rest, mode_t) : 0;
  va_end(rest);
  return Intercept<open>("open", path, flags, mode);
}

ssize_t read(int file, void* data, size_t size) {
  return Intercept<read>("read", file, data, size);
}

ssize_t write(int file, const void* data, size_t size) {
  return Intercept<write>("write", file, data, size);
}

int fsync(int file) { return Intercept<fsync>("fsync", file); }

int rename(const char* from, const char* to) noexcept {
  return Intercept<rename>("rename", from, to);
}

int mkdir(const char* path, mode_t mode) noexcept { return Intercept<mkdir>("mkdir", path, mode); }

int unlink(const char* path) noexcept { return Intercept<unlink>("unlink", path); }

int fchmod(int file, mode_t mode) noexcept { return Intercept<fchmod>("fchmod", file, mode); }

int fchown(int file, uid_t owner, gid_t group) noexcept {
  return Intercept<fchown>("fchown", file, owner, group);
}

int flock(int file, int operation) noexcept { return Intercept<flock>("flock", file, operation); }

// Fails with a null pointer and not with the Answer that Intercept gives, so it is written out.
DIR* opendir(const char* path) {
  static const auto next = reinterpret_cast<decltype(&opendir)>(dlsym(RTLD_NEXT, "opendir"));
  return FileFault::Strikes("opendir", path) ? nullptr : next(path);
}

}  // extern "C"
#pragma GCC visibility pop
