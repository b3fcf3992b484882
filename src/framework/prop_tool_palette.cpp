// A tool's properties as automation clients and the property palette reach them.
#include "host/db/host_services.h"
#include "platform/com/activation.h"
#include "src/framework/prop_tool.h"
#include "src/ui/co_property_dialog.h"

namespace {

// A missing property and a read that yields no value both end as E_FAIL, and the out parameter is
// then not written.
template <class Value, class Read>
HRESULT AnswerRead(Value* out, const CProp* property, Read read) {
  const auto value = property ? (property->*read)() : std::nullopt;
  return value ? Answer(out, *value) : E_FAIL;
}

}  // namespace

// Differs from GetValue in that an unspecified property gives no value here, while GetValue still
// hands out what its variant holds.
std::optional<CComVariant> CDravPropTool::GetSpecifiedValue(DISPID id) const {
  const CProp* property = FindProperty(id);
  if (!property || property->IsUnspecified()) return std::nullopt;
  return property->GetVariant();
}

HRESULT CDravPropTool::HasProperty(DISPID id, VARIANT_BOOL* exists) const {
  // A missing property is an answer, not a failure: S_OK with false.
  return Answer(exists, ToVariantBool(Holds(id)));
}

HRESULT CDravPropTool::GetValue(DISPID id, VARIANT* value) const {
  // Holds has to come first, because Prop dereferences the result of FindProperty without a test.
  return Holds(id) ? AnswerVariant(value, Prop(id).GetVariant()) : E_FAIL;
}

HRESULT CDravPropTool::StoreValue(DISPID id, const VARIANT& value) {
  if (!Holds(id)) return E_FAIL;
  Prop(id).SetVariant(value);
  return S_OK;
}

HRESULT CDravPropTool::GetPropertyString(DISPID id, BSTR* text) const {
  // Cleared before anything can fail, so that the caller finds a null string and no stray pointer
  // after E_FAIL.
  if (text) *text = nullptr;
  const auto value = Holds(id) ? Prop(id).GetValueString() : std::nullopt;
  return value ? AnswerText(text, *value) : E_FAIL;
}

HRESULT CDravPropTool::GetPropertyInt(DISPID id, int32_t* value) const {
  return AnswerRead(value, FindProperty(id), &CProp::GetInt);
}

HRESULT CDravPropTool::GetPropertyBool(DISPID id, VARIANT_BOOL* value) const {
  int32_t stored = 0;
  // Any stored number but 0 reads as true, which automation writes as -1. On the way in,
  // SetPropertyBool turns that -1 into 1.
  return FAILED(GetPropertyInt(id, &stored)) ? E_FAIL : Answer(value, ToVariantBool(stored));
}

HRESULT CDravPropTool::GetPropertyDouble(DISPID id, double* value) const {
  return AnswerRead(value, FindProperty(id), &CProp::GetDouble);
}

HRESULT CDravPropTool::SetPropertyString(DISPID id, const CString& text) {
  return OkOr(E_FAIL, Holds(id) && Prop(id).SetValueString(text));
}

HRESULT CDravPropTool::SetPropertyInt(DISPID id, int32_t value) {
  return OkOr(E_FAIL, Holds(id) && Prop(id).SetInt(value));
}

HRESULT CDravPropTool::SetPropertyDouble(DISPID id, double value) {
  return OkOr(E_FAIL, Holds(id) && Prop(id).SetDouble(value));
}

HRESULT CDravPropTool::GetCustomPropertyCtrl(DISPID id, BSTR* progId) const {
  if (progId) *progId = nullptr;
  // A property without a GUID has no control of its own. A failure of ProgIDFromCLSID, as for a
  // class that is not registered, is passed on unchanged.
  if (!Holds(id) || !Prop(id).GetGuid()) return E_NOTIMPL;
  CString name;
  const HRESULT found = ProgIDFromCLSID(*Prop(id).GetGuid(), name);
  return FAILED(found) ? found : AnswerText(progId, name);
}

HRESULT CDravPropTool::GetPropertyDisplayName(DISPID id, BSTR* name) const {
  // Without a name of its own, the palette shows the property under its automation name.
  const bool named = id >= 0 && Holds(id) && !Prop(id).GetName().IsEmpty();
  // Automation reserves negative ids for standard members, and these get E_NOTIMPL even when the
  // tool holds such a property.
  return named ? AnswerText(name, Prop(id).GetName()) : E_NOTIMPL;
}

HRESULT CDravPropTool::IsPropertyEditable(DISPID id, BOOL* editable) const {
  // A read-only site overrides the property's own answer.
  return Holds(id) ? Answer(editable, !IsSiteReadOnly() && Prop(id).IsEditable()) : E_NOTIMPL;
}

HRESULT CDravPropTool::IsPropertyShown(DISPID id, BOOL* shown) const {
  return Holds(id) ? Answer(shown, Prop(id).IsEnabled()) : E_NOTIMPL;
}

HRESULT CDravPropTool::MapPropertyToCategory(DISPID id, int32_t* category) const {
  return Holds(id) ? Answer(category, Prop(id).GetCategory()) : E_NOTIMPL;
}

HRESULT CDravPropTool::IsValueUnspecified(DISPID id, VARIANT_BOOL* unspecified) const {
  return Holds(id) ? Answer(unspecified, ToVariantBool(Prop(id).IsUnspecified())) : E_NOTIMPL;
}

HRESULT CDravPropTool::SetUnspecified(DISPID id, VARIANT_BOOL unspecified) {
  if (!Holds(id)) return E_NOTIMPL;
  Prop(id).SetUnspecified(unspecified);
  return S_OK;
}

HRESULT CDravPropTool::IsUnspecifiedAllowed(DISPID id, VARIANT_BOOL* allowed) const {
  return Holds(id) ? Answer(allowed, ToVariantBool(Prop(id).IsUnspecifiedAllowed())) : E_NOTIMPL;
}

HRESULT CDravPropTool::GetUnspecifiedString(DISPID id, BSTR* text) const {
  return Holds(id) ? AnswerText(text, CProp::GetUnspecifiedText()) : E_NOTIMPL;
}

HRESULT CDravPropTool::MapPropertyToPage(DISPID id, CLSID* page) {
  // Tested before the dialog is made, so a call without an out parameter leaves no dialog pending.
  // When the tool has none for this id, a dialog that was already pending stays in place.
  if (!page) return E_POINTER;
  std::unique_ptr<CPropertyDialog> dialog = CreatePropertyDialog(id);
  if (!dialog) return E_NOTIMPL;
  SetPendingDialog(std::move(dialog));
  return Answer(page, CCoPropertyDialog::kClsid);
}

HRESULT CDravPropTool::GetPredefinedStrings(DISPID id, CALPOLESTR* names, CADWORD* cookies) {
  if (!names || !cookies) return E_POINTER;
  CProp* property = FindProperty(id);
  DvDbDatabase* drawing = dvdbHostApplicationServices()->workingDatabase();
  if (!property || !drawing) return E_NOTIMPL;
  // The list is filled only while it is empty, so choices found once are kept for later calls. The
  // tool has the first say, and the drawing is searched only when it declines.
  if (property->Predefined().empty() && !FillPredefinedValues(id)) {
    property->FillPredefinedFromDatabase(drawing);
  }
  return OkOr(E_NOTIMPL, property->GetPredefinedStrings(*names, *cookies));
}

HRESULT CDravPropTool::GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) const {
  // The cookie is one of those that GetPredefinedStrings gave out with the names; one that yields
  // no choice ends as E_NOTIMPL.
  auto choice = Holds(id) ? Prop(id).GetPredefinedValue(cookie) : std::nullopt;
  return choice ? AnswerVariant(value, std::move(*choice)) : E_NOTIMPL;
}

HRESULT CDravPropTool::GetDynamicProperty(int32_t index, IUnknown** property) const {
  // std::ssize is signed, so the comparison with a signed index is sound. With three properties, 0
  // to 2 are valid, and -1 and 3 give E_FAIL.
  if (index < 0 || index >= std::ssize(dynamicProperties_)) return E_FAIL;
  return QueryInto(dynamicProperties_[index]->GetControllingUnknown(), property);
}

HRESULT CDravPropTool::GetDynamicPropertyCount(int32_t* count) const {
  // Answer has to succeed before *count is read, as the pointer may be null. With no dynamic
  // properties the caller gets a count of 0 together with E_NOTIMPL.
  if (FAILED(Answer(count, dynamicProperties_.size()))) return E_POINTER;
  return OkOr(E_NOTIMPL, *count > 0);
}
