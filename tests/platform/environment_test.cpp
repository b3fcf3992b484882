/*
 * Checks that %NAME% prefers a variable of exactly that case and otherwise takes one that differs
 * in case.
 */
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/printers.h"

namespace {

TEST(Environment, KnownVariablesAreExpandedOnceAndTheRestStays) {
  // The value names its own variable, so a second pass would show as an extra 1.
  setenv("DRAV_ONE", "%DRAV_ONE%1", 1);
  setenv("drav_one", "small", 1);
  setenv("DRAV_TWO", "2", 1);
  EXPECT_EQ(ExpandEnvironmentStringsW(L"%DRAV_ONE%/%drav_one%"), L"%DRAV_ONE%1/small");
  EXPECT_EQ(ExpandEnvironmentStringsW(L"5% %Drav_Two% %DRAV_NONE% %%%"), L"5% 2 %DRAV_NONE% %%%");
}

}  // namespace
