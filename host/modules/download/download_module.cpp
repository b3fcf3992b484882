// DvDownload.dvx: the download service, on libcurl.
#include <curl/curl.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string_view>
#include <utility>
#include <variant>

#include "host/editor/dynamic_linker.h"
#include "host/util/download_service.h"
#include "host/util/utilities.h"
#include "platform/com/com_object.h"
#include "platform/files/file.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

// Applied to the first address and to redirections alike, so a server cannot lead the client on to
// a file: address.
constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirections = 10;
// 256 MB, in bytes; shifting back by 20 gives the number for the message.
constexpr size_t kLargestDownload = size_t{256} << 20;

// Filled by the two callbacks while curl_easy_perform runs. libcurl holds its address, so it must
// stay in place until then.
struct Transfer {
  std::string content;
  // Of the last response: its status without the protocol, and where it sends the client on to.
  std::string statusLine;
  std::string location;
  bool tooLarge = false;
};

// Taking less than was offered ends the transfer.
size_t Receive(char* bytes, size_t, size_t count, void* destination) {
  auto& transfer = *static_cast<Transfer*>(destination);
  // Tested before appending, so the content never exceeds the limit, even when the server
  // announced no length. The flag later tells this case from other write errors.
  transfer.tooLarge = transfer.content.size() + count > kLargestDownload;
  if (transfer.tooLarge) return 0;
  transfer.content.append(bytes, count);
  return count;
}

// libcurl calls this once for each header line, including those of responses that redirect.
// Returning anything but the full count would end the transfer.
size_t ReceiveHeader(char* bytes, size_t, size_t count, void* destination) {
  auto& transfer = *static_cast<Transfer*>(destination);
  constexpr std::wstring_view kLocation = L"location:";
  std::string_view line(bytes, count);
  while (line.ends_with('\n') || line.ends_with('\r')) line.remove_suffix(1);
  if (line.starts_with("HTTP/") && line.find(' ') != line.npos) {
    // "HTTP/1.1 404 Not Found" leaves "404 Not Found".
    transfer.statusLine = line.substr(line.find(' ') + 1);
    // A status line begins a new response, so the location of the one before no longer applies.
    transfer.location.clear();
  } else if (StartsWithNoCase(FromUtf8(line), kLocation)) {
    // The length in wide characters serves for bytes too, as the header name is plain ASCII.
    line.remove_prefix(kLocation.size());
    while (line.starts_with(' ')) line.remove_prefix(1);
    transfer.location = line;
  }
  return count;
}

// What a server said, as a line that can be shown: no control characters, and not too long.
CString Shown(std::string_view said) {
  // Counted in bytes before conversion, so text with longer UTF-8 sequences shows fewer
  // characters.
  constexpr size_t kLongest = 200;
  std::wstring text(FromUtf8(said.substr(0, kLongest)).View());
  std::ranges::replace_if(
      text, [](wchar_t character) { return character < L' ' || character == L'\x7F'; }, L'?');
  return text;
}

// Codes for which a fixed sentence is enough. ReasonOf first handles those that depend on the
// transfer, and leaves the rest to libcurl's own text.
constexpr std::pair<CURLcode, const wchar_t*> kReasons[] = {
    {CURLE_COULDNT_CONNECT, L"the server could not be reached"},
    {CURLE_COULDNT_RESOLVE_HOST, L"the server's name is not known"},
    {CURLE_OPERATION_TIMEDOUT, L"the server did not answer in time"},
    {CURLE_TOO_MANY_REDIRECTS, L"the server redirects it in a loop"},
    {CURLE_PARTIAL_FILE, L"the server sent less than the length that it announced"},
    {CURLE_GOT_NOTHING, L"the server closed the connection without an answer"},
};

// Needs the handle while it is still open, since the system's error is read from it.
CString ReasonOf(CURL* handle, CURLcode code, const Transfer& transfer) {
  if (code == CURLE_HTTP_RETURNED_ERROR && !transfer.statusLine.empty())
    return Shown(transfer.statusLine);
  long error = 0;
  // Comes before the table, whose general sentence for this code would hide the refusal.
  if (code == CURLE_COULDNT_CONNECT &&
      curl_easy_getinfo(handle, CURLINFO_OS_ERRNO, &error) == CURLE_OK && error == ECONNREFUSED) {
    return L"the connection was refused";
  }
  // libcurl reports the first code itself, while the second results from Receive taking nothing.
  if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && transfer.tooLarge))
    return Format(L"it is larger than %d MB", kLargestDownload >> 20);
  // Without a location, the address first asked for had the wrong protocol, and libcurl's text is
  // used.
  if (code == CURLE_UNSUPPORTED_PROTOCOL && !transfer.location.empty()) {
    return Format(L"the server redirects it to %s, which is not an http or https address",
                  Shown(transfer.location));
  }
  for (const auto& [known, reason] : kReasons) {
    if (code == known) return reason;
  }
  return FromUtf8(curl_easy_strerror(code));
}

// The content, or the reason why there is none.
std::variant<std::string, CString> Fetch(const std::string& url, long timeoutSeconds) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(),
                                                                   curl_easy_cleanup);
  Transfer transfer;
  // curl_easy_setopt takes variable arguments and reads them by the option's type, so numbers must
  // be passed as long or curl_off_t, hence the suffixes below.
  const auto set = [&](CURLoption option, auto value) {
    return curl_easy_setopt(handle.get(), option, value) == CURLE_OK;
  };
  // The handle is tested first, and the chain stops at the first option that fails.
  // CURLOPT_FAILONERROR keeps an error page from passing as content, and CURLOPT_NOSIGNAL keeps
  // libcurl from using signals for timeouts in the host process.
  const bool ready =
      handle && set(CURLOPT_URL, url.c_str()) && set(CURLOPT_PROTOCOLS_STR, kProtocols) &&
      set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) && set(CURLOPT_FOLLOWLOCATION, 1L) &&
      set(CURLOPT_MAXREDIRS, kMostRedirections) && set(CURLOPT_FAILONERROR, 1L) &&
      set(CURLOPT_TIMEOUT, timeoutSeconds) && set(CURLOPT_NOSIGNAL, 1L) &&
      set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{kLargestDownload}) &&
      set(CURLOPT_WRITEFUNCTION, Receive) && set(CURLOPT_WRITEDATA, &transfer) &&
      set(CURLOPT_HEADERFUNCTION, ReceiveHeader) && set(CURLOPT_HEADERDATA, &transfer);
  if (!ready) return CString(L"the download could not be prepared");
  const CURLcode code = curl_easy_perform(handle.get());
  if (code != CURLE_OK) return ReasonOf(handle.get(), code, transfer);
  // Moved explicitly, as a member of a local variable would otherwise be copied, here up to 256
  // MB.
  return std::move(transfer.content);
}

class CDownloadService : public CComObjectRoot, public IDownloadService {
 public:
  // Three results: the path of the stored file; S_FALSE with `file` left untouched when nothing
  // was fetched; or an error code, with the path that could not be written.
  HRESULT Download(BSTR url, int32_t timeoutSeconds, BSTR* file, int32_t* status) override {
    if (!file || !status) return E_POINTER;
    // Held by the object, not by the call, as the caller is given only the path.
    file_ = TemporaryFile(DvUt::GetTempFile(L"download"));
    const auto fetched = Fetch(ToUtf8(BstrView(url)), timeoutSeconds);
    const auto* content = std::get_if<std::string>(&fetched);
    // Success records an empty reason, which replaces that of an earlier failure.
    DvSetDownloadFailure(BstrView(url), content ? L"" : std::get<CString>(fetched).View());
    const bool stored = content && WriteWholeFile(file_.Path(), *content, Durability::kTemporary);
    *status = stored ? kDownloaded : kNotDownloaded;
    if (stored) return AnswerText(file, file_.Path());
    if (!content) return S_FALSE;
    // The file that could not be written, and why.
    const SystemError error = GetLastError();
    // The error was taken before this, as further calls may replace it.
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
  // Counterpart of the curl_global_init below, which has to run before the first transfer.
  if (message == kUnloadMessage) curl_global_cleanup();
  if (message != kLoadMessage) return kAppOk;
  dvrxDynamicLinker()->declareMultiDocumentAware(module);
  dvrxDynamicLinker()->registerService(kDownloadService, module);
  return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? kAppOk : kAppError;
}
