/*
 * Resolves the paths stored in tools. Variables are expanded first, against folders that are each
 * worked out once and then kept; the result is tried as a full path, and after that by its bare
 * file name through the host's search. Content tools add a check that the path found fits the
 * host's descriptor.
 */
#include "src/manager/tool_paths.h"

#include <algorithm>

#include "host/db/host_services.h"
#include "host/editor/editor.h"
#include "host/palette/native_format.h"
#include "host/util/utilities.h"
#include "platform/files/file.h"
#include "platform/files/path.h"

const CString& DvTcGetRoamableRootFolder() {
  static const CString folder =
      PathRemoveBackslashW(dvdbHostApplicationServices()->roamableRootFolder());
  return folder;
}

const CString& DvTcGetRoamableSupportFolder() {
  static const CString folder = PathAppendW(DvTcGetRoamableRootFolder(), L"Support");
  return folder;
}

const CString& DvTcGetInstallFolder() {
  static const CString folder = DvUt::GetExecutablePath();
  return folder;
}

const CString& DvTcGetSampleFolder() {
  static const CString folder = PathAppendW(DvTcGetInstallFolder(), L"Sample");
  return folder;
}

CString DvTcGetProgramName() { return dvdbHostApplicationServices()->product(); }

CString DvTcExpandToolPathVariables(CString path) {
  if (path.Find(L"%") == CString::kNotFound) return path;
  // A bare name is not tested, because it would be looked up in whatever folder happens to be
  // current.
  if (!PathIsFileSpecW(path) && PathFileExistsW(path)) return path;
  ExpandPathVariables(path);
  // The host's variables go first, so its expansion never sees the text put in below. With an
  // install folder of C:\App, "%SampleFolder%\a.dwg" becomes "C:\App\Sample\a.dwg".
  return path.Replace(L"%RoamableSupportFolder%", DvTcGetRoamableSupportFolder())
      .Replace(L"%InstallFolder%", DvTcGetInstallFolder())
      .Replace(L"%SampleFolder%", DvTcGetSampleFolder())
      .Replace(L"%ProgramName%", DvTcGetProgramName());
}

std::optional<CString> DvTcFindFile(const CString& path) {
  if (path.IsEmpty()) return std::nullopt;
  const CString expanded = DvTcExpandToolPathVariables(path);
  if (!PathIsFileSpecW(expanded) && PathFileExistsW(expanded)) return expanded;
  // Only when expansion changed something is there a second name to try.
  if (expanded != path) {
    if (std::optional<CString> asWritten = dvedFindFile(PathFindFileNameW(path))) return asWritten;
  }
  // The folder is dropped, so a file that has moved is still found by its name.
  return dvedFindFile(PathFindFileNameW(expanded));
}

bool DvTcFitsDropDescriptor(const CString& path) {
  // A short relative path can grow past the limit once its folder is put in front, so both forms
  // are measured.
  return CONTENT_DROP_DESCRIPTOR::FitsPath(path) &&
         CONTENT_DROP_DESCRIPTOR::FitsPath(GetFullPathNameW(path));
}

std::optional<CString> DvTcFindContentFile(const CString& path) {
  std::optional<CString> found = DvTcFindFile(path);
  return found && DvTcFitsDropDescriptor(*found) ? found : std::nullopt;
}

bool DvTcHasExtension(std::wstring_view path, std::wstring_view extension) {
  return EqualsNoCase(PathFindExtensionW(path), extension);
}

bool DvTcArrayHasExtension(std::span<const CString> paths, std::wstring_view extension) {
  return std::ranges::any_of(
      paths, [&](const CString& path) { return DvTcHasExtension(path, extension); });
}
