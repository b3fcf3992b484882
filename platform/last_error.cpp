#include "platform/last_error.h"

#include "platform/text/format.h"

namespace {

thread_local SystemError lastError = ERROR_SUCCESS;

constexpr std::pair<SystemError, const wchar_t*> kTexts[] = {
    {ERROR_FILE_NOT_FOUND, L"The file does not exist"},
    {ERROR_PATH_NOT_FOUND, L"The folder does not exist"},
    {ERROR_TOO_MANY_OPEN_FILES, L"Too many files are open"},
    {ERROR_ACCESS_DENIED, L"Access is denied"},
    {ERROR_NOT_ENOUGH_MEMORY, L"There is not enough memory"},
    {ERROR_INVALID_DATA, L"The file is damaged, or not of a kind that can be read"},
    {ERROR_WRITE_PROTECT, L"The disk is read-only"},
    {ERROR_GEN_FAILURE, L"The device reported a failure"},
    {ERROR_SHARING_VIOLATION, L"The file is in use"},
    {ERROR_CANNOT_MAKE, L"Every name that was tried for the new file is taken"},
    {ERROR_INVALID_PARAMETER, L"The request is not one that can be answered"},
    {ERROR_DISK_FULL, L"The disk is full"},
    {ERROR_MOD_NOT_FOUND, L"The library could not be found"},
    {ERROR_BAD_EXE_FORMAT, L"The file is not a usable library"},
    {ERROR_FILENAME_EXCED_RANGE, L"The name is too long"},
    {ERROR_BAD_FILE_TYPE, L"It is a device or a pipe, not a file"},
    {ERROR_FILE_TOO_LARGE, L"The file is too large"},
    {ERROR_DIRECTORY, L"A name on the path is a file, not a folder"},
    {ERROR_DIRECTORY_NOT_SUPPORTED, L"It is a folder, not a file"},
    {ERROR_FILE_INVALID,
     L"The file has been changed since it was opened; open it again, or save under another name"},
    {ERROR_DISK_QUOTA_EXCEEDED, L"The disk quota has been used up"},
    {ERROR_BAD_DEVICE, L"It is not the name of a drive"},
    {ERROR_CONNECTION_UNAVAIL, L"The drive is mapped to a share that cannot be reached"},
    {ERROR_NO_NET_OR_BAD_PATH, L"The network or the path cannot be reached"},
    {ERROR_NO_NETWORK, L"There is no network"},
    {ERROR_CANT_RESOLVE_FILENAME, L"The links on the path lead round in a loop"},
    {ERROR_NOT_CONNECTED, L"The drive is not mapped to a share"},
    {NERR_NetNameNotFound, L"The share does not exist"},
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
