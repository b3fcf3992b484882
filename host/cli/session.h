// The command line of `drav`: it reads commands a line at a time and runs them in one application.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "host/cli/scripted_user.h"
#include "host/palette/application.h"

using Words = std::span<const CString>;

class Session {
 public:
  explicit Session(std::ostream& out, std::wstring_view toolsModule = DvApplication::kToolsModule)
      : user_(out), application_(toolsModule) {}

  ScriptedUser& GetUser() { return user_; }
  // The line of the script that is running.
  int Line() const { return line_; }
  DvApplication& Application() { return application_; }
  Palette& GetPalette() { return application_.GetPalette(); }

  // Throws a Refusal when the command fails or causes a fault.
  void RunLine(std::wstring_view line);

  // Reports a failed command on `errors` as "name:line: what and why", and stops there unless a
  // person is typing. Answers whether every command succeeded.
  bool RunScript(std::istream& script, std::string_view name, std::ostream& errors,
                 bool interactive = false);

  static void PrintHelp(std::ostream& out);

 private:
  ScriptedUser user_;
  DvApplication application_;
  int line_ = 0;
};
