// The person behind a script: they read a stream, and give the answers and points that the script
// has laid ready. When those run out, they cancel.
#pragma once

#include <deque>
#include <ostream>

#include "platform/user/user.h"

class ScriptedUser final : public User {
 public:
  explicit ScriptedUser(std::ostream& out) : out_(out) {}

  void QueueAnswer(CStringArray words) { answers_.push_back(std::move(words)); }
  void SetPicks(std::deque<PickedPoint> picks) { picks_ = std::move(picks); }

  int QuestionsDeclined() const { return questionsDeclined_; }

  void PrintLine(std::wstring_view text);
  void FinishLine() { Print(L"\n"); }

  // A line feed only ends a line that has something on it.
  void Print(std::wstring_view text) override;
  void Beep(MessageStyle sound) override;
  void ShowMessage(std::wstring_view text) override { PrintLine(text); }
  std::optional<CStringArray> Ask(std::wstring_view question) override;
  std::optional<PickedPoint> PickPoint(std::wstring_view prompt) override;

 private:
  std::ostream& out_;
  bool atLineStart_ = true;
  int questionsDeclined_ = 0;
  std::deque<CStringArray> answers_;
  std::deque<PickedPoint> picks_;
};
