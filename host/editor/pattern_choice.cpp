/*
 * Lists the predefined hatch patterns by display name and turns a chosen row back into a full
 * name. The row number is the only link between the two, so OPMFillPatternList must keep the order
 * of dvdbPredefinedPatternNames.
 */
#include "host/editor/pattern_choice.h"

#include "host/db/hatch/pattern_file.h"
#include "platform/user/dialog.h"

namespace {

class PatternPalette final : public CDialog {
 public:
  explicit PatternPalette(const CString& current) : CDialog("Pattern palette\nlist 1 Pattern") {
    Patterns().items = OPMFillPatternList();
    // The rows hold display names, so the current name is converted before it is looked up.
    Patterns().SetCurSel(Patterns().FindStringExact(dvdbPatternDisplayName(current)));
  }

  DialogControl& Patterns() { return GetDlgItem(kPatternList); }

 private:
  static constexpr int32_t kPatternList = 1;

  // Refusing OK without a selection is what lets pattern_palette dereference it.
  bool OnOK() override { return Patterns().selection.has_value(); }
};

}  // namespace

CStringArray OPMFillPatternList() {
  CStringArray names = dvdbPredefinedPatternNames();
  for (CString& name : names) name = dvdbPatternDisplayName(name);
  return names;
}

CString OPMGetPatName(size_t index) {
  const CStringArray names = dvdbPredefinedPatternNames();
  return index < names.size() ? names[index] : CString();
}

bool OPMCustomPatternValid(std::wstring_view name) {
  return dvdbFindCustomPattern(name).has_value();
}

std::optional<CString> pattern_palette(const CString& current) {
  PatternPalette palette(current);
  if (palette.DoModal() != IDOK) return std::nullopt;
  return OPMGetPatName(*palette.Patterns().selection);
}
