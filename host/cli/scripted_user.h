// The person behind a script: they read a stream, and give the answers and points that the script
// has laid ready. When those run out, they cancel.
#pragma once

#include <deque>
#include <ostream>

#include "platform/user/user.h"

class ScriptedUser final : public User {
 public:
  explicit ScriptedUser(std::ostream& out) : out_(out) {}

  // `line` is where the script gave the answer.
  void QueueAnswer(CStringArray words, int line) { answers_.push_back({std::move(words), line}); }
  void SetPicks(std::deque<PickedPoint> picks) { picks_ = std::move(picks); }

  int QuestionsDeclined() const { return questionsDeclined_; }
  // The first answer since the last call that a dialog could not carry out, with the reason.
  std::optional<CString> TakeAnswerNotCarriedOut() { return std::exchange(notCarriedOut_, {}); }
  // The first answer that no question or dialog has taken, and the line that gave it.
  std::optional<std::pair<CString, int>> UnusedAnswer() const;

  void PrintLine(std::wstring_view text);
  void FinishLine() { Print(L"\n"); }

  // A line feed only ends a line that has something on it.
  void Print(std::wstring_view text) override;
  void Beep(MessageStyle sound) override;
  void ShowMessage(std::wstring_view text) override { PrintLine(text); }
  void ShowAnswerNotCarriedOut(std::wstring_view text) override;
  std::optional<CStringArray> Ask(std::wstring_view question) override;
  std::optional<PickedPoint> PickPoint(std::wstring_view prompt) override;

 private:
  struct Answer {
    CStringArray words;
    int line;
  };

  std::ostream& out_;
  bool atLineStart_ = true;
  int questionsDeclined_ = 0;
  std::optional<CString> notCarriedOut_;
  std::deque<Answer> answers_;
  std::deque<PickedPoint> picks_;
};
