/*
 * Lets the user move shapes between an offered and a hidden list. The truth is in places_, which
 * holds the catalog's tools in catalog order with the list each is in; the controls are refilled
 * from it after a move. ShapesIn reads it for the lists, for a click and for the final answer, so
 * a row number means the same shape in all three.
 */
#include "host/palette/filter_shapes_dialog.h"

#include <algorithm>

#include "platform/user/dialog.h"

namespace {

// These values must match the numbers in the template below: 1 to 4 are the offered list, Remove,
// the hidden list and Add.
enum ControlId : int32_t { kOffered = 1, kRemove, kHidden, kAdd };

constexpr std::string_view kTemplate =
    "Flyout options\n"
    "list 1 Offered\n"
    "button 2 Remove\n"
    "list 3 Hidden\n"
    "button 4 Add";

class FilterShapesDialog final : public CDialog {
 public:
  FilterShapesDialog(const DvTcCatalogItem& catalog, const std::vector<DvTcTool*>& offered,
                     HWND parent)
      : CDialog(kTemplate, parent) {
    for (const auto& item : catalog.GetChildren()) {
      DvTcTool* shape = item->AsTool();
      // Catalog children that are not tools cannot be offered, so they get no row.
      if (!shape) continue;
      const bool isOffered = offered.empty() || std::ranges::count(offered, shape) > 0;
      places_.push_back({shape, isOffered ? kOffered : kHidden});
    }
    FillLists();
  }

  std::vector<DvTcTool*> ShapesIn(ControlId list) const {
    std::vector<DvTcTool*> shapes;
    for (const Place& place : places_) {
      if (place.list == list) shapes.push_back(place.shape);
    }
    return shapes;
  }

 private:
  struct Place {
    DvTcTool* shape;
    ControlId list;
  };

  void OnClicked(int32_t id) override {
    const auto [from, to] =
        id == kAdd ? std::pair(kHidden, kOffered) : std::pair(kOffered, kHidden);
    // The selection can be read unchecked because UpdateButtons enables a button only while its
    // list has one.
    const DvTcTool* shape = ShapesIn(from)[*GetDlgItem(from).selection];
    std::ranges::find(places_, shape, &Place::shape)->list = to;
    FillLists();
  }

  void OnSelectionChanged(int32_t) override { UpdateButtons(); }

  bool OnOK() override {
    // Refusing an empty list here is what lets the caller take the first offered shape.
    if (!ShapesIn(kOffered).empty()) return true;
    AfxMessageBox(L"A flyout must offer at least one command.");
    return false;
  }

  void FillLists() {
    for (const ControlId id : {kOffered, kHidden}) {
      DialogControl& list = GetDlgItem(id);
      list.items.clear();
      // The old row number would point to another shape, or past the end, once a shape has moved.
      list.selection.reset();
      for (const DvTcTool* shape : ShapesIn(id)) list.items.push_back(shape->GetName());
    }
    UpdateButtons();
  }

  void UpdateButtons() {
    GetDlgItem(kRemove).enabled = GetDlgItem(kOffered).selection.has_value();
    GetDlgItem(kAdd).enabled = GetDlgItem(kHidden).selection.has_value();
  }

  std::vector<Place> places_;
};

}  // namespace

std::optional<DvTcShapeChoice> DvTcUiFilterShapesDialog(const DvTcCatalogItem& catalog,
                                                        const DvTcShapeChoice& present,
                                                        HWND parent) {
  FilterShapesDialog dialog(catalog, present.offered, parent);
  if (dialog.DoModal() != IDOK) return std::nullopt;
  DvTcShapeChoice chosen{dialog.ShapesIn(kOffered), present.current};
  // A current shape that was hidden gives way to the first one offered: with Line, Arc and Circle
  // in the catalog and Arc current, hiding Arc makes Line current.
  if (std::ranges::count(chosen.offered, chosen.current) == 0) chosen.current = chosen.offered[0];
  return chosen;
}
