#include "src/manager/download.h"

#include "host/util/download_service.h"
#include "host/util/utilities.h"
#include "platform/com/activation.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/last_error.h"

namespace {

constexpr int32_t kTimeoutSeconds = 10;

CString LocalNameOf(const CString& url) {
  const CString name =
      DvUt::RemoveInvalidFileChar(PathFindFileNameW(DvUt::GetFileNameFromUrl(url)));
  return name.View().find_first_not_of(L". ") == std::wstring_view::npos ? L"Drawing" : name;
}

}  // namespace

std::optional<CString> DvTcDownloadFile(const CString& url, const CString& folder,
                                        std::optional<ERROR_MESSAGE>* unwritten) {
  if (url.IsEmpty() || folder.IsEmpty()) return std::nullopt;
  const auto service = CoCreateInstance<IDownloadService>(IDownloadService::kClsid);
  if (!service) return std::nullopt;
  CComBSTR downloaded;
  int32_t status = 0;
  const HRESULT result =
      service->Download(CComBSTR(url), kTimeoutSeconds, downloaded.Out(), &status);
  if (FAILED(result) || status != IDownloadService::kDownloaded) {
    if (unwritten && HRESULT_FACILITY(result) == FACILITY_WIN32 && !downloaded.Text().IsEmpty()) {
      SetLastError(SystemError(HRESULT_CODE(result)));
      *unwritten = FileNotWrittenMessage(downloaded.Text());
    }
    return std::nullopt;
  }
  // Two files of one name from different places must not take each other's place.
  const CString path = PathAppendW(folder, LocalNameOf(url));
  const std::optional<std::string> content = ReadWholeFile(downloaded.Text());
  std::optional<CString> copy;
  if (content && CreateDirectoryW(folder)) copy = WriteNewFileW(path, *content);
  if (!copy && unwritten) *unwritten = FileNotWrittenMessage(content ? path : downloaded.Text());
  return copy;
}
