// The network management library: tells where the shares of the volume table lie.
#include <memory>

#include "platform/environment.h"
#include "platform/files/volumes.h"
#include "platform/network/share_info.h"
#include "platform/text/format.h"

namespace {

// The record together with the text that it points to.
struct ShareAnswer : SHARE_INFO_2 {
  explicit ShareAnswer(CString sharedFolder) : folder(std::move(sharedFolder)) {
    shi2_path = folder.GetString();
  }

  const CString folder;
};

}  // namespace

SystemError NetShareGetInfo(const wchar_t* server, const wchar_t* share, uint32_t level,
                            SHARE_INFO_2** answer) {
  if (!answer || level != kShareInfoLevel2) return ERROR_INVALID_PARAMETER;
  const CString computer = server ? CString(server) : GetComputerNameW();
  const auto found = Volumes().shares.find(Format(L"\\\\%s\\%s", computer, share));
  if (found == Volumes().shares.end()) return NERR_NetNameNotFound;
  if (found->second.keepsFolderSecret) return ERROR_ACCESS_DENIED;
  *answer = std::make_unique<ShareAnswer>(found->second.folder).release();
  return ERROR_SUCCESS;
}

SystemError NetApiBufferFree(SHARE_INFO_2* answer) {
  const std::unique_ptr<ShareAnswer> owned(static_cast<ShareAnswer*>(answer));
  return ERROR_SUCCESS;
}
