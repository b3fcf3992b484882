// A refusal of `drav`, run as a user would meet it, and the fixture that checks that it names its
// real cause. Tables of them are instantiated with NameOf.
#pragma once

#include "tests/support/scenario.h"

struct Refusal {
  const char* what;
  const char* preparation;  // shell commands in the scratch folder
  const char* environment;  // put in front of drav
  const char* script;
  const char* says;  // on standard output or standard error
  int status = 1;    // 0 where drav goes on and only says why
};

void PrintTo(const Refusal& refusal, std::ostream* out);
std::string NameOf(const testing::TestParamInfo<Refusal>& info);

class RefusalScenario : public Scenario, public testing::WithParamInterface<Refusal> {
 protected:
  // Runs the script of the parameter, and expects its status and its words.
  void ExpectRefused();
};
