/*
 * Lets the user put together a list of actions and sets it on the tools being edited. Edit fills
 * the list from the tools' common text before the dialog opens and stores it only after OK. The
 * chosen actions and the visible list are changed together, so one index serves both.
 */
#include "src/tools/author/add_actions_dialog.h"

#include "host/editor/editor.h"
#include "src/typelib/author_tool_interface.h"

bool CAddActionsDialog::Edit(BSTR* value, const VARIANT& tools) {
  if (!value) return false;
  const CString actions = GetCommonText(tools, DISPID_AUTHOR_ACTIONS);
  const bool varies = IsVariesText(actions);
  if (!varies) {
    for (const CAction* action : CAuthorElement::Registry().FindActions(actions)) Append(action);
  }
  // Tools that differ start with an empty list, and leaving it empty does not empty theirs.
  if (DoModal() == IDOK && !(varies && chosen_.empty())) {
    SetOnAllTools(tools, DISPID_AUTHOR_ACTIONS, CAuthorElement::JoinActions(chosen_));
  }
  return true;
}

void CAddActionsDialog::OnInitDialog() {
  DialogControl& allowed = GetDlgItem(IDC_ALLOWED_ACTIONS);
  for (const CAction* action : parameter_.allowedActions)
    allowed.items.push_back(action->localName);
  allowed.SetCurSel(0);
  UpdateButtons();
}

void CAddActionsDialog::OnClicked(int32_t id) {
  if (id == IDC_ADD_ACTION) {
    // The Add button is enabled only while an entry is selected, so the selection is read without
    // a test. The entries stand in the order of allowedActions.
    Append(parameter_.allowedActions[*GetDlgItem(IDC_ALLOWED_ACTIONS).selection]);
  } else if (id == IDC_REMOVE_ACTION) {
    RemoveSelected();
  } else if (id == IDC_ACTIONS_HELP) {
    dvedHelp(L"AddActionsDialog");
  }
}

void CAddActionsDialog::Append(const CAction* action) {
  chosen_.push_back(action);
  GetDlgItem(IDC_CHOSEN_ACTIONS).items.push_back(action->localName);
}

void CAddActionsDialog::RemoveSelected() {
  DialogControl& list = GetDlgItem(IDC_CHOSEN_ACTIONS);
  if (!list.selection) return;
  const size_t index = *list.selection;
  chosen_.erase(chosen_.begin() + index);
  list.items.erase(list.items.begin() + index);
  // After the erase, index equals the size only if the last entry went: with three entries,
  // removing entry 2 selects 1, while removing entry 0 selects 0 again, now the next one.
  list.SetCurSel(index > 0 && index == chosen_.size() ? index - 1 : index);
  UpdateButtons();
}

void CAddActionsDialog::UpdateButtons() {
  GetDlgItem(IDC_ADD_ACTION).enabled = GetDlgItem(IDC_ALLOWED_ACTIONS).selection.has_value();
  GetDlgItem(IDC_REMOVE_ACTION).enabled = GetDlgItem(IDC_CHOSEN_ACTIONS).selection.has_value();
}
