/*
 * Drives the dialog behind ActionNamesLocal by script: an "answer" line queues the user's steps,
 * "dialog" opens it on the named tools, and the list is then read back from "props". The answers
 * have to be queued before the dialog that uses them. The fixture starts each test with two author
 * tools, A and B.
 */
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;

class AddActionsDialog : public HostTest {
 protected:
  AddActionsDialog() { Run("add author A\nadd author B"); }

  std::string Actions(const std::string& tool) {
    const std::string shown = Run("props " + tool);
    // Looks for "= " from the property's name onwards, so an earlier property can't match, and
    // reads to the end of the line: "ActionNamesLocal = Stretch, Move" gives "Stretch, Move".
    const size_t start = shown.find("= ", shown.find("ActionNamesLocal")) + 2;
    return shown.substr(start, shown.find('\n', start) - start);
  }
};

TEST_F(AddActionsDialog, GivesEveryEditedToolTheListInItsOrder) {
  EXPECT_THAT(Run("answer Action=Stretch Add Action=Move Add Add Help ok\n"
                  "dialog A,B ActionNamesLocal"),
              HasSubstr("Help topic: AddActionsDialog"));
  // Move was added twice and stays twice: the list keeps duplicates and the order of adding.
  EXPECT_EQ(Actions("A,B"), "Stretch, Move, Move");
}

TEST_F(AddActionsDialog, RemovingSelectsTheNextEntryOrElseTheLast) {
  Run("answer Add Action=Stretch Add ok\ndialog A ActionNamesLocal");
  const std::string shown =
      Run("answer Chosen=Stretch Remove\nanswer Chosen:Delete\nanswer ok\n"
          "dialog A ActionNamesLocal");
  // The list was Move, Stretch. Stretch has no entry after it, so the selection falls back to
  // Move, which the Delete key then removes.
  EXPECT_THAT(shown, HasSubstr("Chosen = Move {Move}\n> [Remove]\n"));
  EXPECT_THAT(shown, HasSubstr("> Chosen =  {}\n  [Remove] (disabled)\n"));
  EXPECT_EQ(Actions("A"), "");
}

TEST_F(AddActionsDialog, ToolsThatDifferKeepTheirListsUnlessANewOneIsMade) {
  Run("answer Add ok\ndialog A ActionNamesLocal");
  // Confirming unchanged, adding and then cancelling, and giving no answer must each leave A with
  // Move and B empty.
  for (const std::string answer : {"answer ok", "answer Add cancel", ""}) {
    Run(answer + "\ndialog A,B ActionNamesLocal");
    EXPECT_EQ(Actions("A") + "|" + Actions("B"), "Move|") << answer;
  }
  Run("answer Action=Stretch Add ok\ndialog A,B ActionNamesLocal");
  EXPECT_EQ(Actions("A,B"), "Stretch");
}

TEST_F(AddActionsDialog, IsTheOnlyDialogOfTheTool) {
  EXPECT_THAT(RunFailing("dialog A GripCount"), HasSubstr("GripCount has no dialog"));
}

}  // namespace
