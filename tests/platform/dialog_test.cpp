/*
 * Works dialogs with typed words. Customer plays the user: it hands out queued answers and keeps
 * the questions and messages it was shown. DoModal shows the controls as text, applies the words
 * of one answer from left to right, which fires the handlers of OrderDialog, and asks again until
 * the dialog closes.
 */
#include "platform/user/dialog.h"

#include <gmock/gmock.h>

#include <deque>

#include "host/util/utilities.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;

// Gives prepared answers, and remembers what was shown.
class Customer : public User {
 public:
  // For the next question: words separated by blanks.
  void Answer(std::wstring_view words) {
    answers_.push_back(DvUt::ParseDelimitedString(words, L" "));
  }

  void ShowMessage(std::wstring_view text) override { messages.emplace_back(text); }

  std::optional<CStringArray> Ask(std::wstring_view question) override {
    questions.emplace_back(question);
    // With no answer left the dialog is cancelled, so a script that is too short ends instead of
    // asking on.
    if (answers_.empty()) return std::nullopt;
    CStringArray words = std::move(answers_.front());
    answers_.pop_front();
    return words;
  }

  CStringArray messages;
  CStringArray questions;

 private:
  std::deque<CStringArray> answers_;
};

// Adding needs a fruit to be chosen, and OK needs a name.
class OrderDialog : public CDialog {
 public:
  enum { kFruit = 1, kAdd, kBasket, kLabel, kName };

  explicit OrderDialog(HWND parent = nullptr)
      : CDialog("Order\ncombo 1 Fruit\nbutton 2 Add\nlist 3 Basket\nlabel 4 For whom:\nedit 5 Name",
                parent),
        parent_(parent) {}

  using CDialog::GetDlgItem;
  // Starts true, so only OnInitDialog can make it false, by finding the parent already disabled.
  bool parentWasEnabled = true;

 private:
  void OnInitDialog() override {
    GetDlgItem(kFruit).items = {L"Fig", L"Plum"};
    // OnClicked reads the chosen fruit, so Add stays disabled until there is one.
    GetDlgItem(kAdd).enabled = false;
    parentWasEnabled = parent_ && parent_->enabled;
  }
  void OnSelectionChanged(int32_t) override { GetDlgItem(kAdd).enabled = true; }
  void OnClicked(int32_t) override {
    GetDlgItem(kBasket).items.push_back(GetDlgItem(kFruit).SelectedText());
  }
  void OnDeleteKey(int32_t id) override { GetDlgItem(id).items.pop_back(); }
  // False keeps the dialog open, and it does so without a message.
  bool OnOK() override { return !GetDlgItem(kName).text.IsEmpty(); }

  HWND parent_;
};

TEST(Dialog, WordsWorkTheControlsAndFireTheHandlers) {
  Customer user;
  // Plum is added once and Fig twice, giving {Plum, Fig, Fig}; Delete then drops the last, which
  // leaves {Plum, Fig}. Controls and items are found without regard to case.
  user.Answer(L"fruit=plum Add Fruit=Fig add Add Basket:Delete");
  // Only the first = splits the word, so the value keeps its own colon and equals sign.
  user.Answer(L"Name=C:a=b OK");
  Window parent;
  OrderDialog dialog(&parent);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetDlgItem(OrderDialog::kName).text, L"C:a=b");
  EXPECT_THAT(user.questions,
              ElementsAre(L"Order\n  Fruit =  {Fig, Plum}\n  [Add] (disabled)\n  Basket =  {}\n"
                          L"  For whom:\n  Name = ",
                          L"Order\n  Fruit = Fig {Fig, Plum}\n  [Add]\n> Basket =  {Plum, Fig}\n"
                          L"  For whom:\n  Name = "));
  EXPECT_FALSE(dialog.parentWasEnabled);
  EXPECT_TRUE(parent.enabled);
}

TEST(Dialog, StaysOpenAfterARefusedOkOrAnImpossibleWord) {
  Customer user;
  // A word that fails drops the rest of its answer: if "Name=x ok" still ran after the disabled
  // Add, the dialog would close with IDOK.
  for (const wchar_t* answer :
       {L"ok", L"Add Name=x ok", L"Fruit=Pear ok", L"Size=1", L"Name", L"cancel Name=x ok"}) {
    user.Answer(answer);
  }
  EXPECT_EQ(OrderDialog().DoModal(), IDCANCEL);
  // Six answers were asked for but only four gave messages: the refused ok and the final cancel
  // are silent.
  EXPECT_EQ(user.questions.size(), 6);
  EXPECT_THAT(
      user.messages,
      ElementsAre(L"Add: the control is disabled", L"Fruit=Pear: there is no such item",
                  L"Size=1: the dialog has no such control", L"Name: the control takes a value"));
}

TEST(Dialog, IsCancelledWithoutAnAnswerOrASoundTemplate) {
  Customer user;
  EXPECT_EQ(OrderDialog().DoModal(), IDCANCEL);
  // With an answer waiting, a cancel is owed to the template: an empty one, an unknown kind of
  // control, or a control without a number.
  user.Answer(L"ok");
  for (const char* damaged : {"", "Title\nslider 1 Size", "Title\nedit Name"}) {
    EXPECT_EQ(CDialog(damaged).DoModal(), IDCANCEL) << damaged;
  }
}

}  // namespace
