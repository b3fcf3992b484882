/*
 * Runs commands in the scratch folder, which is the current folder, and collects their status and
 * both outputs through files there. Drav builds on TryDrav, and TryDrav on Shell; each adds its
 * own expectations.
 */
#include "tests/support/scenario.h"

#include <sys/wait.h>

#include <cstdlib>

namespace fs = std::filesystem;

Scenario::Scenario() {
  fs::copy(fs::path(SOURCE_FOLDER) / "examples", folder_.Native(), fs::copy_options::recursive);
}

fs::path Scenario::BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

ProcessResult Scenario::Shell(const std::string& command) {
  // The parentheses make the redirections cover the whole command, so "a; b" loses no output of a.
  const int status = std::system(("(" + command + ") >stdout.txt 2>stderr.txt").c_str());
  // A shell ended by a signal has no exit status and counts as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder_.Read(L"stdout.txt"),
          folder_.Read(L"stderr.txt")};
}

ProcessResult Scenario::TryDrav(const std::string& script) {
  folder_.Write(L"script.drav", script);
  ProcessResult result = Shell("'" + (BuildFolder() / "drav").string() + "' script.drav");
  EXPECT_THAT(result.errors,
              testing::Not(testing::ContainsRegex("Sanitizer|runtime error|fault: ")));
  return result;
}

std::string Scenario::Drav(const std::string& script) {
  const ProcessResult result = TryDrav(script);
  EXPECT_EQ(result.status, 0) << result.out << result.errors;
  return result.out;
}
