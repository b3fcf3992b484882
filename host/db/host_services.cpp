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

CString DvDbHostApplicationServices::roamableRootFolder() const {
  const char* profile = std::getenv("DRAV_PROFILE");
  return profile && *profile ? GetFullPathNameW(FromUtf8(profile)) : DvUt::GetExecutablePath();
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
