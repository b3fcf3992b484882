/*
 * Keeps each thread's download failures by URL, where a missing entry means that none is known.
 */
#include "host/util/download_service.h"

#include <map>

namespace {

std::map<CString, CString>& Failures() {
  static thread_local std::map<CString, CString> failures;
  return failures;
}

}  // namespace

CString DvDownloadFailureOf(std::wstring_view url) {
  const auto failure = Failures().find(CString(url));
  return failure == Failures().end() ? CString() : failure->second;
}

void DvSetDownloadFailure(std::wstring_view url, std::wstring_view reason) {
  if (reason.empty()) {
    // Erasing a URL that has no entry does nothing, so success can be reported unconditionally.
    Failures().erase(CString(url));
  } else {
    Failures()[CString(url)] = reason;
  }
}
