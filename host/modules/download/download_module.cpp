// DvDownload.dvx: the download service, on libcurl.
#include <curl/curl.h>

#include <memory>

#include "host/editor/dynamic_linker.h"
#include "host/util/download_service.h"
#include "host/util/utilities.h"
#include "platform/com/com_object.h"
#include "platform/files/file.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirections = 10;
constexpr size_t kLargestDownload = size_t{256} << 20;

// Taking less than was offered ends the transfer.
size_t Receive(char* bytes, size_t, size_t count, void* destination) {
  auto& content = *static_cast<std::string*>(destination);
  if (content.size() + count > kLargestDownload) return 0;
  content.append(bytes, count);
  return count;
}

std::optional<std::string> Fetch(const std::string& url, long timeoutSeconds) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(),
                                                                     curl_easy_cleanup);
  std::string content;
  const auto set = [&](CURLoption option, auto value) {
    return curl_easy_setopt(transfer.get(), option, value) == CURLE_OK;
  };
  const bool ready =
      transfer && set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
      set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
      set(CURLOPT_MAXREDIRS, kMostRedirections) && set(CURLOPT_FAILONERROR, 1L) &&
      set(CURLOPT_TIMEOUT, timeoutSeconds) && set(CURLOPT_NOSIGNAL, 1L) &&
      set(CURLOPT_WRITEFUNCTION, Receive) && set(CURLOPT_WRITEDATA, &content);
  if (!ready || curl_easy_perform(transfer.get()) != CURLE_OK) return std::nullopt;
  return content;
}

class CDownloadService : public CComObjectRoot, public IDownloadService {
 public:
  HRESULT Download(BSTR url, int32_t timeoutSeconds, BSTR* file, int32_t* status) override {
    if (!file || !status) return E_POINTER;
    file_ = TemporaryFile(DvUt::GetTempFile(L"download"));
    const auto content = Fetch(ToUtf8(BstrView(url)), timeoutSeconds);
    const bool stored = content && WriteWholeFile(file_.Path(), *content, Durability::kTemporary);
    *status = stored ? kDownloaded : kNotDownloaded;
    if (stored) return AnswerText(file, file_.Path());
    if (!content) return S_FALSE;
    // The file that could not be written, and why.
    const SystemError error = GetLastError();
    AnswerText(file, file_.Path());
    return HRESULT_FROM_WIN32(error);
  }

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<IDownloadService>(this, iid); }

 private:
  TemporaryFile file_;
};

}  // namespace

HRESULT DvCreateDownloadService(IUnknown* outer, const IID& iid, void** object) {
  return CComObject<CDownloadService>::CreateInstance(outer, iid, object);
}

extern "C" AppResult dvrxEntryPoint(AppMessage message, DvRxModule* module) {
  if (message == kUnloadMessage) curl_global_cleanup();
  if (message != kLoadMessage) return kAppOk;
  dvrxDynamicLinker()->declareMultiDocumentAware(module);
  dvrxDynamicLinker()->registerService(kDownloadService, module);
  return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? kAppOk : kAppError;
}
