// Writing files: whole or not at all, and new files under names of their own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/native_file.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

// However many namesakes a folder holds, a caller that starts from a good number finds a free name
// long before this; after it, something is creating them as fast as they are tried.
constexpr size_t kMostNumberedNames = 10'000;

bool WriteAll(const FileHandle& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Descriptor(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    // A device that takes nothing and says no more would be asked for ever.
    if (written == 0) {
      errno = EIO;
      return false;
    }
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

bool Flush(const FileHandle& file) {
  return Uninterrupted([&] { return fsync(file.Descriptor()); }) == 0;
}

// The new file takes the old one's owner and group, or as much of them as the saver may give it.
// The mode comes last, as a change of owner can clear it.
bool TakeOwnerAndMode(const FileHandle& draft, const struct stat& old) {
  struct stat status {};
  if (fstat(draft.Descriptor(), &status) != 0) return false;
  const bool ownedAsBefore = status.st_uid == old.st_uid && status.st_gid == old.st_gid;
  const auto change = [&](uid_t owner, gid_t group) {
    return fchown(draft.Descriptor(), owner, group);
  };
  if (!ownedAsBefore && !GiveOwnership(change, old.st_uid, old.st_gid)) return false;
  return Uninterrupted([&] { return fchmod(draft.Descriptor(), old.st_mode & 07777); }) == 0;
}

// The file that is to be replaced, opened and locked against other writers, or nothing when there
// is none. With `expected`, it must still be that version, and still be the file of that name.
std::optional<FileHandle> OpenReplaced(const std::string& target, const FileVersion* expected) {
  struct stat status {};
  if (stat(target.c_str(), &status) != 0) return FileHandle();
  FileHandle old =
      OpenExisting(target, GENERIC_WRITE, expected ? FILE_SHARE_NONE : FILE_SHARE_READ);
  if (!old) return std::nullopt;
  if (expected) {
    const std::optional<FileVersion> now = GetFileVersion(old);
    if (!now) return std::nullopt;
    if (*now != *expected || stat(target.c_str(), &status) != 0 ||
        FileIdentity{status.st_dev, status.st_ino} != now->identity) {
      Fail(ERROR_FILE_INVALID);
      return std::nullopt;
    }
  }
  return old;
}

}  // namespace

bool WriteWholeFile(std::wstring_view path, std::string_view content, Durability durability,
                    const FileVersion* expected, FileVersion* written) {
  const auto native = Locate(path);
  const auto target = native ? FollowLinks(*native) : std::nullopt;
  if (!target) return false;
  // A file that is locked, protected or not a file at all is not ours to replace. It stays open,
  // and so locked, until the new one is in its place.
  const std::optional<FileHandle> old = OpenReplaced(*target, expected);
  if (!old) return false;
  struct stat oldStatus {};
  if (*old && fstat(old->Descriptor(), &oldStatus) != 0) return FailWithErrno();

  std::string draft;
  const FileHandle file = CreateDraft(*target, draft);
  if (!file) return FailWithErrno(errno, draft);
  std::optional<FileVersion> version;
  if ((!*old || TakeOwnerAndMode(file, oldStatus)) && WriteAll(file, content) &&
      (durability == Durability::kTemporary || Flush(file)) && (version = GetFileVersion(file)) &&
      Uninterrupted([&] { return rename(draft.c_str(), target->c_str()); }) == 0) {
    if (written) *written = *version;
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
  for (size_t number = firstNumber; number < firstNumber + kMostNumberedNames; ++number) {
    if (!isTaken || !isTaken(candidate)) {
      const CString created = PathAppendW(folder, candidate);
      const auto native = Locate(created);
      if (!native) return std::nullopt;
      // Exclusive creation neither opens a file that is there nor follows a link.
      const FileHandle file(Uninterrupted(
          [&] { return open(native->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }));
      if (file) {
        if (WriteAll(file, content) && Flush(file)) return created;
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
  Fail(ERROR_CANNOT_MAKE);
  return std::nullopt;
}

MadeFiles::~MadeFiles() {
  for (const CString& file : files_) DeleteFileW(file);
  for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
    RemoveDirectoryW(*folder);
}

void MadeFiles::Keep() {
  files_.clear();
  folders_.clear();
}
