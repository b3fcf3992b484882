#include "platform/last_error.h"

#include <gtest/gtest.h>

namespace {

// Each reason that the platform gives has a sentence, so a refusal never shows only a number.
TEST(SystemErrorText, EveryReasonThatThePlatformGivesHasASentence) {
  for (const SystemError error : {ERROR_FILE_NOT_FOUND,
                                  ERROR_PATH_NOT_FOUND,
                                  ERROR_TOO_MANY_OPEN_FILES,
                                  ERROR_ACCESS_DENIED,
                                  ERROR_NOT_ENOUGH_MEMORY,
                                  ERROR_INVALID_DATA,
                                  ERROR_WRITE_PROTECT,
                                  ERROR_GEN_FAILURE,
                                  ERROR_SHARING_VIOLATION,
                                  ERROR_INVALID_PARAMETER,
                                  ERROR_DISK_FULL,
                                  ERROR_MOD_NOT_FOUND,
                                  ERROR_BAD_EXE_FORMAT,
                                  ERROR_FILENAME_EXCED_RANGE,
                                  ERROR_BAD_FILE_TYPE,
                                  ERROR_FILE_TOO_LARGE,
                                  ERROR_DIRECTORY,
                                  ERROR_DIRECTORY_NOT_SUPPORTED,
                                  ERROR_BAD_DEVICE,
                                  ERROR_CONNECTION_UNAVAIL,
                                  ERROR_NO_NET_OR_BAD_PATH,
                                  ERROR_NO_NETWORK,
                                  ERROR_CANT_RESOLVE_FILENAME,
                                  ERROR_NOT_CONNECTED,
                                  NERR_NetNameNotFound}) {
    SCOPED_TRACE(error);
    EXPECT_FALSE(SystemErrorText(error).View().starts_with(L"System error"));
  }
  EXPECT_EQ(SystemErrorText(static_cast<SystemError>(9999)), L"System error 9999");
}

}  // namespace
