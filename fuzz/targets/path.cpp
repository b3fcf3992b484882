// The path functions, on two texts with a line feed between them, on a computer that has drives
// and shares of every kind.
#include "platform/files/path.h"

#include "fuzz/harness/harness.h"
#include "host/util/utilities.h"
#include "platform/clock.h"
#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "platform/files/volumes.h"
#include "platform/text/encoding.h"
#include "src/manager/tool_paths.h"
#include "src/pathutil/network_paths.h"
#include "src/pathutil/path_text.h"
#include "src/pathutil/same_path.h"

namespace {

// Drive D:, the mapped share and a share of this computer all lead to the current folder, so one
// file can be reached by several spellings. The whole table is replaced, so nothing mounted for an
// earlier input remains.
void MountVolumes() {
  const CString here = GetFullPathNameW(L".");
  Volumes() = {
      .localDrives = {{L"D:", here}},
      .mappedDrives = {{L"N:", LR"(\\server\share)"}},
      .shares = {{LR"(\\server\share)", {here}},
                 {Format(LR"(\\%s\own)", HvGetComputerName().View()), {here}}},
      .servers = {{L"server", L"127.0.0.1"}},
      .longNames = {{L"FURNIT~1.DWG", L"furniture.dwg"}},
  };
}

// The results are dropped, as any answer will do. A finding is a crash or a fault, which the
// harness looks for after FuzzOne.
void UseWithPlatform(const CString& path, const CString& other) {
  PathIsFileSpecW(path);
  PathRemoveExtensionW(path);
  PathRemoveBackslashW(PathRemoveFileSpecW(path));
  NativePath(PathAppendW(path, other));
  GetLongPathNameW(path);
  GetDriveTypeW(path);
  DvUt::IsUrl(path);
  DvUt::RemoveInvalidFileChar(path);
}

void UseWithPlugin(const CString& path, const CString& other) {
  HvMakePath(path, other);
  HvFileUrlToPath(path);
  HvFullPath(path);
  HvGetDirectory(path);
  HvGetPathRoot(path);
  HvPathEndsWith(path, other);
  HvValidatePath(path);
  HvIsLocalPath(path);
  HvGetUniversalName(path);
  HvMappedPathToUnc(path);
  HvUncToLocalPath(path);
  HvGetCanonicalPath(path);
  HvAreSamePath(path, other);
  DvTcFindFile(path);

  // The calls share one text, so a call that changes it also changes what the later ones get.
  HvString text = path;
  text.MatchesWildcardList(other, true);
  text.Trim(other, true);
  text.NextToken(other);
  text.Replace(other, L"\\", true);
  text.ExpandEnvironment();
}

}  // namespace

void FuzzOne(std::string_view input) {
  // What the library has cached of earlier inputs runs out.
  AdvanceTickCount(std::chrono::hours(1));
  MountVolumes();
  const size_t split = std::min(input.find('\n'), input.size());
  const CString first = FromUtf8(input.substr(0, split));
  // For "ab\ncd" the split is 2 and the second text starts at 3. For "ab" alone the start is held
  // at 2, the size, where substr gives an empty text; beyond the size it would throw.
  const CString second = FromUtf8(input.substr(std::min(split + 1, input.size())));
  // Both orders are tried, as the two parameters play different parts.
  for (const auto use : {UseWithPlatform, UseWithPlugin}) {
    use(first, second);
    use(second, first);
  }
}
