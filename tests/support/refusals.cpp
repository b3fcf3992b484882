/*
 * Turns each row of a refusal table into a named test that runs `drav` through the shell and
 * compares its exit status and words.
 */
#include "tests/support/refusals.h"

#include <cctype>

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.what; }

std::string NameOf(const testing::TestParamInfo<Refusal>& info) {
  std::string name = info.param.what;
  for (char& character : name) {
    // GoogleTest wants letters, digits and underscores, so "no file" becomes "no_file"; texts that
    // differ only in punctuation would clash.
    if (!std::isalnum(static_cast<unsigned char>(character))) character = '_';
  }
  return name;
}

void RefusalScenario::ExpectRefused() {
  const Refusal& refusal = GetParam();
  // An empty preparation is skipped, because Shell would make "()" of it, a syntax error.
  if (*refusal.preparation) {
    ASSERT_EQ(Shell(refusal.preparation).status, 0);
  }
  folder_.Write(L"script.drav", refusal.script);
  const ProcessResult result = Shell(std::string(refusal.environment) + " '" +
                                     (BuildFolder() / "drav").string() + "' script.drav");
  EXPECT_EQ(result.status, refusal.status);
  EXPECT_THAT(result.out + result.errors, testing::HasSubstr(refusal.says));
  EXPECT_THAT(result.errors, testing::Not(testing::ContainsRegex("Sanitizer|runtime error")));
}
