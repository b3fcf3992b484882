#include "platform/files/native_path.h"

#include <unistd.h>

#include <filesystem>
#include <map>

#include "platform/files/path.h"
#include "platform/files/volumes.h"
#include "platform/text/encoding.h"

namespace {

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The folder that a drive or share stands for, without a final separator.
std::optional<std::string> FolderOfVolume(std::wstring_view volume) {
  if (EqualsNoCase(volume, kSystemDrive)) return "";
  const std::optional<CString> target = Volumes().TargetOf(volume);
  return target ? NativePath(*target) : std::nullopt;
}

// How a folder spells each of its names.
using Listing = std::map<CString, std::string, LessNoCase>;

thread_local int rememberers = 0;
thread_local std::map<std::string, Listing> rememberedListings;

Listing ListFolder(const std::string& folder) {
  Listing listing;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder + '/', error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string spelling = entry->path().filename();
    listing.try_emplace(FromUtf8(spelling), spelling);
  }
  return listing;
}

// The name as the folder spells it.
std::string SpellingIn(const std::string& folder, std::wstring_view name) {
  std::string exact = ToUtf8(name);
  if (Exists(folder + '/' + exact)) return exact;
  const RememberedFolders remembered;
  const auto [listing, isNew] = rememberedListings.try_emplace(folder);
  if (isNew) listing->second = ListFolder(folder);
  // A name that is missing is entered, as the file is likely to be made next.
  return listing->second.try_emplace(name, std::move(exact)).first->second;
}

}  // namespace

std::optional<std::string> NativePath(std::wstring_view path) {
  if (path.empty() || path.find(L'\0') != path.npos) return std::nullopt;
  const CString full = GetFullPathNameW(path);
  const std::wstring_view volume = PathVolume(full);
  std::optional<std::string> native = FolderOfVolume(volume);
  if (!native) return std::nullopt;

  const CString rest = full.Mid(static_cast<int>(volume.size())).Replace(L"\\", L"/");
  if (std::string asWritten = *native + ToUtf8(rest); Exists(asWritten)) return asWritten;
  const std::vector<std::wstring_view> names = PathComponents(rest);
  // A file that is about to be made is missing alone, in a folder that is most often spelt as it
  // is written: then only its own name is looked for.
  if (names.size() > 1) {
    std::wstring_view folder(rest.GetString(), names.back().data() - rest.GetString());
    folder = folder.substr(0, folder.find_last_not_of(L'/') + 1);
    if (std::string asWritten = *native + ToUtf8(folder); Exists(asWritten))
      return asWritten + '/' + SpellingIn(asWritten, Volumes().LongNameOf(names.back()));
  }
  for (const std::wstring_view name : names) {
    *native += '/' + SpellingIn(*native, Volumes().LongNameOf(name));
  }
  return native;
}

RememberedFolders::RememberedFolders() { ++rememberers; }

RememberedFolders::~RememberedFolders() {
  if (--rememberers == 0) rememberedListings.clear();
}
