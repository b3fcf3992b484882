/*
 * Joins, splits and checks paths purely as texts. Joining first turns slashes into backslashes in
 * parts that hold no URL, then strips a file URL's prefix, and last drops a final backslash. The
 * splitting functions look for backslashes and colons by position, so a drive, a share and a bare
 * name each take their own branch.
 */
#include "src/pathutil/path_text.h"

#include <algorithm>

#include "platform/environment.h"
#include "platform/files/path.h"

namespace {

constexpr int kNotFound = HvString::kNotFound;
constexpr std::wstring_view kFileUrl = L"file:///";
constexpr std::wstring_view kWebUrl = L"http://";
constexpr std::wstring_view kForbiddenCharacters = L"*?<>|\"";
constexpr const wchar_t* kFolderEndings[] = {L"\\", L"\\.", L"\\..", L":", L":.", L":.."};
constexpr int kDriveLength = 2;  // "X:"

HvString WithBackslashes(HvString text) {
  text.Replace(L"/", kBackslash);
  return text;
}

HvString PreparedForJoining(const HvString& part) {
  HvString lowered = part;
  lowered.MakeLower();
  const bool isUrl = lowered.Find(kFileUrl) != kNotFound || lowered.Find(kWebUrl) != kNotFound;
  return isUrl ? part : WithBackslashes(part);
}

bool IsDriveRoot(const HvString& path) { return path.Mid(1) == L":\\"; }

bool HasFolderForm(const HvString& path) {
  return path == L"." || path == L".." ||
         std::ranges::any_of(kFolderEndings,
                             [&](const wchar_t* ending) { return HvPathEndsWith(path, ending); });
}

// A colon after the last separator is kept, a separator is not: "C:name" gives "C:", "C:\a\b"
// gives "C:\a", and a bare name gives an empty text.
HvString BeforeLastName(const HvString& path) {
  const int separator = path.FindLastOf(kPathSeparators);
  const int colon = path.FindLastOf(L":");
  return path.Left(colon > separator ? colon + 1 : std::max(separator, 0));
}

}  // namespace

HvString HvMakePath(const HvString& directory, const HvString& file) {
  if (!directory.FitsBuffer() || !file.FitsBuffer()) return {};
  HvString path = PreparedForJoining(directory);
  if (!path.IsEmpty() && !file.IsEmpty() && !path.EndsWith(kBackslash)) path.Append(kBackslash);
  path = HvFileUrlToPath(path + PreparedForJoining(file));
  // The root keeps its backslash because "C:" alone means the current folder of that drive.
  if (path.EndsWith(kBackslash) && !IsDriveRoot(path)) path = path.Left(path.GetLength() - 1);
  return path.FitsBuffer() ? path : HvString();
}

HvString HvFileUrlToPath(const HvString& source) {
  if (source.Find(kFileUrl) == kNotFound) return source;
  HvString path = source;
  path.Replace(kFileUrl, L"", /*ignoreCase=*/false, /*maxCount=*/1);
  return WithBackslashes(path);
}

HvString HvFullPath(const HvString& path) {
  if (path.IsEmpty()) return path;
  const HvString full = GetFullPathNameW(path);
  return full.FitsBuffer() ? full : path;
}

HvString HvGetDirectory(const HvString& path) {
  const HvString directory = HasFolderForm(path) ? path : BeforeLastName(path);
  // "C:\name" is cut to "C:" by BeforeLastName and gets its backslash back here.
  return directory.EndsWith(L":") ? directory + kBackslash : directory;
}

bool HvPathEndsWith(const HvString& text, const HvString& suffix) {
  return !suffix.IsEmpty() && text.View().ends_with(suffix.View());
}

HvString HvGetPathRoot(const HvString& path) {
  if (path.Mid(1, 1) == L":") return path.Left(kDriveLength);
  if (!HvIsUncPath(path) || path.View() == kUncPrefix) return {};
  // The search starts behind the two leading backslashes. In "\\srv\share\a" the server ends at 5
  // and the share at 11, so the first 11 characters are the root; "\\srv" comes back whole.
  const int serverEnd = path.Find(kBackslash, kUncPrefix.size());
  const int shareEnd = serverEnd == kNotFound ? kNotFound : path.Find(kBackslash, serverEnd + 1);
  return shareEnd == kNotFound ? path : path.Left(shareEnd);
}

PathValidity HvValidatePath(const HvString& path) {
  // MAX_PATH counts the terminating null, so 259 characters are the most that pass.
  if (path.GetLength() >= MAX_PATH) return PathValidity::kTooLong;
  if (path.FindOneOf(kForbiddenCharacters) != kNotFound) return PathValidity::kForbiddenCharacter;
  // Starting at 2 lets the drive's colon at 1 pass, and the backslash search from 1 likewise lets
  // a UNC prefix pass.
  const bool strayColon = path.StartsWith(L":") || path.Find(L":", kDriveLength) != kNotFound;
  const bool doubledBackslash = path.Find(L"\\\\", 1) != kNotFound;
  return strayColon || doubledBackslash ? PathValidity::kMisplacedSeparator : PathValidity::kValid;
}

HvString HvGetComputerName() { return GetComputerNameW(); }
