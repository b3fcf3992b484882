#include "host/editor/commands.h"

#include <algorithm>
#include <map>

#include "host/db/field_visitor.h"
#include "host/editor/editor.h"
#include "host/util/utilities.h"

namespace {

constexpr std::wstring_view kEnter = L" ;\n";
constexpr std::wstring_view kEndOfLine = L";\n";
constexpr std::wstring_view kPause = L"\\";

DvEdCommandScope* runningCommand = nullptr;

std::map<std::wstring_view, DvEdCommand::Handler, LessNoCase>& Commands() {
  static std::map<std::wstring_view, DvEdCommand::Handler, LessNoCase> commands;
  return commands;
}

// "_" asks for the untranslated command and "." for the built-in one; the host has no others.
std::wstring_view WithoutPrefixes(std::wstring_view name) {
  return name.substr(std::min(name.find_first_not_of(L"_.'"), name.size()));
}

// Every picture is drawn from the drawing as it is, so there is nothing to draw again.
const DvEdCommand kRegenAll(L"REGENALL", [](DvEdInput&) { return CommandOutcome::kDone; });

}  // namespace

DvEdInput::DvEdInput(std::wstring_view macro) : rest_(macro) {
  rest_.Replace(L"^C", L"").Replace(L"\x03", L"").Replace(L"^M", L";");
}

CString DvEdInput::take(std::wstring_view ends) {
  const auto end =
      static_cast<int>(std::min(rest_.View().find_first_of(ends), rest_.View().size()));
  CString word = rest_.Left(end);
  rest_ = rest_.Mid(end + 1);
  return word;
}

std::optional<DvGePoint3d> DvEdInput::getPoint(std::wstring_view prompt) {
  if (rest_.IsEmpty() || rest_.View().starts_with(kPause)) {
    rest_ = rest_.Mid(1);
    return dvedGetPoint(prompt);
  }
  DvGePoint3d point;
  return FromFieldText(take(kEnter), point) ? std::optional(point) : std::nullopt;
}

std::vector<DvGePoint3d> DvEdInput::getPoints(size_t most) {
  std::vector<DvGePoint3d> points;
  while (points.size() < most) {
    const auto point = getPoint(points.empty() ? L"First point" : L"Next point");
    if (!point) break;
    points.push_back(*point);
  }
  return points;
}

std::optional<double> DvEdInput::getDistance(std::wstring_view prompt, const DvGePoint3d& base) {
  if (ParseDouble(rest_.View().substr(0, rest_.View().find_first_of(kEnter)))) {
    return ParseDouble(take(kEnter));
  }
  const std::optional<DvGePoint3d> point = getPoint(prompt);
  return point ? std::optional((*point - base).length()) : std::nullopt;
}

std::optional<CString> DvEdInput::getText(std::wstring_view prompt) {
  if (!rest_.IsEmpty() && !rest_.View().starts_with(kPause)) return take(kEndOfLine);
  rest_ = rest_.Mid(1);
  const auto words = User::Current().Ask(prompt);
  if (!words) return std::nullopt;
  return DvUt::MakeDelimitedString(*words, L" ");
}

DvEdCommand::DvEdCommand(std::wstring_view name, Handler handler) : name_(name) {
  Commands()[name] = handler;
}

DvEdCommand::~DvEdCommand() { Commands().erase(name_); }

CommandOutcome dvedRunMacro(std::wstring_view macro) {
  DvEdInput input(macro);
  dvutPrintf(L"\nCommand: %s\n", CString(input.rest_).TrimRight());
  if (!dvCurrentDatabase()) return CommandOutcome::kFailed;
  while (!input.rest_.IsEmpty()) {
    const CString name = input.take(kEnter);
    if (name.IsEmpty()) continue;
    const auto command = Commands().find(WithoutPrefixes(name));
    if (command == Commands().end()) {
      dvutPrintf(L"Unknown command \"%s\".\n", CString(WithoutPrefixes(name)).MakeUpper());
      return CommandOutcome::kFailed;
    }
    const CommandOutcome outcome = command->second(input);
    if (outcome != CommandOutcome::kDone) return outcome;
  }
  return CommandOutcome::kDone;
}

void dvedRunQueuedCommands() {
  for (const auto& [document, macro] : dvDocManagerPtr()->takeQueuedCommands()) {
    dvDocManagerPtr()->activateDocument(document);
    const DvEdCommandScope command;
    DvEdCommandScope::report(dvedRunMacro(macro));
  }
}

DvEdCommandScope::DvEdCommandScope() {
  if (runningCommand) return;
  runningCommand = this;
  if (!document_) return;
  document_->commandRunning_ = true;
  document_->database()->undoController()->beginCommand();
}

DvEdCommandScope::~DvEdCommandScope() {
  if (runningCommand != this) return;
  runningCommand = nullptr;
  if (!document_) return;
  DvDbUndoController* undo = document_->database()->undoController();
  if (outcome_ != CommandOutcome::kDone) undo->abandonCommand(true);
  undo->endCommand();
  document_->commandRunning_ = false;
}

void DvEdCommandScope::report(CommandOutcome outcome) {
  if (runningCommand &&
      runningCommand->outcome_.value_or(CommandOutcome::kDone) == CommandOutcome::kDone) {
    runningCommand->outcome_ = outcome;
  }
}

CommandOutcome DvEdCommandScope::outcome() {
  return runningCommand ? runningCommand->outcome_.value_or(CommandOutcome::kFailed)
                        : CommandOutcome::kFailed;
}
