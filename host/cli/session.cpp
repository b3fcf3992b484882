/*
 * Splits a line into words, finds the command in a table, runs it and turns its failures into
 * refusals. After each command the application is left to settle, and only then are unfulfilled
 * answers and faults looked at, so a command that returned normally can still fail. The script
 * loop catches the refusals, reports them with their line and decides whether to go on. One table
 * serves lookup, argument check and help alike.
 */
#include "host/cli/session.h"

#include <algorithm>

#include "host/cli/commands.h"
#include "host/util/faults.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/scope_exit.h"
#include "platform/text/encoding.h"

namespace {

// One row of the command table. Both bounds are inclusive and count the words after the name. The
// functions index words up to `fewest` without a check of their own, so lowering it calls for a
// look at the function.
struct Command {
  std::wstring_view name;
  std::wstring_view arguments;
  size_t fewest;
  size_t most;
  void (*run)(Session& session, Words words);
  std::wstring_view help;
};

// An upper bound that no count of words can exceed.
constexpr size_t kMany = SIZE_MAX;

// clang-format off
constexpr Command kCommands[] = {
    {L"new", L"", 0, 0, NewCommand, L"start an empty drawing"},
    {L"open", L"FILE", 1, 1, OpenCommand, L"open a .dwg or .dxf drawing"},
    {L"save", L"FILE", 1, 1, SaveCommand, L"write the current drawing"},
    {L"list", L"[WHAT]", 0, 1, ListCommand, L"list model space, or layers, linetypes, textstyles, dimstyles, tablestyles, mleaderstyles or blocks"},
    {L"plot", L"FILE.png", 1, 1, PlotCommand, L"write a picture of model space"},
    {L"getvar", L"NAME", 1, 1, GetVarCommand, L"print a system variable"},
    {L"setvar", L"NAME VALUE", 2, 2, SetVarCommand, L"set a system variable"},

    {L"palette", L"FILE", 1, 1, PaletteCommand, L"open a palette; a new one starts empty"},
    {L"save-palette", L"[FILE]", 0, 1, SavePaletteCommand, L"write the palette and its images"},
    {L"tools", L"", 0, 0, ToolsCommand, L"list the tools of the palette"},
    {L"add", L"KIND NAME", 2, 2, AddCommand, L"add a blank tool"},
    {L"drop", L"FILE-OR-URL...", 1, kMany, DropCommand, L"drag drawings or pictures onto the palette"},
    {L"drop-entities", L"N...", 1, kMany, DropEntitiesCommand, L"drag entities, numbered as by list, onto it"},
    {L"drop-button", L"NAME MACRO", 2, 2, DropButtonCommand, L"drag a toolbar button onto it"},
    {L"props", L"TOOL[,TOOL...]", 1, 1, PropsCommand, L"show the property palette"},
    {L"set", L"TOOL[,TOOL...] Name=VALUE...", 2, kMany, SetCommand, L"edit properties; angles are radians"},
    {L"dialog", L"TOOL[,TOOL...] Name", 2, 2, DialogCommand, L"press a property's dialog button"},
    {L"click", L"TOOL [X,Y... | cancel]", 1, kMany, ClickCommand, L"run a tool with these picks"},
    {L"drag", L"TOOL X,Y", 2, kMany, DragCommand, L"drag a tool into the drawing"},
    {L"menu", L"TOOL [ITEM]", 1, kMany, MenuCommand, L"show the context menu, or choose from it"},
    {L"answer", L"WORDS...", 1, kMany, AnswerCommand, L"work the next dialog: Control=VALUE, Button, ok, cancel"},
};
// clang-format on

CStringArray SplitWords(std::wstring_view line) {
  // Quotes may open in the middle of a word and are dropped: Name="a b" is the one word Name=a b.
  // A bare "" yields an empty word, because the word is begun before the quote is looked at.
  CStringArray words;
  bool inWord = false;
  bool quoted = false;
  for (const wchar_t character : line) {
    // This also covers tabs and the carriage return that getline leaves from a CRLF line.
    if (!quoted && character <= L' ') {
      inWord = false;
      continue;
    }
    // Starts a comment only where a word would begin, so a#b stays whole and a quoted # is text.
    if (!inWord && character == L'#') break;
    if (!std::exchange(inWord, true)) words.emplace_back();
    if (character == L'"') {
      quoted = !quoted;
    } else {
      words.back() += character;
    }
  }
  if (quoted) Refuse(L"a double quote is not closed");
  return words;
}

}  // namespace

void Session::RunLine(std::wstring_view line) {
  const CStringArray words = SplitWords(line);
  if (words.empty()) return;
  // Command names must match in case, unlike the names of tools and listings.
  const auto* command = std::ranges::find(kCommands, words.front().View(), &Command::name);
  if (command == std::end(kCommands)) {
    Refuse(L"there is no command \"%s\"; drav --help lists them", words.front());
  }
  // A view into `words`, which lives until RunLine returns. A command that needs the words for
  // longer has to copy them, as AnswerCommand does.
  const Words arguments = Words(words).subspan(1);
  if (arguments.size() < command->fewest || arguments.size() > command->most) {
    Refuse(L"usage: %s %s", command->name, command->arguments);
  }
  // An answer that the dialog could not carry out is the cause of whatever followed from it.
  user_.TakeAnswerNotCarriedOut();
  // Taking the answer also clears it, so each one is reported at most once.
  const auto refuseAnswer = [&] {
    if (const auto answer = user_.TakeAnswerNotCarriedOut()) {
      Refuse(L"%s: the answer %s", command->name, *answer);
    }
  };
  try {
    // Runs whether the command returns or throws, and before the body of the catch. Whatever
    // Idle() sets off is thus already recorded when refuseAnswer looks, and a half-printed line is
    // ended before an error is reported.
    const ScopeExit settle([this] {
      application_.Idle();
      user_.FinishLine();
    });
    command->run(*this, arguments);
  } catch (const Refusal& refusal) {
    // Throws if an answer was not carried out, and the command's own reason is then left unsaid.
    refuseAnswer();
    Refuse(L"%s: %s", command->name, refusal.reason);
  }
  refuseAnswer();
  if (const CStringArray faults = TakeFaults(); !faults.empty()) {
    Refuse(L"%s: fault: %s", command->name, DvUt::MakeDelimitedString(faults, L"; "));
  }
}

bool Session::RunScript(std::istream& script, std::string_view name, std::ostream& errors,
                        bool interactive) {
  bool succeeded = true;
  std::string line;
  // Success is tested before the read, so a failed script takes no further line from the stream.
  // Blank and comment lines are counted too, which keeps line_ equal to the place in the script.
  // An interactive run goes on after a failure but still answers false at the end.
  for (line_ = 1; (succeeded || interactive) && std::getline(script, line); ++line_) {
    try {
      RunLine(FromUtf8(line));
    } catch (const Refusal& refusal) {
      errors << name << ':' << line_ << ": " << ToUtf8(refusal.reason) << '\n';
      succeeded = false;
    }
  }
  // A step that the script laid ready and that never happened.
  if (const auto unused = user_.UnusedAnswer(); unused && succeeded) {
    // Reported at the line that gave the answer, not the last one read. After a failed command it
    // is left out, since the script may have stopped before the question came.
    errors << name << ':' << unused->second << ": answer: no question or dialog took \""
           << ToUtf8(unused->first) << "\"\n";
    succeeded = false;
  }
  return succeeded;
}

void Session::PrintHelp(std::ostream& out) {
  out << "usage: drav [SCRIPT]\n\n"
         "Reads one command a line from the script or from standard input. # starts a comment and\n"
         "double quotes group words. TOOL is a tool's name or its number. KIND is block, hatch,\n"
         "raster, table, command, mleader, section or author.\n\n";
  for (const Command& command : kCommands) {
    // The width of 34 below is a minimum: a longer usage is not cut, but its help text follows
    // without a gap.
    const CString usage = Format(L"%s %s", command.name, command.arguments);
    out << ToUtf8(Format(L"  %-34s%s\n", usage, command.help));
  }
}
