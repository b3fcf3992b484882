// drav, the reference host.
#include <unistd.h>

#include <iostream>
#include <sstream>

#include "host/cli/session.h"
#include "host/util/faults.h"
#include "platform/files/file.h"
#include "platform/last_error.h"
#include "platform/text/encoding.h"

namespace {

constexpr int kUsageError = 2;

// Returns false in each case, so that a caller can report and fail in one statement.
bool Complain(std::string_view subject, std::wstring_view problem) {
  std::cerr << "drav: " << subject << ": " << ToUtf8(problem) << '\n';
  return false;
}

// A null name means that the script comes from standard input.
bool Run(const char* scriptName) {
  Session session(std::cout);
  if (!session.Application().Started()) {
    return Complain(ToUtf8(DvApplication::kToolsModule), L"the plug-in did not start");
  }
  if (!scriptName) return session.RunScript(std::cin, "stdin", std::cerr, isatty(STDIN_FILENO));
  const auto text = ReadWholeFile(FromUtf8(scriptName));
  if (!text) return Complain(scriptName, SystemErrorText(GetLastError()));
  std::istringstream script(*text);
  return session.RunScript(script, scriptName, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view first = argc > 1 ? argv[1] : "";
  // A lone "-" counts as an option too, and is answered with the help text and status 2.
  if (argc > 2 || first.starts_with('-')) {
    const bool asked = first == "--help" || first == "-h";
    Session::PrintHelp(asked ? std::cout : std::cerr);
    return asked ? EXIT_SUCCESS : kUsageError;
  }
  // With no arguments argv[1] is the null pointer that ends argv, which selects standard input.
  bool succeeded = Run(argv[1]);
  // Run has returned and its session is destroyed, so faults recorded during that are included. A
  // single fault turns success into failure.
  for (const CString& fault : TakeFaults()) succeeded = Complain("fault", fault);
  return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
