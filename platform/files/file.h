// Files. Every file that the system reads or writes goes through these functions; one that fails
// leaves the reason in GetLastError.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text/cstring.h"

enum FileAccess : uint32_t {
  FILE_QUERY_ONLY = 0,
  GENERIC_WRITE = 0x40000000,
  GENERIC_READ = 0x80000000
};
enum FileShare : uint32_t { FILE_SHARE_NONE = 0, FILE_SHARE_READ = 1 };

// An open file, closed by its destructor.
class FileHandle {
 public:
  explicit FileHandle(int descriptor = -1) : descriptor_(descriptor) {}
  FileHandle(FileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileHandle& operator=(FileHandle other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileHandle();

  explicit operator bool() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// Opens an existing regular file. FILE_SHARE_NONE is a lock that keeps every other opener out.
FileHandle CreateFileW(std::wstring_view path, FileAccess access, FileShare share);

// Equal for two handles exactly when they are of one file, whatever names led to it.
struct FileIdentity {
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;

  uint64_t volumeSerialNumber = 0;
  uint64_t fileIndex = 0;
};

std::optional<FileIdentity> GetFileInformationByHandle(const FileHandle& file);

// A file as it was when it was read or written. Another program that changes it or puts another
// file in its place makes another version; a change within the clock's tick that keeps the size
// goes unseen.
struct FileVersion {
  friend bool operator==(const FileVersion&, const FileVersion&) = default;

  FileIdentity identity;
  int64_t size = 0;
  int64_t modified = 0;  // in nanoseconds
};

std::optional<FileVersion> GetFileVersion(const FileHandle& file);
std::optional<FileVersion> GetFileVersion(std::wstring_view path);

// Whether two paths lead to one file. When both files can be opened their identity decides, as two
// names that differ only in letter case may be two files; otherwise the full paths are compared
// without regard to case, as a name that has no exact match is matched so. An empty path is no
// file.
bool IsSameFile(std::wstring_view first, std::wstring_view second);

bool PathFileExistsW(std::wstring_view path);
// A folder that is not there fails as a missing folder, not as a missing file.
bool PathIsDirectoryW(std::wstring_view path);
// Whether the path itself is a symbolic link, whatever it leads to.
bool PathIsLinkW(std::wstring_view path);
// The file that a path really is, with every symbolic link on the way followed, as far as the
// path leads to something that exists, and a link at its end followed even to a file that is not
// there. The path as it is when the links lead round in a loop.
CString GetFinalPathNameW(std::wstring_view path);
// The names of the files in a folder, in no order. Nothing when the folder cannot be listed, as
// a caller that took that for an empty folder would miss what is in it.
std::optional<CStringArray> FindFilesW(std::wstring_view folder);
bool DeleteFileW(std::wstring_view path);
// Makes the missing folders above it too, and adds each that it made to `made`, the highest first.
// One that exists already is a success.
bool CreateDirectoryW(std::wstring_view path, CStringArray* made = nullptr);
// Only an empty folder goes.
bool RemoveDirectoryW(std::wstring_view path);

// Reads on from where the last read ended: as much as the buffer holds, less only at the end of
// the file, and 0 there. Nothing when the file cannot be read.
std::optional<size_t> ReadFile(const FileHandle& file, std::span<char> buffer);
// `version` is the one that was read.
std::optional<std::string> ReadWholeFile(std::wstring_view path, FileVersion* version = nullptr);

enum class Durability { kFlushed, kTemporary };

// Writes a new file and renames it into place, so the path holds the old or the new content whole.
// The draft has a name of its own for each attempt, so one that a killed process left behind is
// never in the way. The new file takes the old one's owner where the saver may, its group and its
// mode. A symbolic link stays, and the file that it leads to is replaced; one that leads into a
// folder that is not there fails as a missing folder.
//
// With `expected`, the old file is replaced only while it is still that version, or when it is
// gone, and the save fails with ERROR_FILE_INVALID otherwise; an empty version is that of a file
// that is not there, so that a file that another has made meanwhile is not replaced either; it is
// locked against every other opener meanwhile, so that of two such saves at once one fails.
// `written` is the new version.
bool WriteWholeFile(std::wstring_view path, std::string_view content,
                    Durability durability = Durability::kFlushed,
                    const FileVersion* expected = nullptr, FileVersion* written = nullptr);

// Writes a file that did not exist before, so that it can be nobody else's: under the name of
// `path`, or, while a file has that name or `isTaken` refuses it, under the name numbered from
// `firstNumber` on ("Door-1.dwg"), as far as a bounded count of numbers. Each name is claimed by
// creating the file, never by looking first, and a symbolic link counts as a file that is there.
// The content is flushed; a file that cannot be written whole is removed. Answers the new file's
// path.
std::optional<CString> WriteNewFileW(std::wstring_view path, std::string_view content,
                                     const std::function<bool(const CString& name)>& isTaken = {},
                                     size_t firstNumber = 1);

// A folder that is private to this process and is removed when the process ends. When it cannot be
// made, every file in it fails for the reason that it could not.
CString GetTempPathW();

// The files and folders that a task has made, which all go again unless it keeps them: the files
// first, then the folders that are left empty, the deepest first.
class MadeFiles {
 public:
  MadeFiles() = default;
  MadeFiles(const MadeFiles&) = delete;
  MadeFiles& operator=(const MadeFiles&) = delete;
  ~MadeFiles();

  void AddFile(CString path) { files_.push_back(std::move(path)); }
  CStringArray& Folders() { return folders_; }
  void Keep();

 private:
  CStringArray files_;
  CStringArray folders_;
};

// A file that is deleted when its owner goes or takes another.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  explicit TemporaryFile(CString path) : path_(std::move(path)) {}
  TemporaryFile(TemporaryFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  TemporaryFile& operator=(TemporaryFile other) noexcept {
    std::swap(path_, other.path_);
    return *this;
  }
  // Leaves GetLastError as it was, which tells why the work with the file failed.
  ~TemporaryFile();

  const CString& Path() const { return path_; }
  // The file stays, and is no longer this one's.
  void Keep() { path_ = {}; }

 private:
  CString path_;
};
