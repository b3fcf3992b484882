#include "src/pathutil/network_paths.h"

#include <optional>

#include "platform/files/volumes.h"
#include "platform/network/provider.h"
#include "src/pathutil/local_shares.h"
#include "src/pathutil/path_text.h"

namespace {

bool IsDrivePath(const HvString& path) { return path.MatchesWildcardList(L"[a-z]:*,[A-Z]:*"); }

DriveType TypeOfDrive(const HvString& path) { return GetDriveTypeW(HvGetPathRoot(path)); }

bool IsUsable(const HvString& path) {
  return !path.IsEmpty() && HvValidatePath(path) == PathValidity::kValid;
}

bool IsOnThisComputer(const HvString& uncPath) {
  HvString prefix;
  prefix.Format(L"\\\\%s\\", HvGetComputerName().View());
  return uncPath.StartsWith(prefix, /*ignoreCase=*/true);
}

// With one final backslash, so that "D:\data" is no prefix of "D:\database".
HvString AsFolder(const HvString& path) { return path.TrimRight(kBackslash) + kBackslash; }

// The path with `to` in place of `from`; nothing when it does not lie in `from`.
std::optional<HvString> Rebased(const HvString& path, const HvString& from, const HvString& to) {
  const HvString inner = AsFolder(path);
  const HvString outer = AsFolder(from);
  if (!inner.StartsWith(outer, /*ignoreCase=*/true)) return std::nullopt;
  HvString rebased = HvMakePath(to, inner.Mid(outer.GetLength()));
  return rebased.IsEmpty() ? std::nullopt : std::optional(rebased);
}

PathResult ThroughLocalShare(const HvString& path, HvString LocalShare::*from,
                             HvString LocalShare::*to, PathStatus whenNoneHoldsIt) {
  LocalDriveShareIterator shares;
  while (const auto share = shares.Next()) {
    if (const auto rebased = Rebased(path, (*share).*from, (*share).*to)) return *rebased;
  }
  return whenNoneHoldsIt;
}

PathResult ThroughMappedDrive(const HvString& uncPath) {
  const std::vector<HvString> drives = HvGetLogicalDrives();
  for (auto drive = drives.rbegin(); drive != drives.rend(); ++drive) {
    if (TypeOfDrive(*drive) != DRIVE_REMOTE) continue;
    const PathResult share = HvGetUniversalName(*drive);
    if (!share) return share;
    if (const auto rebased = Rebased(uncPath, share.path, *drive)) return *rebased;
  }
  return PathStatus::kFailed;
}

}  // namespace

bool HvIsLocalPath(const HvString& path) {
  const HvString full = IsDrivePath(path) ? path : HvFullPath(HvMakePath(path));
  if (IsDrivePath(full)) return TypeOfDrive(full) != DRIVE_REMOTE;
  return !HvIsUncPath(HvMakePath(full)) || IsOnThisComputer(full);
}

std::vector<HvString> HvGetLogicalDrives() {
  std::vector<HvString> drives;
  for (const CString& root : GetLogicalDriveStringsW()) drives.push_back(HvGetPathRoot(root));
  return drives;
}

PathResult HvGetUniversalName(const HvString& path) {
  CString universalName;
  switch (WNetGetUniversalNameW(path, universalName)) {
    case ERROR_SUCCESS:
      return HvString(universalName);
    case ERROR_BAD_DEVICE:
      return PathStatus::kInvalid;
    case ERROR_CONNECTION_UNAVAIL:
    case ERROR_NO_NET_OR_BAD_PATH:
    case ERROR_NO_NETWORK:
    case ERROR_NOT_CONNECTED:
      return PathStatus::kNoNetwork;
    default:
      return PathStatus::kFailed;
  }
}

PathResult HvMappedPathToUnc(const HvString& path) {
  const HvString full = HvFullPath(HvMakePath(path));
  if (!IsUsable(full)) return PathStatus::kInvalid;
  if (HvIsUncPath(full)) return full;
  if (!IsDrivePath(full)) return PathStatus::kInvalid;
  switch (TypeOfDrive(full)) {
    case DRIVE_UNKNOWN:
    case DRIVE_NO_ROOT_DIR:
      return PathStatus::kUnknownDrive;
    case DRIVE_REMOTE:
      return HvGetUniversalName(full);
    default:
      return ThroughLocalShare(full, &LocalShare::localPath, &LocalShare::remoteName,
                               PathStatus::kNotShared);
  }
}

PathResult HvUncToLocalPath(const HvString& path) {
  if (!IsUsable(HvMakePath(path))) return PathStatus::kInvalid;
  const HvString folder = AsFolder(path);
  if (IsDrivePath(folder)) return HvMakePath(folder);
  if (!HvIsUncPath(folder)) return PathStatus::kInvalid;
  if (!IsOnThisComputer(folder)) return ThroughMappedDrive(folder);
  return ThroughLocalShare(folder, &LocalShare::remoteName, &LocalShare::localPath,
                           PathStatus::kFailed);
}
