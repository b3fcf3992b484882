// A user who gives prepared answers, and remembers what they were shown.
#pragma once

#include <deque>

#include "host/util/utilities.h"
#include "platform/user/user.h"

class ScriptedUser : public User {
 public:
  // For the next question: words separated by blanks.
  void Answer(std::wstring_view words) {
    answers_.push_back(DvUt::ParseDelimitedString(words, L" "));
  }

  void Print(std::wstring_view text) override { printed += text; }
  void ShowMessage(std::wstring_view text) override { messages.emplace_back(text); }

  std::optional<CStringArray> Ask(std::wstring_view question) override {
    questions.emplace_back(question);
    if (answers_.empty()) return std::nullopt;
    CStringArray words = std::move(answers_.front());
    answers_.pop_front();
    return words;
  }

  CString printed;
  CStringArray messages;
  CStringArray questions;

 private:
  std::deque<CStringArray> answers_;
};
