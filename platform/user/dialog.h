// A modal dialog without a window. It has a template, controls and handlers like any other; the
// person sees it as the text of a question, and works it with the words of their answers:
//
//   Name=TEXT    types into an edit box, or selects that item of a combo box or a list
//   Name         presses a button
//   Name:Delete  presses the Delete key in a list
//   ok, cancel   close the dialog
//
// Letter case is ignored. While the dialog stays open it asks again, and no answer cancels it. A
// word that cannot be carried out is explained, and the rest of that answer is dropped.
//
// A template is UTF-8 text: the caption, then a line "KIND ID NAME" for each control, where KIND is
// label, button, edit, combo or list. Only a label's name may have blanks.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/user/user.h"
#include "platform/user/window.h"

struct DialogControl {
  enum Kind { kLabel, kButton, kEdit, kCombo, kList };

  Kind kind = kLabel;
  int32_t id = 0;
  CString name;
  bool enabled = true;
  CString text;  // of an edit box
  CStringArray items;
  std::optional<size_t> selection;

  // The first item with that text, in any letter case.
  std::optional<size_t> FindStringExact(std::wstring_view item) const;
  // An index that no item has selects nothing.
  void SetCurSel(std::optional<size_t> index);
  // Empty without a selection.
  CString SelectedText() const;
};

class CDialog {
 public:
  // The parent window is disabled while the dialog is open.
  explicit CDialog(std::string_view dialogTemplate, HWND parent = nullptr);
  CDialog(const CDialog&) = delete;
  CDialog& operator=(const CDialog&) = delete;
  virtual ~CDialog() = default;

  // A dialog whose template is missing or damaged is cancelled unseen.
  DialogResult DoModal();

 protected:
  // An id that the template lacks gives a control that is never shown.
  DialogControl& GetDlgItem(int32_t id);
  void SetFocus(int32_t id) { focus_ = id; }

  // Handlers hear what the person does, not what the dialog does to its own controls.
  virtual void OnInitDialog() {}
  virtual void OnClicked(int32_t /*id*/) {}
  virtual void OnSelectionChanged(int32_t /*id*/) {}
  virtual void OnDeleteKey(int32_t /*id*/) {}
  // False keeps the dialog open.
  virtual bool OnOK() { return true; }

 private:
  bool ReadTemplate(std::wstring_view text);
  CString Describe() const;
  // Nothing while the dialog is still open.
  std::optional<DialogResult> CarryOut(const CStringArray& words);
  // Answers what stood in the way.
  std::optional<std::wstring_view> Operate(std::wstring_view word);

  HWND parent_;
  CString caption_;
  std::vector<DialogControl> controls_;
  DialogControl missing_;
  std::optional<int32_t> focus_;
};
