#include "platform/files/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/files/native_path.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

bool Fail(SystemError error) {
  SetLastError(error);
  return false;
}

// The C library's reasons, as the system names them. What is not here is taken for a fault of the
// device.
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
    {EDQUOT, ERROR_DISK_FULL},
    {EFBIG, ERROR_FILE_TOO_LARGE},
    {ENAMETOOLONG, ERROR_FILENAME_EXCED_RANGE},
    {ELOOP, ERROR_CANT_RESOLVE_FILENAME},
    {EMFILE, ERROR_TOO_MANY_OPEN_FILES},
    {ENFILE, ERROR_TOO_MANY_OPEN_FILES},
};

bool IsFolder(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// A missing file is told from a missing folder on its way, as the system does.
SystemError ErrorOfErrno(int code, const std::string& path) {
  if (code == ENOENT && !path.empty()) {
    const std::string folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !IsFolder(folder)) return ERROR_PATH_NOT_FOUND;
  }
  const auto* known = std::ranges::find(kErrnoErrors, code, &std::pair<int, SystemError>::first);
  return known == std::end(kErrnoErrors) ? ERROR_GEN_FAILURE : known->second;
}

bool FailWithErrno(int code = errno, const std::string& path = {}) {
  return Fail(ErrorOfErrno(code, path));
}

// The folder is made once, when it is first asked for. One that could not be made keeps the
// reason, and every file said to be in it fails for that reason.
class PrivateFolder {
 public:
  PrivateFolder() {
    const char* parent = std::getenv("TMPDIR");
    native_ = std::string(parent && *parent ? parent : "/tmp") + "/drav-XXXXXX";
    std::string made = native_;
    if (mkdtemp(made.data())) {
      native_ = made;
    } else {
      failure_ = ErrorOfErrno(errno, native_);
    }
  }
  ~PrivateFolder() {
    std::error_code ignored;
    if (failure_ == ERROR_SUCCESS) std::filesystem::remove_all(native_, ignored);
  }

  CString Path() const { return GetFullPathNameW(FromUtf8(native_)); }

  bool Refuses(std::wstring_view path) const {
    if (failure_ == ERROR_SUCCESS) return false;
    const CString folder = Path(), full = GetFullPathNameW(path);
    return StartsWithNoCase(full, folder) &&
           (full.GetLength() == folder.GetLength() || full[folder.GetLength()] == L'\\');
  }
  SystemError Failure() const { return failure_; }

 private:
  std::string native_;
  SystemError failure_ = ERROR_SUCCESS;
};

bool temporaryFolderAsked = false;

const PrivateFolder& TemporaryFolder() {
  static const PrivateFolder folder;
  temporaryFolderAsked = true;
  return folder;
}

std::optional<std::string> Locate(std::wstring_view path) {
  std::optional<std::string> native = NativePath(path);
  if (!native) {
    SetLastError(ERROR_PATH_NOT_FOUND);
  } else if (temporaryFolderAsked && TemporaryFolder().Refuses(path)) {
    SetLastError(TemporaryFolder().Failure());
    return std::nullopt;
  }
  return native;
}

// Devices and pipes are refused: a path in a palette must not be able to hang the process.
bool IsRegularFile(const FileHandle& file) {
  struct stat status {};
  if (fstat(file.Descriptor(), &status) != 0) return FailWithErrno();
  if (S_ISDIR(status.st_mode)) return Fail(ERROR_DIRECTORY_NOT_SUPPORTED);
  return S_ISREG(status.st_mode) || Fail(ERROR_BAD_FILE_TYPE);
}

bool WriteAll(const FileHandle& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Descriptor(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

// Renaming a draft into place is a single step only beside its target, so the draft lies there.
constexpr std::string_view kDraftExtension = ".new";
constexpr int kDraftTokenDigits = 8;
// A clash is already unlikely once; this many in a row would mean that something else is wrong.
constexpr int kMostDraftAttempts = 100;
// What nearly every file system takes, for one that does not say.
constexpr long kCommonLongestName = 255;

// A name of its own for each attempt, as long as the target's allows: so that a draft left behind
// by a killed process with the same id never stands in the way, and a target whose name is as long
// as the file system takes can still have one.
std::string DraftName(const std::string& target) {
  static thread_local std::mt19937 random(std::random_device{}());
  char token[kDraftTokenDigits + 2];
  std::snprintf(token, sizeof token, ".%08x", static_cast<unsigned>(random()));
  const std::string suffix = token + std::string(kDraftExtension);

  const size_t start = target.rfind('/') + 1;
  const std::string folder = target.substr(0, start);
  const long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const size_t room = (longest > 0 ? longest : kCommonLongestName) - suffix.size();
  size_t kept = std::min(target.size() - start, room);
  // Cut between characters, not inside one.
  while (kept > 0 && (target[start + kept] & 0xC0) == 0x80) --kept;
  return folder + target.substr(start, kept) + suffix;
}

FileHandle CreateDraft(const std::string& target, std::string& draft) {
  for (int attempt = 0; attempt < kMostDraftAttempts; ++attempt) {
    draft = DraftName(target);
    FileHandle file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file || errno != EEXIST) return file;
  }
  return FileHandle();
}

// Writing through a symbolic link replaces the file that it names, not the link.
std::string FollowLinks(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  const std::filesystem::path target = std::filesystem::canonical(path, error);
  return error ? path : target.native();
}

}  // namespace

FileHandle::~FileHandle() {
  if (*this) close(descriptor_);
}

FileHandle CreateFileW(std::wstring_view path, FileAccess access, FileShare share) {
  const auto native = Locate(path);
  if (!native) return FileHandle();
  const int mode = access == GENERIC_WRITE ? O_WRONLY : O_RDONLY;
  FileHandle file(open(native->c_str(), mode | O_CLOEXEC | O_NONBLOCK));
  if (!file || flock(file.Descriptor(), (share == FILE_SHARE_NONE ? LOCK_EX : LOCK_SH) | LOCK_NB)) {
    FailWithErrno(errno, *native);
    return FileHandle();
  }
  return IsRegularFile(file) ? std::move(file) : FileHandle();
}

std::optional<FileIdentity> GetFileInformationByHandle(const FileHandle& file) {
  struct stat status {};
  if (fstat(file.Descriptor(), &status) == 0) return FileIdentity{status.st_dev, status.st_ino};
  FailWithErrno();
  return std::nullopt;
}

std::optional<FileVersion> GetFileVersion(std::wstring_view path) {
  constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
  const auto native = Locate(path);
  struct stat status {};
  if (native && stat(native->c_str(), &status) == 0) {
    return FileVersion{{status.st_dev, status.st_ino},
                       status.st_size,
                       status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
  }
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

CStringArray FindFilesW(std::wstring_view folder) {
  CStringArray names;
  std::error_code error;
  std::filesystem::directory_iterator entry(Locate(folder).value_or(""), error);
  for (; !error && entry != end(entry); entry.increment(error)) {
    if (std::error_code unknown; entry->is_regular_file(unknown)) {
      names.push_back(FromUtf8(entry->path().filename().native()));
    }
  }
  return names;
}

CString GetFinalPathNameW(std::wstring_view path) {
  const auto native = Locate(path);
  std::error_code error;
  const std::filesystem::path real =
      native ? std::filesystem::weakly_canonical(*native, error) : std::filesystem::path();
  return GetFullPathNameW(native && !error ? FromUtf8(real.native()) : CString(path));
}

bool DeleteFileW(std::wstring_view path) {
  const auto native = Locate(path);
  return native && (unlink(native->c_str()) == 0 || FailWithErrno(errno, *native));
}

bool CreateDirectoryW(std::wstring_view path) {
  const auto native = Locate(path);
  if (!native) return false;
  std::error_code error;
  std::filesystem::create_directories(*native, error);
  return !error || FailWithErrno(error.value());
}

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

std::optional<std::string> ReadWholeFile(std::wstring_view path) {
  const FileHandle file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ);
  if (!file) return std::nullopt;
  std::string content;
  if (struct stat status{}; fstat(file.Descriptor(), &status) == 0) content.reserve(status.st_size);
  char block[1 << 16];
  while (true) {
    const std::optional<size_t> count = ReadFile(file, block);
    if (!count) return std::nullopt;
    if (*count == 0) return content;
    content.append(block, *count);
  }
}

bool WriteWholeFile(std::wstring_view path, std::string_view content, Durability durability) {
  const auto native = Locate(path);
  if (!native) return false;
  const std::string target = FollowLinks(*native);
  struct stat old {};
  const bool replacing = stat(target.c_str(), &old) == 0;
  // A file that is locked, protected or not a file at all is not ours to replace.
  if (replacing && !CreateFileW(path, GENERIC_WRITE, FILE_SHARE_READ)) return false;

  std::string draft;
  const FileHandle file = CreateDraft(target, draft);
  if (!file) return FailWithErrno(errno, draft);
  if ((!replacing || fchmod(file.Descriptor(), old.st_mode) == 0) && WriteAll(file, content) &&
      (durability == Durability::kTemporary || fsync(file.Descriptor()) == 0) &&
      rename(draft.c_str(), target.c_str()) == 0) {
    return true;
  }
  FailWithErrno();
  unlink(draft.c_str());
  return false;
}

std::optional<CString> WriteNewFileW(std::wstring_view path, std::string_view content,
                                     const std::function<bool(const CString& name)>& isTaken,
                                     size_t firstNumber) {
  const CString folder = PathRemoveFileSpecW(path);
  const CString name = PathFindFileNameW(path);
  CString candidate = name;
  for (size_t number = firstNumber;; ++number) {
    if (!isTaken || !isTaken(candidate)) {
      const CString created = PathAppendW(folder, candidate);
      const auto native = Locate(created);
      if (!native) return std::nullopt;
      // Exclusive creation neither opens a file that is there nor follows a link.
      const FileHandle file(open(native->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
      if (file) {
        if (WriteAll(file, content) && fsync(file.Descriptor()) == 0) return created;
        FailWithErrno(errno, *native);
        unlink(native->c_str());
        return std::nullopt;
      }
      if (errno != EEXIST) {
        FailWithErrno(errno, *native);
        return std::nullopt;
      }
    }
    candidate = Format(L"%s-%d%s", PathRemoveExtensionW(name), number, PathFindExtensionW(name));
  }
}

CString GetTempPathW() { return TemporaryFolder().Path(); }
