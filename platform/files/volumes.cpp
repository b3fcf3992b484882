#include "platform/files/volumes.h"

#include <algorithm>

#include "platform/files/file.h"
#include "platform/files/path.h"

std::optional<CString> VolumeTable::TargetOf(std::wstring_view volume) const {
  for (const auto* drives : {&localDrives, &mappedDrives}) {
    if (const auto drive = drives->find(volume); drive != drives->end()) return drive->second;
  }
  if (const auto share = shares.find(volume); share != shares.end()) return share->second.folder;
  return std::nullopt;
}

std::wstring_view VolumeTable::LongNameOf(std::wstring_view name) const {
  const auto found = longNames.find(name);
  return found == longNames.end() ? name : found->second.View();
}

// Never destroyed: static objects delete their temporary files as the process ends.
VolumeTable& Volumes() {
  static auto& table = *new VolumeTable;
  return table;
}

DriveType GetDriveTypeW(std::wstring_view root) {
  const std::wstring_view volume = PathVolume(root);
  const VolumeTable& table = Volumes();
  if (EqualsNoCase(volume, kSystemDrive) || table.localDrives.contains(volume)) return DRIVE_FIXED;
  return table.TargetOf(volume) ? DRIVE_REMOTE : DRIVE_NO_ROOT_DIR;
}

CStringArray GetLogicalDriveStringsW() {
  CStringArray roots = {CString(kSystemDrive) + L"\\"};
  for (const auto* drives : {&Volumes().localDrives, &Volumes().mappedDrives}) {
    for (const auto& [drive, target] : *drives) roots.push_back(drive + L"\\");
  }
  std::ranges::sort(roots, LessNoCase());
  return roots;
}

CString GetLongPathNameW(std::wstring_view path) {
  if (!PathFileExistsW(path)) return {};
  const CString full = GetFullPathNameW(path);
  const std::wstring_view volume = PathVolume(full);
  CString longPath = CString(volume) + L"\\";
  for (const std::wstring_view name : PathComponents(full.View().substr(volume.size()))) {
    longPath = PathAppendW(longPath, Volumes().LongNameOf(name));
  }
  return PathRemoveBackslashW(longPath);
}
