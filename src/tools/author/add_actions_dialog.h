// The dialog in which the actions of a parameter tool are put together, from those that its type of
// parameter allows.
#pragma once

#include "src/tools/author/author_element.h"
#include "src/ui/property_dialog.h"

class CAddActionsDialog final : public CPropertyDialog {
 public:
  explicit CAddActionsDialog(const CParameter& parameter)
      : CPropertyDialog(IDD_ADD_ACTIONS), parameter_(parameter) {}

  bool Edit(BSTR* value, const VARIANT& tools) override;

 private:
  void OnInitDialog() override;
  void OnClicked(int32_t id) override;
  void OnSelectionChanged(int32_t) override { UpdateButtons(); }
  void OnDeleteKey(int32_t) override { RemoveSelected(); }

  void Append(const CAction* action);
  void RemoveSelected();
  void UpdateButtons();

  const CParameter& parameter_;
  // What the list shows, entry by entry.
  std::vector<const CAction*> chosen_;
};
