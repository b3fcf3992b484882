#include "src/pathutil/same_path.h"

#include "platform/files/file.h"
#include "src/pathutil/network_paths.h"
#include "src/pathutil/path_caches.h"
#include "src/pathutil/path_text.h"

namespace {

LongPathCache longPaths;
NetComputerCache computers;

bool MayBeOpened(const HvString& path) { return !HvIsUncPath(path) || computers.IsReachable(path); }

// A percent sign is an ordinary character in a file's name.
bool NamesFileAsWritten(const HvString& path) {
  return path.Find(L"%") != HvString::kNotFound && MayBeOpened(path) && PathFileExistsW(path);
}

HvString Normalised(const HvString& path) {
  // Cut to fit, it would pass for every other path with the same beginning.
  if (!path.FitsBuffer()) return {};
  const HvString written = HvMakePath(path);
  HvString expanded = written;
  expanded.ExpandEnvironment();
  const HvString checked = HvMakePath(expanded);
  const bool usable = !checked.IsEmpty() && HvValidatePath(checked) == PathValidity::kValid &&
                      !(expanded != written && NamesFileAsWritten(written));
  return HvFullPath(usable ? expanded : written);
}

bool AreSameText(const HvString& a, const HvString& b) {
  return !a.IsEmpty() && !b.IsEmpty() && a.CollateNoCase(b) == 0;
}

FileHandle OpenForIdentity(const HvString& path) {
  return MayBeOpened(path) ? CreateFileW(path, FILE_QUERY_ONLY, FILE_SHARE_READ) : FileHandle();
}

bool AreSameFile(const FileHandle& a, const FileHandle& b) {
  const auto identity = GetFileInformationByHandle(a);
  return identity && identity == GetFileInformationByHandle(b);
}

HvString ComparableForm(const HvString& path) {
  return MayBeOpened(path) ? HvGetCanonicalPath(path) : path;
}

}  // namespace

// Texts that differ only in letter case may name two files, so only equal texts settle it before
// the files are asked; the texts without case count where a file cannot be opened.
bool HvAreSamePath(const CString& first, const CString& second) {
  if (!first.IsEmpty() && first == second) return true;
  const HvString a = Normalised(first);
  const HvString b = Normalised(second);
  if (a.IsEmpty() || b.IsEmpty()) return false;
  if (a == b) return true;

  const FileHandle fileA = OpenForIdentity(a);
  const FileHandle fileB = OpenForIdentity(b);
  if (fileA && fileB) return AreSameFile(fileA, fileB);
  return AreSameText(first, second) || AreSameText(a, b) ||
         AreSameText(ComparableForm(a), ComparableForm(b));
}

HvString HvGetCanonicalPath(const HvString& path) {
  const HvString full = longPaths.GetLongPath(Normalised(path));
  if (full.IsEmpty()) return full;
  const PathResult converted =
      HvIsLocalPath(full) ? HvUncToLocalPath(full) : HvMappedPathToUnc(full);
  return converted ? converted.path : full;
}
