#include "src/manager/download.h"

#include "host/util/download_service.h"
#include "host/util/utilities.h"
#include "platform/com/activation.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"

namespace {

constexpr int32_t kTimeoutSeconds = 10;
// Beside the downloads, a file of the same name for each, which holds the address it came from.
constexpr std::wstring_view kSourcesFolder = L".sources";

CString LocalNameOf(const CString& url) {
  const CString name =
      DvUt::RemoveInvalidFileChar(PathFindFileNameW(DvUt::GetFileNameFromUrl(url)));
  return name.View().find_first_not_of(L". ") == std::wstring_view::npos ? L"Drawing" : name;
}

// A file of the folder itself, and no link that leads out of it.
bool StaysInFolder(const CString& folder, const CString& path) {
  return GetFinalPathNameW(path) == PathAppendW(GetFinalPathNameW(folder), PathFindFileNameW(path));
}

// The name under which the address was downloaded before, left empty when it was not. False when
// a record cannot be read: it may be the address's own, and a new name would make a second copy.
bool FindEarlierName(const CString& url, const CString& sources, std::optional<CString>& earlier) {
  const std::optional<CStringArray> names = FindFilesW(sources);
  if (!names) return false;
  const std::string address = ToUtf8(url);
  for (const CString& name : *names) {
    const std::optional<std::string> recorded = ReadWholeFile(PathAppendW(sources, name));
    if (!recorded) return false;
    if (*recorded == address) {
      earlier = name;
      return true;
    }
  }
  return true;
}

// The name is claimed by the record of the address, so that the download itself is written as a
// draft and renamed into place: an interrupted one leaves no file under that name.
std::optional<CString> ClaimName(const CString& url, const CString& folder,
                                 const CString& sources) {
  std::optional<CString> earlier;
  if (!FindEarlierName(url, sources, earlier)) return std::nullopt;
  if (earlier) return earlier;
  const auto isTaken = [&](const CString& name) {
    return PathFileExistsW(PathAppendW(folder, name)) ||
           !StaysInFolder(folder, PathAppendW(folder, name));
  };
  const std::optional<CString> record =
      WriteNewFileW(PathAppendW(sources, LocalNameOf(url)), ToUtf8(url), isTaken);
  return record ? std::optional(PathFindFileNameW(*record)) : std::nullopt;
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
  const std::optional<std::string> content = ReadWholeFile(downloaded.Text());
  const CString sources = PathAppendW(folder, kSourcesFolder);
  // Two files of one name from different places must not take each other's place; the same place
  // dropped again refreshes its own file.
  const std::optional<CString> name =
      content && CreateDirectoryW(sources) ? ClaimName(url, folder, sources) : std::nullopt;
  const CString path = PathAppendW(folder, name.value_or(LocalNameOf(url)));
  if (name && StaysInFolder(folder, path) && WriteWholeFile(path, *content)) return path;
  if (unwritten) *unwritten = FileNotWrittenMessage(content ? path : downloaded.Text());
  return std::nullopt;
}
