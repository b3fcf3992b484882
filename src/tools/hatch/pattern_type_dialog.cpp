/*
 * Edits the pattern type or the pattern name of one or several tools. Type mode shows a modal
 * dialog that keeps the name in patternName_ while the user works, and writes type and name to the
 * tools after OK. Name mode runs the host's palette and writes only the name. Where the tools
 * differ, a special text stands in for the value and is not written back.
 */
#include "src/tools/hatch/pattern_type_dialog.h"

#include "host/db/hatch/hatch.h"
#include "host/db/hatch/pattern_file.h"
#include "host/editor/pattern_choice.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"
#include "src/typelib/hatch_tool_interface.h"

// Results go straight to the tools, so the passed value is only read, and the answer is true even
// when the user cancels.
bool CHatchPatternTypeDialog::Edit(BSTR* value, const VARIANT& tools) {
  if (!value) return false;
  patternName_ = GetCommonText(tools, DISPID_HATCH_PATTERN_NAME);
  if (mode_ == kPatternType) {
    EditType(BstrView(*value), tools);
  } else {
    EditName(tools);
  }
  return true;
}

void CHatchPatternTypeDialog::EditType(std::wstring_view currentType, const VARIANT& tools) {
  // The index of a type is its value.
  DialogControl& types = GetDlgItem(IDC_PATTERN_TYPE);
  types.items = {DvTcLoadString(IDS_PATTERN_USER_DEFINED), DvTcLoadString(IDS_PATTERN_PREDEFINED),
                 DvTcLoadString(IDS_PATTERN_CUSTOM)};
  // When the types differ, none is selected here, so TypeIs is false for all three until the user
  // picks one.
  if (!IsVariesText(currentType)) {
    types.SetCurSel(types.FindStringExact(currentType).value_or(DvDbHatch::kPreDefined));
  }
  if (DoModal() != IDOK) return;
  // Without a selection each tool keeps its own type, and likewise its own name if the names still
  // differ.
  if (types.selection) SetOnAllTools(tools, DISPID_HATCH_PATTERN_TYPE, types.SelectedText());
  if (!IsVariesText(patternName_)) SetOnAllTools(tools, DISPID_HATCH_PATTERN_NAME, patternName_);
}

void CHatchPatternTypeDialog::EditName(const VARIANT& tools) {
  if (const std::optional<CString> chosen = pattern_palette(patternName_)) {
    SetOnAllTools(tools, DISPID_HATCH_PATTERN_NAME, *chosen);
  }
  ToolsManager().SuspendFloatingWindowsHook();
}

void CHatchPatternTypeDialog::OnInitDialog() {
  GetDlgItem(IDC_PREDEFINED_PATTERN).items = OPMFillPatternList();
  if (TypeIs(DvDbHatch::kCustomDefined)) GetDlgItem(IDC_CUSTOM_PATTERN).text = patternName_;
  UpdateControls();
}

void CHatchPatternTypeDialog::UpdateControls() {
  const bool predefined = TypeIs(DvDbHatch::kPreDefined);
  const bool custom = TypeIs(DvDbHatch::kCustomDefined);
  GetDlgItem(IDC_PREDEFINED_PATTERN).enabled = GetDlgItem(IDC_BROWSE_PATTERNS).enabled = predefined;
  GetDlgItem(IDC_CUSTOM_PATTERN).enabled = GetDlgItem(IDC_CUSTOM_PATTERN_LABEL).enabled = custom;
  if (predefined && !IsVariesText(patternName_)) SelectPredefinedPattern();
  // A user-defined pattern has one fixed name, which replaces whatever was there before.
  if (TypeIs(DvDbHatch::kUserDefined)) patternName_ = DvTcLoadString(IDS_USER_PATTERN_NAME);
}

// A name that the list lacks gives way to the entry that is selected, or to the first.
void CHatchPatternTypeDialog::SelectPredefinedPattern() {
  DialogControl& patterns = GetDlgItem(IDC_PREDEFINED_PATTERN);
  const size_t index = patterns.FindStringExact(dvdbPatternDisplayName(patternName_))
                           .value_or(patterns.selection.value_or(0));
  patterns.SetCurSel(index);
  // The name is read back by index, so it matches the selected entry even when the old name was
  // not found.
  patternName_ = OPMGetPatName(index);
}

void CHatchPatternTypeDialog::OnSelectionChanged(int32_t id) {
  if (id == IDC_PREDEFINED_PATTERN) {
    // The selection is dereferenced without a test, so this notice has to come with an entry
    // selected.
    patternName_ = OPMGetPatName(*GetDlgItem(id).selection);
    return;
  }
  // Once a type is picked, the text for differing names must go: UpdateControls would otherwise
  // select no pattern, and EditType would not write the name.
  if (IsVariesText(patternName_)) patternName_.Empty();
  UpdateControls();
}

void CHatchPatternTypeDialog::OnClicked(int32_t) {
  if (const std::optional<CString> chosen = pattern_palette(patternName_)) {
    patternName_ = *chosen;
    SelectPredefinedPattern();
  }
}

bool CHatchPatternTypeDialog::OnOK() {
  if (!TypeIs(DvDbHatch::kCustomDefined)) return true;
  patternName_ = GetDlgItem(IDC_CUSTOM_PATTERN).text;
  // The text for differing names passes unchecked, because EditType then leaves the names alone.
  if (IsVariesText(patternName_) || OPMCustomPatternValid(patternName_)) return true;
  AfxMessageBox(DvTcLoadString(IDS_CUSTOM_PATTERN_INVALID));
  SetFocus(IDC_CUSTOM_PATTERN);
  return false;
}
