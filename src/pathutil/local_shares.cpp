#include "src/pathutil/local_shares.h"

#include <memory>

#include "platform/files/path.h"
#include "platform/library/library.h"
#include "platform/network/share_info.h"
#include "src/pathutil/path_text.h"

namespace {

// Keeps a library loaded. One that is missing is not looked for again.
class ProcAddressGetter {
 public:
  explicit ProcAddressGetter(std::wstring_view library) : library_(LoadLibraryW(library)) {}

  template <class Function>
  Function* Get(HvString name) const {
    return GetProcAddress<Function>(library_.get(), name.ToAnsi());
  }

 private:
  ScopedLibrary library_;
};

PathResult FolderOf(const NETRESOURCEW& resource) {
  if (!resource.localName.IsEmpty()) return HvString(resource.localName);
  const HvString remoteName = HvMakePath(resource.remoteName);
  const HvString shareName =
      remoteName.Mid(HvGetDirectory(remoteName).GetLength()).TrimLeft(kBackslash);
  return shareName.IsEmpty() ? PathStatus::kFailed : HvNetShareGetPath(shareName);
}

}  // namespace

PathResult HvNetShareGetPath(const HvString& shareName) {
  if (shareName.GetLength() > MAX_PATH) return PathStatus::kInvalid;
  static const ProcAddressGetter library(L"netapi32.dll");
  static auto* const getInfo = library.Get<decltype(NetShareGetInfo)>(L"NetShareGetInfo");
  auto* const freeInfo = library.Get<decltype(NetApiBufferFree)>(L"NetApiBufferFree");
  if (!getInfo || !freeInfo) return PathStatus::kNoShareLibrary;

  SHARE_INFO_2* answer = nullptr;
  const SystemError error = getInfo(nullptr, shareName.GetString(), kShareInfoLevel2, &answer);
  if (error == ERROR_ACCESS_DENIED) return PathStatus::kAccessDenied;
  if (error != ERROR_SUCCESS) return PathStatus::kFailed;
  const std::unique_ptr<SHARE_INFO_2, decltype(freeInfo)> info(answer, freeInfo);
  return HvString(info ? info->shi2_path : nullptr).TrimRight(kBackslash);
}

LocalDriveShareIterator::LocalDriveShareIterator()
    : enumeration_(WNetOpenEnumW({.remoteName = CString(kUncPrefix) + HvGetComputerName()})) {}

std::optional<LocalShare> LocalDriveShareIterator::Next() {
  while (const auto resource = WNetEnumResourceW(enumeration_)) {
    if (resource->remoteName.IsEmpty()) continue;
    if (const PathResult folder = FolderOf(*resource)) {
      return LocalShare{HvString(resource->remoteName).TrimRight(kBackslash),
                        folder.path.TrimRight(kBackslash)};
    }
  }
  return std::nullopt;
}
