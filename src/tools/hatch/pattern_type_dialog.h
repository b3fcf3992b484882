// The dialog behind a hatch tool's pattern type. Behind the pattern name stands only the host's
// pattern palette, which this class runs too.
#pragma once

#include "src/ui/property_dialog.h"

class CHatchPatternTypeDialog final : public CPropertyDialog {
 public:
  enum Mode { kPatternType = 1, kPatternName = 2 };

  explicit CHatchPatternTypeDialog(Mode mode)
      : CPropertyDialog(IDD_HATCH_PATTERN_TYPE), mode_(mode) {}

  bool Edit(BSTR* value, const VARIANT& tools) override;

 private:
  void EditType(std::wstring_view currentType, const VARIANT& tools);
  void EditName(const VARIANT& tools);

  void OnInitDialog() override;
  void OnSelectionChanged(int32_t id) override;
  void OnClicked(int32_t id) override;
  bool OnOK() override;

  bool TypeIs(size_t type) { return GetDlgItem(IDC_PATTERN_TYPE).selection == type; }
  void UpdateControls();
  void SelectPredefinedPattern();

  Mode mode_;
  CString patternName_;
};
