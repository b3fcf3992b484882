/*
 * Runs a modal dialog as a conversation. The constructor turns the template into controls; DoModal
 * then describes them to the current User, carries out the words of the answer and asks again
 * until a word closes the dialog or the question is cancelled. The controls hold the state between
 * rounds, and the virtual handlers are called while a word is being carried out, so what they
 * change shows in the next description.
 */
#include "platform/user/dialog.h"

#include <algorithm>
#include <utility>

#include "platform/scope_exit.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"

namespace {

// In the order of DialogControl::Kind.
constexpr std::wstring_view kKindNames[] = {L"label", L"button", L"edit", L"combo", L"list"};

// Removes the text up to the first separator, and the separator.
std::wstring_view TakeUntil(wchar_t separator, std::wstring_view& text) {
  // Without a separator the head is the whole text, and the minimum below keeps the removal within
  // it.
  const std::wstring_view head = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

CString Appearance(const DialogControl& control) {
  if (control.kind == DialogControl::kLabel) return control.name;
  if (control.kind == DialogControl::kButton) return Format(L"[%s]", control.name);
  if (control.kind == DialogControl::kEdit) return Format(L"%s = %s", control.name, control.text);
  CString items;
  for (const CString& item : control.items) items += items.IsEmpty() ? item : CString(L", ") + item;
  return Format(L"%s = %s {%s}", control.name, control.SelectedText(), items);
}

}  // namespace

std::optional<size_t> DialogControl::FindStringExact(std::wstring_view item) const {
  for (size_t index = 0; index < items.size(); ++index) {
    if (EqualsNoCase(items[index], item)) return index;
  }
  return std::nullopt;
}

void DialogControl::SetCurSel(std::optional<size_t> index) {
  // An empty optional compares less than any size, so it passes this test and still clears the
  // selection.
  selection = index < items.size() ? index : std::nullopt;
}

CString DialogControl::SelectedText() const {
  // Checked again because the items are open to change after the selection was made.
  return selection && *selection < items.size() ? items[*selection] : CString();
}

CDialog::CDialog(std::string_view dialogTemplate, HWND parent) : parent_(parent) {
  // DoModal takes an empty caption as the sign of a bad template.
  if (!ReadTemplate(FromUtf8(dialogTemplate))) caption_.Empty();
}

// The line "button 7 Apply" gives a kButton with id 7 and name "Apply". The name is whatever
// follows the id, which is why it may hold blanks. An empty line between others has no known kind
// and fails the template.
bool CDialog::ReadTemplate(std::wstring_view text) {
  caption_ = TakeUntil(L'\n', text);
  while (!text.empty()) {
    std::wstring_view line = TakeUntil(L'\n', text);
    const auto* kind = std::ranges::find(kKindNames, TakeUntil(L' ', line));
    const std::optional<int32_t> id = ParseInt(TakeUntil(L' ', line));
    if (kind == std::end(kKindNames) || !id) return false;
    controls_.push_back({static_cast<DialogControl::Kind>(kind - kKindNames), *id, line});
  }
  return true;
}

// The control list grows only during construction, so a returned reference stays good for the
// dialog's life. Unknown ids share one control, so what is set through one of them is seen through
// the next.
DialogControl& CDialog::GetDlgItem(int32_t id) {
  const auto found = std::ranges::find(controls_, id, &DialogControl::id);
  return found == controls_.end() ? missing_ : *found;
}

DialogResult CDialog::DoModal() {
  if (caption_.IsEmpty()) return IDCANCEL;
  // The parent's state is captured before it is disabled and put back on each way out. A parent
  // that was already disabled therefore stays so.
  const ScopeExit enableParent(
      [this, wasEnabled = parent_ && parent_->enabled] { EnableWindow(parent_, wasEnabled); });
  EnableWindow(parent_, false);
  OnInitDialog();
  while (const std::optional<CStringArray> words = User::Current().Ask(Describe())) {
    if (const std::optional<DialogResult> result = CarryOut(*words)) return *result;
  }
  return IDCANCEL;
}

CString CDialog::Describe() const {
  CString text = caption_;
  for (const DialogControl& control : controls_) {
    text += Format(L"\n%s %s%s", focus_ == control.id ? L">" : L" ", Appearance(control),
                   control.enabled ? L"" : L" (disabled)");
  }
  return text;
}

// Words take effect in order, and those before a refused one or a "cancel" are not undone. "ok"
// and "cancel" are tested before control names, so "ok" goes to OnOK even if a button has that
// name.
std::optional<DialogResult> CDialog::CarryOut(const CStringArray& words) {
  for (const CString& word : words) {
    if (EqualsNoCase(word, L"cancel")) return IDCANCEL;
    // When OnOK refuses, the words after "ok" are dropped as well.
    if (EqualsNoCase(word, L"ok")) return OnOK() ? std::optional(IDOK) : std::nullopt;
    if (const auto obstacle = Operate(word)) {
      User::Current().ShowAnswerNotCarriedOut(Format(L"%s: %s", word, *obstacle));
      break;
    }
  }
  return std::nullopt;
}

// The explanations are string literals, so the returned view stays valid.
std::optional<std::wstring_view> CDialog::Operate(std::wstring_view word) {
  // Only the first separator counts: "Path=a:b" splits into "Path" and "=a:b". The action keeps
  // its separator so that "Path=", which empties an edit box, differs from plain "Path".
  const std::wstring_view name = word.substr(0, word.find_first_of(L"=:"));
  const std::wstring_view action = word.substr(name.size());
  const auto control = std::ranges::find_if(controls_, [&](const DialogControl& candidate) {
    // Labels are passed over, so one may share its name with the control it describes.
    return candidate.kind != DialogControl::kLabel && EqualsNoCase(candidate.name, name);
  });
  if (control == controls_.end()) return L"the dialog has no such control";
  if (!control->enabled) return L"the control is disabled";

  // The focus moves even if the action is then refused.
  focus_ = control->id;
  if (control->kind == DialogControl::kButton) {
    if (!action.empty()) return L"a button can only be pressed";
    OnClicked(control->id);
  } else if (control->kind == DialogControl::kList && EqualsNoCase(action, L":Delete")) {
    OnDeleteKey(control->id);
  } else if (!action.starts_with(L'=')) {
    return L"the control takes a value";
  } else if (control->kind == DialogControl::kEdit) {
    control->text = action.substr(1);
  } else if (const std::optional<size_t> index = control->FindStringExact(action.substr(1))) {
    // The new selection is stored before the handler runs, so the handler can read it. Choosing
    // the selected item again calls no handler.
    if (std::exchange(control->selection, index) != index) OnSelectionChanged(control->id);
  } else {
    return L"there is no such item";
  }
  return std::nullopt;
}
