/*
 * Opens, saves and lists the palette, edits the properties of its tools and runs them. The editing
 * commands resolve their first word to one or more tools, gather changes in a PropertyPalette and
 * commit them as the last step, which a refusal on the way never reaches. Clicking and dragging
 * share one routine that lends the scripted picks to the user for a single run. Answers are queued
 * by a command of their own, which therefore has to come before the one that asks.
 */
#include <algorithm>

#include "host/cli/commands.h"
#include "host/db/field_visitor.h"
#include "host/palette/context_menu.h"
#include "host/palette/property_palette.h"
#include "host/palette/tool_execution.h"
#include "host/palette/tool_objects.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/scope_exit.h"

namespace {

// A name that has a comma in it is taken whole when a tool is called so.
std::vector<DvTcTool*> ToolsNamed(const Palette& palette, const CString& names) {
  for (const DvTcTool* tool : palette.Tools()) {
    if (EqualsNoCase(tool->GetShownName(), names)) return {&palette.Tool(names)};
  }
  std::vector<DvTcTool*> tools;
  for (const CString& name : DvUt::ParseDelimitedString(names, L",")) {
    DvTcTool* tool = &palette.Tool(name);
    // A tool given twice is kept once: if Door is tool 1, "1,Door" yields a single entry. Order of
    // first mention is kept.
    if (std::ranges::count(tools, tool) == 0) tools.push_back(tool);
  }
  if (tools.empty()) Refuse(L"no tool is named");
  return tools;
}

// Runs a tool while the person has these points to give.
void RunWithPicks(Session& session, Words words, CommandOutcome (*run)(DvTcTool&)) {
  DvTcTool& tool = session.GetPalette().Tool(words[0]);
  std::deque<PickedPoint> picks;
  for (const CString& word : words.subspan(1)) {
    // Words after "cancel" are not even parsed. With "1,2 cancel" the tool gets one point, and its
    // next pick finds the queue empty, which stands for cancelling.
    if (EqualsNoCase(word, L"cancel")) break;
    DvGePoint3d point;
    if (!FromFieldText(word, point)) Refuse(L"\"%s\" is not a point X,Y", word);
    // Only X and Y are passed on; a Z value in the word has no effect.
    picks.push_back({point.x, point.y});
  }
  session.GetUser().SetPicks(std::move(picks));
  // Clears leftover picks on every way out, a thrown refusal included, so that the next tool
  // cannot take points meant for this one.
  const ScopeExit forgetPicks([&] { session.GetUser().SetPicks({}); });

  // A tool can only answer that it did not run, even when that was the person's wish.
  const int declinedBefore = session.GetUser().QuestionsDeclined();
  CommandOutcome outcome = run(tool);
  // The count runs on for the whole session, so only a rise during this run matters. A failure
  // with such a rise is treated as a cancellation, which prints a line but does not refuse.
  if (outcome == CommandOutcome::kFailed &&
      session.GetUser().QuestionsDeclined() > declinedBefore) {
    outcome = CommandOutcome::kCancelled;
  }
  if (outcome == CommandOutcome::kFailed) Refuse(L"tool \"%s\" could not be run", tool.GetName());
  if (outcome == CommandOutcome::kCancelled) session.GetUser().PrintLine(L"Cancelled.");
}

}  // namespace

void PaletteCommand(Session& session, Words words) {
  Palette& palette = session.GetPalette();
  palette.Open(words[0]);
  // Each tool reads its XML once, as a palette that shows it does, and says then what of it cannot
  // be read. One that does not load at all says so when it is used.
  for (DvTcTool* tool : palette.Tools()) LoadToolObject(*tool);
}

void SavePaletteCommand(Session& session, Words words) {
  // A given word wins over the palette's own path, which is empty while it has no file.
  const CString path = words.empty() ? session.GetPalette().Path() : words[0];
  if (path.IsEmpty()) Refuse(L"the palette has no file yet; name one");
  session.GetPalette().Save(path);
}

void ToolsCommand(Session& session, Words) {
  int number = 0;
  for (const DvTcTool* tool : session.GetPalette().Tools()) {
    session.GetUser().PrintLine(
        Format(L"%d %s %s", ++number, Palette::KindOf(*tool), tool->GetShownName()));
  }
}

void AddCommand(Session& session, Words words) {
  session.GetPalette().AddBlankTool(words[0], words[1]);
}

void PropsCommand(Session& session, Words words) {
  CString category;
  for (const auto& row : PropertyPalette(ToolsNamed(session.GetPalette(), words[0])).Rows()) {
    // The exchange stores this row's category and hands back the previous one, so a heading
    // appears only where the category changes. Rows in General, General, Pattern give two
    // headings. Leading rows with an empty category get none, since the variable starts empty.
    if (std::exchange(category, row.category) != row.category) {
      session.GetUser().PrintLine(Format(L"[%s]", category));
    }
    session.GetUser().PrintLine(Format(L"%s = %s", row.name, row.value));
  }
}

void SetCommand(Session& session, Words words) {
  PropertyPalette properties(ToolsNamed(session.GetPalette(), words[0]));
  for (const CString& assignment : words.subspan(1)) {
    const int equals = assignment.Find(L"=");
    // A position below 1 covers both a missing equals sign and an empty name. Only the first sign
    // splits, so "Macro=a=b" sets Macro to "a=b".
    if (equals < 1) Refuse(L"\"%s\" is not of the form Name=VALUE", assignment);
    properties.Set(assignment.Left(equals), assignment.Mid(equals + 1));
  }
  properties.Commit();
}

void DialogCommand(Session& session, Words words) {
  PropertyPalette properties(ToolsNamed(session.GetPalette(), words[0]));
  properties.ShowDialog(words[1]);
  properties.Commit();
}

void ClickCommand(Session& session, Words words) { RunWithPicks(session, words, ClickTool); }

void DragCommand(Session& session, Words words) { RunWithPicks(session, words, DragTool); }

void MenuCommand(Session& session, Words words) {
  ContextMenu menu(session.GetPalette().Tool(words[0]));
  // Item texts may contain spaces, so the remaining words are joined again: the words Edit and
  // Block choose "Edit Block" without quotes.
  if (words.size() > 1) return menu.Choose(DvUt::MakeDelimitedString(words.subspan(1), L" "));
  for (const MenuItem& item : menu.Items()) {
    if (item.IsSeparator()) continue;
    session.GetUser().PrintLine(
        Format(L"%s (%s)", item.text, item.enabled ? L"enabled" : L"disabled"));
  }
}

void AnswerCommand(Session& session, Words words) {
  // The line number goes along so that RunScript can point at an answer that was never used.
  session.GetUser().QueueAnswer({words.begin(), words.end()}, session.Line());
}
