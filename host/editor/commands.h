// The editor's commands and the macros that run them. In a macro a blank, ';' or a line feed is
// Enter, "^C" cancels, and '\' waits for the user. What a macro leaves open, the user supplies.
#pragma once

#include <optional>
#include <string_view>

#include "host/editor/documents.h"
#include "host/geometry/geometry.h"

enum class CommandOutcome { kDone, kCancelled, kFailed };

// Where a running command gets its input.
class DvEdInput {
 public:
  explicit DvEdInput(std::wstring_view macro);

  // Nothing for Enter, and when the user cancels.
  std::optional<DvGePoint3d> getPoint(std::wstring_view prompt);
  // Points until there are that many, or no more.
  std::vector<DvGePoint3d> getPoints(size_t most = SIZE_MAX);
  // A number in the macro, or how far a point is from the base.
  std::optional<double> getDistance(std::wstring_view prompt, const DvGePoint3d& base);
  // The rest of the macro's line, else the user's answer.
  std::optional<CString> getText(std::wstring_view prompt);

 private:
  friend CommandOutcome dvedRunMacro(std::wstring_view macro);

  CString take(std::wstring_view ends);

  CString rest_;
};

// A command exists while its object does: `const DvEdCommand kLine(L"LINE", DrawLine);`
class DvEdCommand {
 public:
  using Handler = CommandOutcome (*)(DvEdInput& input);

  DvEdCommand(std::wstring_view name, Handler handler);
  DvEdCommand(const DvEdCommand&) = delete;
  DvEdCommand& operator=(const DvEdCommand&) = delete;
  ~DvEdCommand();

 private:
  std::wstring_view name_;
};

// Echoes the macro and runs its commands in the current document. A command that the host does not
// have is named, and fails the macro there.
CommandOutcome dvedRunMacro(std::wstring_view macro);

// Runs what was sent to documents for execution.
void dvedRunQueuedCommands();

// One command in the current document; inside another, it is a part of that one. What a command
// changed in the drawing is taken back when its scope ends, unless it was done.
class [[nodiscard]] DvEdCommandScope {
 public:
  DvEdCommandScope();
  DvEdCommandScope(const DvEdCommandScope&) = delete;
  DvEdCommandScope& operator=(const DvEdCommandScope&) = delete;
  ~DvEdCommandScope();

  // Says how the running command went. Its first cancellation or failure holds, so the part that
  // knows best can speak before its callers, which may only see that something did not happen.
  static void report(CommandOutcome outcome);
  // A command of which nothing was reported has failed.
  static CommandOutcome outcome();

 private:
  DvApDocument* document_ = dvDocManagerPtr()->curDocument();
  std::optional<CommandOutcome> outcome_;
};
