// Why the last platform call of this thread failed.
#pragma once

#include <cstdint>

#include "platform/text/cstring.h"

enum SystemError : uint32_t {
  ERROR_SUCCESS = 0,
  ERROR_FILE_NOT_FOUND = 2,
  ERROR_PATH_NOT_FOUND = 3,
  ERROR_ACCESS_DENIED = 5,
  ERROR_GEN_FAILURE = 31,
  ERROR_SHARING_VIOLATION = 32,
  ERROR_LOCK_VIOLATION = 33,
  ERROR_DISK_FULL = 112,
  ERROR_MOD_NOT_FOUND = 126,
  ERROR_BAD_EXE_FORMAT = 193,
};

SystemError GetLastError();
void SetLastError(SystemError error);

// A sentence without its full stop.
CString SystemErrorText(SystemError error);
