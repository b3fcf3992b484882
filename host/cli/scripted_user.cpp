/*
 * Stands in for a person at the keyboard: output goes to a stream as UTF-8, and questions and
 * picks are served from queues filled beforehand, first in, first out. An empty queue gives
 * nullopt, which stands for cancelling.
 */
#include "host/cli/scripted_user.h"

#include "host/util/utilities.h"
#include "platform/text/encoding.h"

namespace {

template <class Item>
std::optional<Item> TakeFirst(std::deque<Item>& queue) {
  if (queue.empty()) return std::nullopt;
  std::optional<Item> first = std::move(queue.front());
  queue.pop_front();
  return first;
}

}  // namespace

void ScriptedUser::Print(std::wstring_view text) {
  for (const char byte : ToUtf8(text)) {
    // The flag lasts between calls, so FinishLine adds nothing to a line already ended, and
    // "a\n\nb" prints without a blank line.
    if (byte != '\n' || !atLineStart_) out_.put(byte);
    atLineStart_ = byte == '\n';
  }
}

void ScriptedUser::PrintLine(std::wstring_view text) {
  FinishLine();
  Print(text);
  FinishLine();
}

void ScriptedUser::Beep(MessageStyle) { PrintLine(L"(beep)"); }

void ScriptedUser::ShowAnswerNotCarriedOut(std::wstring_view text) {
  PrintLine(text);
  // Only the first is kept until the session takes it, since later ones may merely follow from it.
  if (!notCarriedOut_) notCarriedOut_ = CString(text);
}

std::optional<std::pair<CString, int>> ScriptedUser::UnusedAnswer() const {
  if (answers_.empty()) return std::nullopt;
  return std::pair(DvUt::MakeDelimitedString(answers_.front().words, L" "), answers_.front().line);
}

std::optional<CStringArray> ScriptedUser::Ask(std::wstring_view question) {
  const std::optional<Answer> queued = TakeFirst(answers_);
  std::optional<CStringArray> answer;
  if (queued) answer = queued->words;
  // back() needs at least one word, which the command table demands of `answer`. Only the last
  // word is tested, so "Name=x cancel" counts as declined too.
  if (!answer || EqualsNoCase(answer->back(), L"cancel")) ++questionsDeclined_;
  PrintLine(question);
  PrintLine(L"> " + (answer ? DvUt::MakeDelimitedString(*answer, L" ") : L"cancel"));
  return answer;
}

std::optional<PickedPoint> ScriptedUser::PickPoint(std::wstring_view) { return TakeFirst(picks_); }
