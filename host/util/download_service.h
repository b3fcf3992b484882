// The host's download service. It lives in a module of its own that is loaded when it is first
// asked for, because its library would slow every start.
#pragma once

#include <string_view>

#include "platform/com/variant.h"
#include "platform/text/cstring.h"

struct IDownloadService : IUnknown {
  static constexpr IID kIid = "{6481587A-D373-4ED2-841D-9DDB2FAF4060}"_guid;
  static constexpr CLSID kClsid = "{94B99BEA-2488-43D9-8CD0-3C70894E398F}"_guid;

  enum Status : int32_t { kDownloaded = 1000, kNotDownloaded = 1001 };

  // Fetches an http or https URL into a temporary file, which lasts until the next call or the end
  // of the service. When that file cannot be written, the failure carries the system's reason and
  // `file` names it.
  virtual HRESULT Download(BSTR url, int32_t timeoutSeconds, BSTR* file, int32_t* status) = 0;
};

// Why the latest download of an address failed, kept by the service as the system keeps its last
// error, so that whoever reports the failure can name it: "404 Not Found", "the connection was
// refused". Empty when that download succeeded or never ran. One thread's downloads are its own.
CString DvDownloadFailureOf(std::wstring_view url);
void DvSetDownloadFailure(std::wstring_view url, std::wstring_view reason);

inline constexpr std::wstring_view kDownloadModule = L"DvDownload.dvx";
inline constexpr std::wstring_view kDownloadService = L"DvDownload";

// What the module exports under this name.
extern "C" HRESULT DvCreateDownloadService(IUnknown* outer, const IID& iid, void** object);
