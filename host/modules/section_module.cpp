/*
 * Edits the settings of several sections in one dialog. The exported function works on copies and
 * writes them back on OK. The dialog builds its edit boxes from the field list of a section look,
 * and their ids follow the order of that list, on which filling and reading the boxes both rely.
 * The type and geometry on display are remembered, so that texts go back to the look they came
 * from.
 */
#include "host/modules/section_module.h"

#include "host/modules/service_module.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/user/dialog.h"

namespace {

// Shown where the settings differ. Reading the boxes skips this text, so differing values stay as
// they are unless the user types over it.
constexpr std::wstring_view kVaries = L"(varies)";

// kFirstField is 4 and must stay last, as the edit boxes take the ids from there upwards.
enum ControlId : int32_t { kCurrentType = 1, kType, kGeometry, kFirstField };

std::string DialogTemplate() {
  CString text = Format(L"Section settings\ncombo %d Current\ncombo %d Type\ncombo %d Geometry",
                        kCurrentType, kType, kGeometry);
  int32_t id = kFirstField;
  // A default look serves here just for its field names.
  for (const auto& field : DvDbSectionLook().fieldTexts()) {
    text += Format(L"\nedit %d %s", id++, field.name);
  }
  return ToUtf8(text);
}

// Its edit boxes show one look at a time, the one that "Type" and "Geometry" choose.
class SectionSettingsDialog final : public CDialog {
 public:
  explicit SectionSettingsDialog(std::vector<DvDbSectionSettings>& edited)
      : CDialog(DialogTemplate()), edited_(edited) {}

 private:
  void OnInitDialog() override {
    CStringArray& types = GetDlgItem(kType).items;
    for (const SectionType type : kSectionTypes) types.emplace_back(NameOf(type));
    for (const SectionGeometry geometry : kSectionGeometries) {
      GetDlgItem(kGeometry).items.emplace_back(NameOf(geometry));
    }
    DialogControl& current = GetDlgItem(kCurrentType);
    current.items = types;
    current.SetCurSel(current.FindStringExact(CommonText([](const DvDbSectionSettings& settings) {
      return NameOf(settings.currentSectionType());
    })));
    // The current type may have no selection when the settings differ, but this box needs one, as
    // ShowLook dereferences it.
    GetDlgItem(kType).SetCurSel(current.selection.value_or(0));
    GetDlgItem(kGeometry).SetCurSel(0);
    ShowLook();
  }

  void OnSelectionChanged(int32_t id) override {
    if (id != kCurrentType) {
      // The order matters: the texts are stored under the old type and geometry before ShowLook
      // moves on to the new ones. A refused text is reported and then replaced by the stored
      // value.
      TakeLook();
      ShowLook();
      return;
    }
    for (DvDbSectionSettings& settings : edited_) {
      settings.setCurrentSectionType(kSectionTypes[*GetDlgItem(kCurrentType).selection]);
    }
  }

  // Looks shown earlier were stored when the selection changed; the one on display is still to be
  // taken.
  bool OnOK() override { return TakeLook(); }

  template <class Read>
  CString CommonText(Read read) const {
    // Needs at least one element, which the exported function ensures before it creates the
    // dialog.
    const CString first = read(edited_.front());
    for (const DvDbSectionSettings& settings : edited_) {
      if (first != read(settings)) return kVaries;
    }
    return first;
  }

  void ShowLook() {
    type_ = kSectionTypes[*GetDlgItem(kType).selection];
    geometry_ = kSectionGeometries[*GetDlgItem(kGeometry).selection];
    int32_t index = 0;
    for (const auto& field : DvDbSectionLook().fieldTexts()) {
      DialogControl& box = GetDlgItem(kFirstField + index);
      // A field that this type and geometry do not support is still filled in, but cannot be
      // edited.
      box.enabled = dvdbGetSupportedProperties(type_, geometry_) & field.property;
      box.text = CommonText([&](const DvDbSectionSettings& settings) {
        return settings.look(type_, geometry_).fieldTexts()[index].text;
      });
      ++index;
    }
  }

  // False, after saying so, when a box holds no value of its field.
  bool TakeLook() {
    // Must count through the fields exactly as DialogTemplate does, or texts would land in the
    // wrong fields.
    int32_t id = kFirstField;
    bool taken = true;
    for (const auto& field : DvDbSectionLook().fieldTexts()) {
      const CString& text = GetDlgItem(id++).text;
      if (text == kVaries) continue;
      for (DvDbSectionSettings& settings : edited_) {
        if (settings.look(type_, geometry_).setFieldText(field.name, text)) continue;
        AfxMessageBox(Format(L"%s cannot be \"%s\".", field.name, text));
        taken = false;
        // Leaves this field at the first refusal, so there is one message for a field and not one
        // for each section. The remaining fields are still tried.
        break;
      }
    }
    return taken;
  }

  std::vector<DvDbSectionSettings>& edited_;
  SectionType type_ = kLiveSection;
  SectionGeometry geometry_ = kCutBoundary;
};

}  // namespace

extern "C" AppResult dvrxEntryPoint(AppMessage message, DvRxModule* module) {
  return OfferService(kSectionService, message, module);
}

bool DvSectionInvokeSectionSettingsDialog(std::span<const SectionObjectEntry> entries) {
  // Copies, so that cancelling leaves the caller's settings unchanged.
  std::vector<DvDbSectionSettings> edited;
  for (const SectionObjectEntry& entry : entries) edited.push_back(*entry.settings);
  // With no entries the dialog is not even created, and the answer is the same as for a
  // cancellation.
  if (edited.empty() || SectionSettingsDialog(edited).DoModal() != IDOK) return false;
  // The copies were made in the order of the entries, so the indices match.
  for (size_t i = 0; i < entries.size(); ++i) *entries[i].settings = edited[i];
  return true;
}
