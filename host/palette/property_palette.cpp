/*
 * Runs one edit over a group of tools, from loading their objects to saving or cancelling. The
 * first tool leads: its properties are matched with those of the others, and only those found in
 * every tool are shown. Each request by name reads the properties afresh, checks that the match is
 * editable in all the tools, and then acts on all of them. Ending happens once: Commit ends the
 * edit and saves, and the destructor cancels whatever is still open.
 */
#include "host/palette/property_palette.h"

#include <algorithm>

#include "host/palette/property_dialog.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/com/activation.h"
#include "platform/com/com_object.h"
#include "platform/com/property_browsing.h"

namespace {

constexpr std::wstring_view kVaries = L"(varies)";

// The grid of properties, which fills the window below the tool's picture.
class CPropertyGrid : public CComObjectRoot, public IPropertiesWindowHost, public IOleWindow {
 public:
  HRESULT GetWindow(HWND* window) override { return Answer(window, &window_); }

 protected:
  void* FindInterface(const IID& iid) {
    return FindAmong<IPropertiesWindowHost, IOleWindow>(this, iid);
  }

 private:
  Window window_{.rect = {0, 80, 320, 600}};
};

IUnknown* FirstObject(const VARIANT& array) {
  const auto elements = ElementsOf(array);
  // Follows the first element down through nested arrays: [[a, b], [c]] gives a. A value without
  // elements ends the descent and is taken as the object itself.
  if (elements.empty()) return ObjectOf(array);
  return FirstObject(elements.front());
}

// Needs at least one property. Texts are compared, not values, so two values that are formatted
// alike count as common.
CString CommonText(std::span<ShownProperty* const> properties) {
  const CString text = properties.front()->Text();
  for (const ShownProperty* other : properties.subspan(1)) {
    if (other->Text() != text) return kVaries;
  }
  return text;
}

size_t CountNamed(const std::vector<std::unique_ptr<ShownProperty>>& properties,
                  std::wstring_view name) {
  return std::ranges::count_if(
      properties, [&](const auto& property) { return EqualsNoCase(property->Name(), name); });
}

CString QualifiedName(const ShownProperty::Category& category, std::wstring_view name) {
  return category.name + L"." + CString(name);
}

}  // namespace

// Needs at least one tool, since later steps read the first without asking.
PropertyPalette::PropertyPalette(std::span<DvTcTool* const> tools) {
  for (DvTcTool* tool : tools) {
    tools_.push_back({tool, ToolChanges(*tool), RequireToolObject(LoadToolObject(*tool), *tool)});
  }
  const CComPtr<IPropertiesWindowHost> grid = CComObject<CPropertyGrid>::Create();
  // This loop must wait until every object is loaded, because BeginEditMany is given the array of
  // all of them.
  for (const EditedTool& edited : tools_) {
    edited.object->SetPropertiesWindow(&window_, grid);
    tools_.size() == 1 ? edited.object->BeginEdit() : edited.object->BeginEditMany(ObjectArray());
  }
  editing_ = true;
}

PropertyPalette::~PropertyPalette() { End(true); }

CComVariant PropertyPalette::ObjectArray() const {
  std::vector<CComVariant> objects;
  for (const EditedTool& edited : tools_)
    objects.emplace_back(ComCast<IUnknown>(edited.object).Get());
  return CComVariant::Array(VT_UNKNOWN, std::move(objects));
}

bool PropertyPalette::End(bool cancelled) {
  // The flag is cleared before the tools are told, so no edit is ended twice, even if ending
  // fails. A later call, such as the destructor's after Commit, does nothing and answers true.
  if (!std::exchange(editing_, false)) return true;
  bool ended = true;
  for (const EditedTool& edited : tools_) {
    const VARIANT_BOOL flag = ToVariantBool(cancelled);
    // The &= does not short-circuit: after one tool fails, the rest are still told to end.
    ended &= SUCCEEDED(tools_.size() == 1 ? edited.object->EndEdit(flag)
                                          : edited.object->EndEditMany(ObjectArray(), flag));
  }
  return ended;
}

void PropertyPalette::Commit() {
  if (!End(false)) Refuse(L"the edit could not be finished");
  for (const EditedTool& edited : tools_) {
    if (!SaveToolObject(*edited.object, *edited.tool)) {
      Refuse(L"tool \"%s\" cannot be saved", edited.tool->GetName());
    }
  }
  // Changes are kept only once every tool is saved. If the second of three cannot be, Keep is
  // reached for none.
  for (EditedTool& edited : tools_) edited.changes.Keep();
}

// Any change may show or hide other properties, so they are read afresh for every request.
void PropertyPalette::ReadProperties() {
  for (EditedTool& edited : tools_) {
    CComVariant objects, managers;
    edited.object->GetPropertyObjects(objects.Out(), managers.Out());
    // This destroys the properties that earlier Shared entries point to, so shown_ has to be
    // rebuilt after each read, as Rows does.
    edited.properties = ShownProperty::AllOf(FirstObject(objects), FirstObject(managers));
  }
}

ShownProperty* PropertyPalette::Counterpart(const EditedTool& edited, ShownProperty& property,
                                            const ShownProperty::Category& category) const {
  if (&edited == &tools_.front()) return &property;
  // Where either tool gives a name to several properties, only the one in the same category is it.
  const bool byName = CountNamed(tools_.front().properties, property.Name()) == 1 &&
                      CountNamed(edited.properties, property.Name()) == 1;
  // A "Color" that occurs once in both tools matches even under different categories. If either
  // tool has two, the category names must agree as well.
  for (const auto& other : edited.properties) {
    if (EqualsNoCase(other->Name(), property.Name()) &&
        (byName || other->GetCategory().name == category.name)) {
      return other.get();
    }
  }
  return nullptr;
}

std::vector<PropertyPalette::Shared> PropertyPalette::SharedProperties() {
  ReadProperties();
  const auto& first = tools_.front().properties;
  std::vector<Shared> shared;
  for (const auto& property : first) {
    Shared entry{.category = property->GetCategory(), .name = property->Name()};
    for (const EditedTool& edited : tools_) {
      ShownProperty* place = Counterpart(edited, *property, entry.category);
      if (!place) break;
      entry.places.push_back(place);
    }
    // The loop above stops at the first tool without a counterpart, so a short list means that the
    // property is not common to all.
    if (entry.places.size() < tools_.size()) continue;
    if (CountNamed(first, entry.name) > 1) entry.name = QualifiedName(entry.category, entry.name);
    shared.push_back(std::move(entry));
  }
  return shared;
}

std::vector<ShownProperty*> PropertyPalette::Editable(std::wstring_view name) {
  // Some tools only work out what is editable while their values are being read.
  Rows();
  const auto named = [&](const Shared& entry) {
    // The qualified form is accepted even where the row shows the plain name: "General.Color"
    // finds "Color" if that is its category.
    return EqualsNoCase(entry.name, name) ||
           EqualsNoCase(QualifiedName(entry.category, entry.places.front()->Name()), name);
  };
  const auto found = std::ranges::find_if(shown_, named);
  if (found == shown_.end()) {
    // A plain name that several properties share matches no entry, as each is listed under its
    // qualified name. The refusal lists those names so that the person can choose one.
    CStringArray meant;
    for (const Shared& entry : shown_) {
      if (EqualsNoCase(entry.places.front()->Name(), name)) meant.push_back(entry.name);
    }
    if (!meant.empty()) {
      Refuse(L"several properties are called \"%s\" here: %s", name,
             DvUt::MakeDelimitedString(meant, L", "));
    }
    Refuse(L"there is no property \"%s\" here", name);
  }
  std::vector<ShownProperty*> places = found->places;
  // One read-only place refuses the request for every tool, before any of them is changed.
  if (!std::ranges::all_of(places, &ShownProperty::IsEditable))
    Refuse(L"%s is read-only", found->name);
  return places;
}

std::vector<PropertyPalette::Row> PropertyPalette::Rows() {
  shown_ = SharedProperties();
  std::vector<std::pair<ShownProperty::Category, Row>> placed;
  for (const Shared& entry : shown_) {
    placed.push_back({entry.category, {entry.category.name, entry.name, CommonText(entry.places)}});
  }
  // Lighter categories come first, and equal weights go by name. The sort is stable, so within a
  // category the rows keep the first tool's order.
  std::ranges::stable_sort(
      placed, {}, [](const auto& entry) { return std::tie(entry.first.weight, entry.first.name); });
  std::vector<Row> rows;
  for (auto& [category, row] : placed) rows.push_back(std::move(row));
  return rows;
}

void PropertyPalette::Set(std::wstring_view name, const CString& text) {
  for (ShownProperty* property : Editable(name)) property->SetText(text);
}

void PropertyPalette::ShowDialog(std::wstring_view name) {
  const std::vector<ShownProperty*> properties = Editable(name);
  const ShownProperty& first = *properties.front();
  // The first tool alone decides which dialog opens, but the dialog is given the objects of all
  // the tools.
  const auto browsing = ComCast<IPerPropertyBrowsing>(tools_.front().object);
  CLSID page;
  if (!browsing || FAILED(browsing->MapPropertyToPage(first.Id(), &page))) {
    Refuse(L"%s has no dialog", first.Name());
  }
  // Holds the common text, or "(varies)" where the tools differ. The dialog gets the address of
  // the string inside the variant, which still owns it and frees it at the end. The text is not
  // read back afterwards.
  CComVariant value = CommonText(properties);
  const auto dialog = CoCreateInstance<IOPMPropertyDialog2>(page);
  if (!dialog || FAILED(dialog->ShowPendingDialog(&value.bstrVal, ObjectArray()))) {
    Refuse(L"the dialog of %s could not be shown", first.Name());
  }
}
