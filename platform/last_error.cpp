#include "platform/last_error.h"

#include "platform/text/format.h"

namespace {

thread_local SystemError lastError = ERROR_SUCCESS;

constexpr std::pair<SystemError, const wchar_t*> kTexts[] = {
    {ERROR_FILE_NOT_FOUND, L"The file does not exist"},
    {ERROR_PATH_NOT_FOUND, L"The folder does not exist"},
    {ERROR_ACCESS_DENIED, L"Access is denied"},
    {ERROR_GEN_FAILURE, L"The device reported a failure"},
    {ERROR_SHARING_VIOLATION, L"The file is in use"},
    {ERROR_DISK_FULL, L"The disk is full"},
    {ERROR_MOD_NOT_FOUND, L"The library could not be found"},
    {ERROR_BAD_EXE_FORMAT, L"The file is not a usable library"},
};

}  // namespace

SystemError GetLastError() { return lastError; }

void SetLastError(SystemError error) { lastError = error; }

CString SystemErrorText(SystemError error) {
  for (const auto& [code, text] : kTexts) {
    if (code == error) return text;
  }
  return Format(L"System error %d", error);
}
