// The C library's reasons, as the system names them.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/files/native_file.h"

namespace {

// What is not here is taken for a fault of the device.
constexpr std::pair<int, SystemError> kErrnoErrors[] = {
    {ENOENT, ERROR_FILE_NOT_FOUND},
    {ENOTDIR, ERROR_DIRECTORY},
    {EACCES, ERROR_ACCESS_DENIED},
    {EPERM, ERROR_ACCESS_DENIED},
    {EROFS, ERROR_WRITE_PROTECT},
    {EISDIR, ERROR_DIRECTORY_NOT_SUPPORTED},
    {ENXIO, ERROR_BAD_FILE_TYPE},
    {EWOULDBLOCK, ERROR_SHARING_VIOLATION},
    {ETXTBSY, ERROR_SHARING_VIOLATION},
    {ENOSPC, ERROR_DISK_FULL},
    {EDQUOT, ERROR_DISK_QUOTA_EXCEEDED},
    {EFBIG, ERROR_FILE_TOO_LARGE},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {ELOOP, ERROR_CANT_RESOLVE_FILENAME},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
};

}  // namespace

bool Fail(SystemError error) {
  SetLastError(error);
  return false;
}

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

SystemError ErrorOfErrno(int code, const std::string& path) {
  if (code == ENOENT && !path.empty()) {
    const std::string folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !IsFolder(folder)) return ERROR_PATH_NOT_FOUND;
  }
  const auto* known = std::ranges::find(kErrnoErrors, code, &std::pair<int, SystemError>::first);
  return known == std::end(kErrnoErrors) ? ERROR_GEN_FAILURE : known->second;
}

bool FailWithErrno(int code, const std::string& path) { return Fail(ErrorOfErrno(code, path)); }
