#include "host/db/host_services.h"

#include <cstdlib>

#include "host/db/database.h"
#include "host/util/utilities.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"

DvDbHostApplicationServices* dvdbHostApplicationServices() {
  static constinit DvDbHostApplicationServices services;
  return &services;
}

namespace {

// The folder of the host's name in the user's data, by the XDG base directories.
constexpr std::wstring_view kUserFolderName = L"drav";

// Only an absolute path counts, as the base directories say.
std::optional<CString> AbsoluteFolderOf(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || *value != '/') return std::nullopt;
  return FromUtf8(value);
}

}  // namespace

// Spelt as every other path of the host, so that the paths that tools keep of it read alike.
CString DvDbHostApplicationServices::roamableRootFolder() const {
  const char* profile = std::getenv("DRAV_PROFILE");
  if (profile && *profile) return GetFullPathNameW(FromUtf8(profile));
  if (const std::optional<CString> data = AbsoluteFolderOf("XDG_DATA_HOME"))
    return GetFullPathNameW(PathAppendW(*data, kUserFolderName));
  if (const std::optional<CString> home = AbsoluteFolderOf("HOME"))
    return GetFullPathNameW(PathAppendW(PathAppendW(*home, L".local/share"), kUserFolderName));
  // With no home at all, the files stay beside the host.
  return DvUt::GetExecutablePath();
}

CString DvDbHostApplicationServices::supportFile(std::wstring_view name) const {
  const CString mine = PathAppendW(PathAppendW(roamableRootFolder(), L"Support"), name);
  if (PathFileExistsW(mine)) return mine;
  return PathAppendW(PathAppendW(DvUt::GetExecutablePath(), L"Support"), name);
}

std::optional<CString> DvDbHostApplicationServices::findFile(std::wstring_view name) const {
  if (name.empty()) return std::nullopt;
  CStringArray folders = {L""};
  if (PathIsRelativeW(name)) {
    if (workingDatabase_) folders.push_back(PathRemoveFileSpecW(workingDatabase_->getFilename()));
    folders.push_back(PathAppendW(roamableRootFolder(), L"Support"));
    folders.push_back(PathAppendW(DvUt::GetExecutablePath(), L"Support"));
  }
  for (const CString& folder : folders) {
    const CString path = PathAppendW(folder, name);
    if (PathFileExistsW(path)) return GetFullPathNameW(path);
  }
  return std::nullopt;
}

std::optional<CString> FindReferencedFile(const DvDbDatabase* drawing, std::wstring_view path) {
  const CString name = PathFindFileNameW(path);
  if (name.IsEmpty()) return std::nullopt;
  const CString folder = drawing ? PathRemoveFileSpecW(drawing->getFilename()) : CString();
  for (const CString& candidate :
       {PathIsRelativeW(path) ? PathAppendW(folder, path) : CString(path),
        PathAppendW(folder, name)}) {
    if (PathFileExistsW(candidate)) return GetFullPathNameW(candidate);
  }
  return dvdbHostApplicationServices()->findFile(name);
}
