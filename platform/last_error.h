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
  ERROR_INVALID_PARAMETER = 87,
  ERROR_DISK_FULL = 112,
  ERROR_MOD_NOT_FOUND = 126,
  ERROR_BAD_EXE_FORMAT = 193,
  ERROR_BAD_DEVICE = 1200,
  ERROR_CONNECTION_UNAVAIL = 1201,
  ERROR_NO_NET_OR_BAD_PATH = 1203,
  ERROR_NO_NETWORK = 1222,
  ERROR_NOT_CONNECTED = 2250,
  NERR_NetNameNotFound = 2310,
};

SystemError GetLastError();
void SetLastError(SystemError error);

// A sentence without its full stop.
CString SystemErrorText(SystemError error);
