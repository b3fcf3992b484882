// The fixture for tests that drive the built `drav` as a user would: each script runs in a new
// process, in a scratch folder that starts as a copy of examples/.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "tests/support/scratch_folder.h"

struct ProcessResult {
  int status;
  std::string out;
  std::string errors;
};

class Scenario : public testing::Test {
 protected:
  Scenario();

  // The folder with `drav`, the plug-in and the other built files.
  static std::filesystem::path BuildFolder();

  ProcessResult Shell(const std::string& command);
  ProcessResult TryDrav(const std::string& script);
  // The script must succeed. Answers what it printed.
  std::string Drav(const std::string& script);

  ScratchFolder folder_;
};
