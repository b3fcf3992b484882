#include "platform/files/path.h"

#include <algorithm>
#include <filesystem>

#include "platform/text/encoding.h"

namespace {

bool IsSeparator(wchar_t character) { return character == L'\\' || character == L'/'; }

bool HasDrive(std::wstring_view path) {
  return path.size() >= 2 && path[1] == L':' && ToUpper(path[0]) >= L'A' &&
         ToUpper(path[0]) <= L'Z';
}

size_t FileNameStart(std::wstring_view path) {
  const size_t afterSeparator = path.find_last_of(kPathSeparators) + 1;
  return afterSeparator == 0 && HasDrive(path) ? 2 : afterSeparator;
}

size_t ExtensionStart(std::wstring_view path) {
  const size_t dot = path.rfind(L'.');
  return dot != path.npos && dot >= FileNameStart(path) ? dot : path.size();
}

CString CurrentFolder() {
  std::error_code ignored;
  return FromUtf8(std::filesystem::current_path(ignored).native());
}

}  // namespace

bool PathIsFileSpecW(std::wstring_view path) { return path.find_first_of(L":\\/") == path.npos; }

bool PathIsRelativeW(std::wstring_view path) {
  return path.empty() || !(IsSeparator(path.front()) || HasDrive(path));
}

CString PathFindFileNameW(std::wstring_view path) { return path.substr(FileNameStart(path)); }

CString PathFindExtensionW(std::wstring_view path) { return path.substr(ExtensionStart(path)); }

CString PathRemoveExtensionW(std::wstring_view path) {
  return path.substr(0, ExtensionStart(path));
}

CString PathRemoveFileSpecW(std::wstring_view path) {
  return PathRemoveBackslashW(path.substr(0, FileNameStart(path)));
}

CString PathRemoveBackslashW(std::wstring_view path) {
  const size_t rootLength = HasDrive(path) ? 3 : 1;
  if (path.size() > rootLength && IsSeparator(path.back())) path.remove_suffix(1);
  return path;
}

CString PathAppendW(std::wstring_view folder, std::wstring_view name) {
  CString path = folder;
  if (!folder.empty() && !name.empty() && !IsSeparator(folder.back())) path += L'\\';
  return path + name;
}

CString GetFullPathNameW(std::wstring_view path) {
  std::wstring_view volume = PathVolume(path);
  path.remove_prefix(volume.size());
  if (volume.empty()) volume = kSystemDrive;
  const bool fromCurrentFolder =
      EqualsNoCase(volume, kSystemDrive) && (path.empty() || !IsSeparator(path.front()));
  const CString rooted = fromCurrentFolder ? PathAppendW(CurrentFolder(), path) : CString(path);

  std::vector<std::wstring_view> names;
  for (const std::wstring_view name : PathComponents(rooted)) {
    if (name == L".." && !names.empty()) names.pop_back();
    if (name != L".." && name != L".") names.push_back(name);
  }
  CString full = CString(volume).Replace(L"/", L"\\");
  for (const std::wstring_view name : names) (full += L'\\') += name;
  if (names.empty() && HasDrive(full)) full += L'\\';
  return full;
}

bool PathIsInsideW(std::wstring_view path, std::wstring_view folder) {
  const CString full = GetFullPathNameW(path), top = GetFullPathNameW(folder);
  const std::wstring_view volume = PathVolume(top);
  if (!EqualsNoCase(PathVolume(full), volume)) return false;
  const std::wstring_view below = full.View().substr(volume.size());
  const std::wstring_view topBelow = top.View().substr(volume.size());
  if (!below.starts_with(topBelow)) return false;
  return below.size() == topBelow.size() || topBelow.ends_with(L'\\') ||
         below[topBelow.size()] == L'\\';
}

std::wstring_view PathVolume(std::wstring_view path) {
  if (HasDrive(path)) return path.substr(0, 2);
  if (!path.starts_with(L"\\\\")) return {};
  const size_t serverEnd = path.find_first_of(kPathSeparators, 2);
  if (serverEnd == path.npos) return path;
  return path.substr(0, path.find_first_of(kPathSeparators, serverEnd + 1));
}

std::vector<std::wstring_view> PathComponents(std::wstring_view path) {
  std::vector<std::wstring_view> names;
  while (!path.empty()) {
    const size_t end = std::min(path.find_first_of(kPathSeparators), path.size());
    if (end > 0) names.push_back(path.substr(0, end));
    path.remove_prefix(std::min(end + 1, path.size()));
  }
  return names;
}
