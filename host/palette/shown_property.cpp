/*
 * Reads and writes an object's properties as text over COM. AllOf wraps the readable members of
 * the object's type info, then its enabled dynamic properties, in two subclasses that differ in
 * how they fetch, store and list values. The base class builds the rest on those overrides: Text
 * turns a value into words, while SetText parses words, checks them against the choices and stores
 * the result. Values and choices are asked for anew on each call, but name and type are fixed when
 * the property is built.
 */
#include "host/palette/shown_property.h"

#include "host/palette/property_editors.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/com/property_browsing.h"

namespace {

constexpr LCID kUserLocale = 0x400;

// Gates both FindChoice and RequireChoice. A value of another type, such as VT_R8 or VT_BOOL, is
// never shown by a choice's name and never refused for being absent from the list.
bool IsInteger(VARTYPE type) { return type == VT_I2 || type == VT_I4 || type == VT_INT; }

class AutomationProperty final : public ShownProperty {
 public:
  // The object is its own describer here, so category and unspecified state are asked for under
  // the same dispatch id as the value.
  AutomationProperty(IDispatch* object, const DispatchMember& member)
      : ShownProperty(member.name, member.type, object, member.id), object_(object) {}

  bool IsEditable() const override {
    // Starts as true, so an object without the extension has editable properties.
    BOOL editable = true;
    if (const auto extension = ComCast<IOPMPropertyExtension>(object_)) {
      extension->IsPropertyEditable(Id(), &editable);
    }
    return editable;
  }

 private:
  CComVariant Get() const override {
    CComVariant value;
    object_->Invoke(Id(), DISPATCH_PROPERTYGET, {}, value.Out());
    return value;
  }

  HRESULT Put(const CComVariant& value) override {
    return object_->Invoke(Id(), DISPATCH_PROPERTYPUT, {&value, 1}, nullptr);
  }

  std::vector<Choice> Choices() const override {
    std::vector<Choice> choices;
    CALPOLESTR names;
    CADWORD cookies;
    const auto browsing = ComCast<IPerPropertyBrowsing>(object_);
    // The two arrays run in parallel: cookies[i] is what the object wants back to give the value
    // behind names[i]. They are read only after success. An empty result means that there is no
    // list to hold a value to.
    if (!browsing || FAILED(browsing->GetPredefinedStrings(Id(), &names, &cookies))) return choices;
    for (size_t i = 0; i < names.size(); ++i) {
      choices.push_back({names[i]});
      browsing->GetPredefinedValue(Id(), cookies[i], choices.back().value.Out());
    }
    return choices;
  }

  CComPtr<IDispatch> object_;
};

class DynamicProperty final : public ShownProperty {
 public:
  // The property describes itself, so the id can be 0: there is no other property to tell it from.
  // The object is kept as well, because the value calls must name the object they are about.
  DynamicProperty(IUnknown* object, IDynamicProperty2* property)
      : ShownProperty(NameOf(*property), TypeOf(*property), property, 0),
        object_(object),
        property_(property) {}

  bool IsEditable() const override {
    BOOL readOnly = false;
    property_->IsPropertyReadOnly(&readOnly);
    return !readOnly;
  }

 private:
  // Static, like TypeOf, because both run while the base is being constructed, before property_ is
  // set.
  static CString NameOf(IDynamicProperty2& property) {
    CComBSTR name;
    property.GetDisplayName(name.Out());
    return name.Text();
  }

  // The only type with a name of its own is the angle, which is a double.
  static VARTYPE TypeOf(IDynamicProperty2& property) {
    VARTYPE type = VT_EMPTY;
    property.GetCurrentValueType(&type);
    return type == VT_USERDEFINED ? VARTYPE{VT_R8} : type;
  }

  CComVariant Get() const override {
    CComVariant value;
    property_->GetCurrentValueData(object_, value.Out());
    return value;
  }

  HRESULT Put(const CComVariant& value) override {
    return property_->SetCurrentValueData(object_, value);
  }

  std::vector<Choice> Choices() const override {
    // Stays 0 when the property is no enumeration. The loop below then never runs, which is what
    // keeps it from using a null `values`.
    int32_t count = 0;
    const auto values = ComCast<IDynamicEnumProperty>(property_);
    if (values) values->GetNumPropertyValues(&count);
    std::vector<Choice> choices(count);
    for (int32_t i = 0; i < count; ++i) {
      CComBSTR name;
      values->GetPropValueName(i, name.Out());
      values->GetPropValueValue(i, choices[i].value.Out());
      choices[i].name = name.Text();
    }
    return choices;
  }

  CComPtr<IUnknown> object_;
  CComPtr<IDynamicProperty2> property_;
};

}  // namespace

// An object without IDispatch or type info gives an empty list at once, even if the manager has
// dynamic properties for it.
std::vector<std::unique_ptr<ShownProperty>> ShownProperty::AllOf(IUnknown* object,
                                                                 IUnknown* manager) {
  std::vector<std::unique_ptr<ShownProperty>> properties;
  const ITypeInfo* type = nullptr;
  const auto dispatch = ComCast<IDispatch>(object);
  if (!dispatch || FAILED(dispatch->GetTypeInfo(&type))) return properties;
  const auto extension = ComCast<IOPMPropertyExtension>(object);
  for (const DispatchMember* member : type->AllMembers()) {
    // A member without a getter is out from the start. The extension is not asked about it, so it
    // can hide a readable member but not bring back an unreadable one.
    BOOL shown = member->get != nullptr;
    if (shown && extension) extension->IsPropertyShown(member->id, &shown);
    if (shown) properties.push_back(std::make_unique<AutomationProperty>(dispatch, *member));
  }

  int32_t count = 0;
  const auto dynamicProperties = ComCast<IPropertyManager2>(manager);
  if (dynamicProperties) dynamicProperties->GetDynamicPropertyCount(&count);
  for (int32_t index = 0; index < count; ++index) {
    CComPtr<IUnknown> unknown;
    dynamicProperties->GetDynamicProperty(index, unknown.Out());
    // The default is the reverse of the one above: a dynamic property is left out unless it says
    // that it is enabled.
    BOOL enabled = false;
    const auto property = ComCast<IDynamicProperty2>(unknown);
    if (property) property->IsPropertyEnabled(object, &enabled);
    if (enabled) properties.push_back(std::make_unique<DynamicProperty>(object, property));
  }
  return properties;
}

ShownProperty::Category ShownProperty::GetCategory() const {
  int32_t id = 0;
  const auto categories = ComCast<IDvPiCategorizeProperties>(describer_);
  // A describer that does not sort its properties, or has no category for this one, puts it under
  // "Other" with weight 0.
  if (!categories || FAILED(categories->MapPropertyToCategory(id_, &id))) return {L"Other"};
  CComBSTR name;
  Category category;
  categories->GetCategoryName(id, kUserLocale, name.Out());
  categories->GetCategoryWeight(id, &category.weight);
  category.name = name.Text();
  return category;
}

std::optional<CString> ShownProperty::UnspecifiedText() const {
  VARIANT_BOOL allowed = VARIANT_FALSE;
  const auto state = ComCast<IDvPiPropertyUnspecified>(describer_);
  if (state) state->IsUnspecifiedAllowed(CComVariant(id_), &allowed);
  CComBSTR text;
  // `allowed` can be true only if `state` answered, so testing it first also guards the call
  // through `state`.
  if (!allowed || FAILED(state->GetUnspecifiedString(CComVariant(id_), text.Out())))
    return std::nullopt;
  return text.Text();
}

CString ShownProperty::EditorProgId() const {
  CComBSTR progId;
  if (const auto display = ComCast<IDvPiPropertyDisplay>(describer_)) {
    display->GetCustomPropertyCtrl(CComVariant(id_), kUserLocale, progId.Out());
  }
  return progId.Text();
}

CString ShownProperty::Text() const {
  if (const auto text = UnspecifiedText()) {
    VARIANT_BOOL unspecified = VARIANT_FALSE;
    // The cast needs no null check: UnspecifiedText gives a text only when the describer has this
    // interface.
    ComCast<IDvPiPropertyUnspecified>(describer_)
        ->IsValueUnspecified(CComVariant(id_), &unspecified);
    if (unspecified) return *text;
  }
  const CComVariant value = Get();
  const std::vector<Choice> choices = Choices();
  // The choice's name goes before the editor's format. If the value is 2 and the list pairs
  // "Dashed" with 2, the text is "Dashed"; a 2 with no such pair is formatted as a number by the
  // editor.
  if (const Choice* choice = FindChoice(choices, value)) return choice->name;
  return FindPropertyEditor(EditorProgId(), type_).format(value);
}

// The result points into `choices`, so the caller must keep that list alive while using it.
// Passing the result of Choices() directly would leave the pointer dangling.
auto ShownProperty::FindChoice(const std::vector<Choice>& choices, const CComVariant& value)
    -> const Choice* {
  if (!IsInteger(value.vt)) return nullptr;
  for (const Choice& choice : choices) {
    // Object and list may use different integer types for the same number. A VT_I4 choice of 3 is
    // converted to VT_I2 before it is compared with a VT_I2 value of 3. A choice that does not
    // convert is passed over.
    const auto number = VariantChangeType(choice.value, value.vt);
    if (number && VariantEquals(*number, value)) return &choice;
  }
  return nullptr;
}

// Tries the names of the choices first and leaves other texts to the editor. Null means that the
// text has no meaning here, which SetText turns into a refusal.
std::optional<CComVariant> ShownProperty::Parse(const CString& text) const {
  for (const Choice& choice : Choices()) {
    // A text property whose choices are numbers takes the name of the choice.
    const bool usable = (choice.value.vt == VT_BSTR) == (type_ == VT_BSTR);
    if (usable && EqualsNoCase(choice.name, text)) return choice.value;
  }
  const PropertyEditor& editor = FindPropertyEditor(EditorProgId(), type_);
  std::optional<CComVariant> value = editor.parse(text, type_);
  // An editor may have a rule on which value can follow the current one. The current value is
  // fetched only when there is such a rule.
  if (value && editor.mayReplace && !editor.mayReplace(Get(), *value)) return std::nullopt;
  return value;
}

// A number that the drop-down does not offer is none that the person could have chosen.
void ShownProperty::RequireChoice(const CString& text,
                                  const std::optional<CComVariant>& value) const {
  // A null value passes here because SetText refuses it itself, with the shorter message.
  if (!value || !IsInteger(value->vt)) return;
  const std::vector<Choice> choices = Choices();
  if (choices.empty() || FindChoice(choices, *value)) return;
  CStringArray names;
  for (const Choice& choice : choices) names.push_back(choice.name);
  Refuse(L"%s cannot be \"%s\"; it is one of %s", name_, text,
         DvUt::MakeDelimitedString(names, L", "));
}

// The unspecified text, in either case of letters, skips parsing and storing and only sets the
// mark. Any other text is parsed, checked against the choices and stored, in that order, so a
// refused one changes neither value nor mark.
void ShownProperty::SetText(const CString& text) {
  const auto unspecifiedText = UnspecifiedText();
  const bool unspecified = unspecifiedText && EqualsNoCase(text, *unspecifiedText);
  if (!unspecified) {
    const auto value = Parse(text);
    RequireChoice(text, value);
    if (!value || FAILED(Put(*value))) Refuse(L"%s cannot be \"%s\"", name_, text);
    // An object knows when it has taken a text. The choice may only have opened a dialog.
    if (type_ == VT_BSTR) return;
  }
  // Reached with true for the unspecified text and with false after a value was stored, which
  // clears an earlier mark.
  if (const auto state = ComCast<IDvPiPropertyUnspecified>(describer_)) {
    state->SetUnspecified(CComVariant(id_), ToVariantBool(unspecified));
  }
}
