// The process's private temporary folder, and where a path lies.
#include <cstdlib>
#include <filesystem>

#include "platform/files/file.h"
#include "platform/files/native_file.h"
#include "platform/files/native_path.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"

namespace {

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

  // Where the path lies is already spelt as the file system spells it, so letter case counts.
  bool Refuses(const std::string& native) const {
    return failure_ != ERROR_SUCCESS && PathIsInsideW(FromUtf8(native), FromUtf8(native_));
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

}  // namespace

std::optional<std::string> Locate(std::wstring_view path) {
  std::optional<std::string> native = NativePath(path);
  if (!native) {
    SetLastError(ERROR_PATH_NOT_FOUND);
  } else if (temporaryFolderAsked && TemporaryFolder().Refuses(*native)) {
    SetLastError(TemporaryFolder().Failure());
    return std::nullopt;
  }
  return native;
}

CString GetTempPathW() { return TemporaryFolder().Path(); }
