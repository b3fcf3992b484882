// Opening files, telling them apart, and the folders that hold them.
#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files/native_file.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"

namespace {

// Devices and pipes are refused: a path in a palette must not be able to hang the process.
bool IsRegularFile(const FileHandle& file) {
  struct stat status {};
  if (fstat(file.Descriptor(), &status) != 0) return FailWithErrno();
  if (S_ISDIR(status.st_mode)) return Fail(ERROR_DIRECTORY_NOT_SUPPORTED);
  return S_ISREG(status.st_mode) || Fail(ERROR_BAD_FILE_TYPE);
}

// A folder that one user makes in another's, as root does for the pictures of a palette that it
// saves, is the other's, so that its owner can still write into it.
void TakeOwnerOfParent(const std::filesystem::path& folder) {
  struct stat parent {
  }, made{};
  if (stat(folder.parent_path().c_str(), &parent) != 0 || stat(folder.c_str(), &made) != 0) return;
  if (parent.st_uid == made.st_uid && parent.st_gid == made.st_gid) return;
  // Where that is not allowed, it stays the maker's, as it would anywhere.
  GiveOwnership([&](uid_t owner, gid_t group) { return chown(folder.c_str(), owner, group); },
                parent.st_uid, parent.st_gid);
}

FileVersion VersionOf(const struct stat& status) {
  constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
  return {.identity = {status.st_dev, status.st_ino},
          .size = status.st_size,
          .modified = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

}  // namespace

FileHandle::~FileHandle() {
  if (*this) close(descriptor_);
}

FileHandle OpenExisting(const std::string& native, FileAccess access, FileShare share) {
  const int mode = access == GENERIC_WRITE ? O_WRONLY : O_RDONLY;
  FileHandle file(
      Uninterrupted([&] { return open(native.c_str(), mode | O_CLOEXEC | O_NONBLOCK); }));
  if (!file || Uninterrupted([&] {
        return flock(file.Descriptor(), (share == FILE_SHARE_NONE ? LOCK_EX : LOCK_SH) | LOCK_NB);
      })) {
    FailWithErrno(errno, native);
    return FileHandle();
  }
  return IsRegularFile(file) ? std::move(file) : FileHandle();
}

FileHandle CreateFileW(std::wstring_view path, FileAccess access, FileShare share) {
  const auto native = Locate(path);
  return native ? OpenExisting(*native, access, share) : FileHandle();
}

std::optional<FileIdentity> GetFileInformationByHandle(const FileHandle& file) {
  const auto version = GetFileVersion(file);
  return version ? std::optional(version->identity) : std::nullopt;
}

std::optional<FileVersion> GetFileVersion(const FileHandle& file) {
  struct stat status {};
  if (fstat(file.Descriptor(), &status) == 0) return VersionOf(status);
  FailWithErrno();
  return std::nullopt;
}

std::optional<FileVersion> GetFileVersion(std::wstring_view path) {
  const auto native = Locate(path);
  struct stat status {};
  if (native && stat(native->c_str(), &status) == 0) return VersionOf(status);
  if (native) FailWithErrno(errno, *native);
  return std::nullopt;
}

bool IsSameFile(std::wstring_view first, std::wstring_view second) {
  if (first.empty() || second.empty()) return false;
  if (first == second) return true;
  const FileHandle a = CreateFileW(first, FILE_QUERY_ONLY, FILE_SHARE_READ);
  const FileHandle b = CreateFileW(second, FILE_QUERY_ONLY, FILE_SHARE_READ);
  if (a && b) {
    const auto identity = GetFileInformationByHandle(a);
    return identity && identity == GetFileInformationByHandle(b);
  }
  return EqualsNoCase(GetFullPathNameW(first), GetFullPathNameW(second));
}

bool PathFileExistsW(std::wstring_view path) {
  const auto native = Locate(path);
  return native && (access(native->c_str(), F_OK) == 0 || FailWithErrno(errno, *native));
}

bool PathIsDirectoryW(std::wstring_view path) {
  const auto native = Locate(path);
  if (!native) return false;
  struct stat status {};
  if (stat(native->c_str(), &status) != 0) {
    return Fail(errno == ENOENT ? ERROR_PATH_NOT_FOUND : ErrorOfErrno(errno, *native));
  }
  return S_ISDIR(status.st_mode) || Fail(ERROR_DIRECTORY);
}

bool PathIsLinkW(std::wstring_view path) {
  const auto native = Locate(path);
  struct stat status {};
  return native && lstat(native->c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::optional<CStringArray> FindFilesW(std::wstring_view folder) {
  const auto native = Locate(folder);
  if (!native) return std::nullopt;
  CStringArray names;
  std::error_code error;
  std::filesystem::directory_iterator entry(*native, error);
  for (; !error && entry != end(entry); entry.increment(error)) {
    if (std::error_code unknown; entry->is_regular_file(unknown)) {
      names.push_back(FromUtf8(entry->path().filename().native()));
    }
  }
  if (error) {
    FailWithErrno(error.value(), *native);
    return std::nullopt;
  }
  return names;
}

CString GetFinalPathNameW(std::wstring_view path) {
  const auto native = Locate(path);
  const auto target = native ? FollowLinks(*native) : std::nullopt;
  std::error_code error;
  const std::filesystem::path real =
      target ? std::filesystem::weakly_canonical(*target, error) : std::filesystem::path();
  return GetFullPathNameW(target && !error ? FromUtf8(real.native()) : CString(path));
}

bool DeleteFileW(std::wstring_view path) {
  const auto native = Locate(path);
  return native && (unlink(native->c_str()) == 0 || FailWithErrno(errno, *native));
}

bool CreateDirectoryW(std::wstring_view path, CStringArray* made) {
  const auto native = Locate(path);
  if (!native) return false;
  // From the top down, as each folder needs the one above it.
  std::vector<std::string> missing;
  for (std::filesystem::path folder = *native; !folder.empty() && !IsFolder(folder);
       folder = folder.parent_path()) {
    missing.push_back(folder);
    if (folder == folder.parent_path()) break;
  }
  for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
    if (Uninterrupted([&] { return mkdir(folder->c_str(), 0777); }) == 0) {
      TakeOwnerOfParent(*folder);
      if (made) made->push_back(FromUtf8(*folder));
    } else if (errno != EEXIST) {
      return FailWithErrno(errno, *folder);
    } else if (!IsFolder(*folder)) {
      return Fail(ERROR_DIRECTORY);
    }
  }
  return true;
}

bool RemoveDirectoryW(std::wstring_view path) {
  const auto native = Locate(path);
  return native && (rmdir(native->c_str()) == 0 || FailWithErrno(errno, *native));
}

TemporaryFile::~TemporaryFile() {
  if (path_.IsEmpty()) return;
  const SystemError error = GetLastError();
  DeleteFileW(path_);
  SetLastError(error);
}
