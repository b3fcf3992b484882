#include "platform/last_error.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

// Each reason that the platform gives has a sentence, so a refusal never shows only a number. The
// reasons are walked as the header declares them, so that one added later is held to it too.
TEST(SystemErrorText, EveryReasonThatThePlatformGivesHasASentence) {
  std::ifstream header(SOURCE_FOLDER "/platform/last_error.h");
  std::stringstream text;
  text << header.rdbuf();
  const std::string declared = text.str();
  const std::regex code(R"(\n\s*(\w+) = (\d+),)");
  int walked = 0;
  for (std::sregex_iterator next(declared.begin(), declared.end(), code), end; next != end;
       ++next) {
    const auto error = static_cast<SystemError>(std::stoul((*next)[2]));
    if (error == ERROR_SUCCESS) continue;
    SCOPED_TRACE((*next)[1].str());
    EXPECT_FALSE(SystemErrorText(error).View().starts_with(L"System error"));
    ++walked;
  }
  EXPECT_GT(walked, 20);
  EXPECT_EQ(SystemErrorText(static_cast<SystemError>(9999)), L"System error 9999");
}

}  // namespace
