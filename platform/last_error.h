// Why the last platform call of this thread failed.
#pragma once

#include <cstdint>

#include "platform/text/cstring.h"

enum SystemError : uint32_t {
  ERROR_SUCCESS = 0,
  ERROR_FILE_NOT_FOUND = 2,
  ERROR_PATH_NOT_FOUND = 3,
  ERROR_TOO_MANY_OPEN_FILES = 4,
  ERROR_ACCESS_DENIED = 5,
  ERROR_NOT_ENOUGH_MEMORY = 8,
  ERROR_INVALID_DATA = 13,
  ERROR_WRITE_PROTECT = 19,
  ERROR_GEN_FAILURE = 31,
  ERROR_SHARING_VIOLATION = 32,
  ERROR_CANNOT_MAKE = 82,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_DISK_FULL = 112,
  ERROR_MOD_NOT_FOUND = 126,
  ERROR_BAD_EXE_FORMAT = 193,
  ERROR_FILENAME_EXCED_RANGE = 206,
  ERROR_BAD_FILE_TYPE = 222,
  ERROR_FILE_TOO_LARGE = 223,
  ERROR_DIRECTORY = 267,
  ERROR_DIRECTORY_NOT_SUPPORTED = 336,
  // The file is no longer the one that was read: another program has changed or replaced it.
  ERROR_FILE_INVALID = 1006,
  ERROR_BAD_DEVICE = 1200,
  ERROR_CONNECTION_UNAVAIL = 1201,
  ERROR_NO_NET_OR_BAD_PATH = 1203,
  ERROR_NO_NETWORK = 1222,
  ERROR_DISK_QUOTA_EXCEEDED = 1295,
  ERROR_CANT_RESOLVE_FILENAME = 1921,
  ERROR_NOT_CONNECTED = 2250,
  NERR_NetNameNotFound = 2310,
};

SystemError GetLastError();
void SetLastError(SystemError error);

// The file, or a folder on its way, does not exist.
inline bool IsNotFound(SystemError error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// A sentence without its full stop.
CString SystemErrorText(SystemError error);
