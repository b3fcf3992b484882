/*
 * Translates the palette's COM calls into calls on one CPropDynamic. The value, state and choices
 * come from that property, while category texts and weights come from the table shared with the
 * tools' own properties. SetObject or the constructor supplies the property, and the AutoDelete
 * flag decides whether it dies with this object. Most methods test for the property before they
 * look at their other arguments, so its absence outranks a null pointer.
 */
#include "src/framework/dynamic_property_object.h"

#include "src/framework/categories.h"

// The local unique_ptr deletes the property on leaving, or holds null when the flag is off and the
// property belongs to someone else.
CCoPropDynamic::~CCoPropDynamic() {
  // Whether the property is owned is only settled at run time, by AutoDelete.
  const std::unique_ptr<CPropDynamic> owned(autoDelete_ ? property_ : nullptr);
}

// The cast from void* is unchecked, so the caller must pass a CPropDynamic pointer and not one to
// another base of the object. The AutoDelete flag keeps its value and applies to the new property.
HRESULT CCoPropDynamic::SetObject(void* object) {
  return Answer(&property_, static_cast<CPropDynamic*>(object));
}

HRESULT CCoPropDynamic::get_AutoDelete(VARIANT_BOOL* autoDelete) {
  return Answer(autoDelete, ToVariantBool(autoDelete_));
}

HRESULT CCoPropDynamic::put_AutoDelete(VARIANT_BOOL autoDelete) {
  // Only VARIANT_TRUE, which is -1, turns ownership on; a plain 1 counts as false.
  return Answer(&autoDelete_, autoDelete == VARIANT_TRUE);
}

HRESULT CCoPropDynamic::GetDisplayName(BSTR* name) {
  if (!property_) return E_NOTIMPL;
  // A property without a name is an error here, whereas GetDescription accepts an empty text.
  return property_->GetName().IsEmpty() ? E_FAIL : AnswerText(name, property_->GetName());
}

HRESULT CCoPropDynamic::IsPropertyEnabled(IUnknown*, BOOL* enabled) {
  return property_ ? Answer(enabled, property_->IsEnabled()) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::IsPropertyReadOnly(BOOL* readOnly) {
  return property_ ? Answer(readOnly, property_->IsPropertyReadOnly()) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::GetDescription(BSTR* description) {
  if (!property_) return E_NOTIMPL;
  const CString& text = property_->GetDescription();
  return text.IsEmpty() ? S_OK : AnswerText(description, text);
}

// Answers only for an angle that is typed in freely. An angle with predefined values gets
// E_NOTIMPL, like any property that is not an angle.
HRESULT CCoPropDynamic::GetCurrentValueName(BSTR* name) {
  const bool freeAngle =
      property_ && property_->IsFlagSet(PROPF_ANGLE) && property_->Predefined().empty();
  return freeAngle ? AnswerText(name, L"DRAV_ANGLE") : E_NOTIMPL;
}

HRESULT CCoPropDynamic::GetCurrentValueType(VARTYPE* type) {
  return property_ ? Answer(type, property_->GetCurrentValueType()) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::GetCurrentValueData(IUnknown* object, VARIANT* value) {
  if (!property_) return E_NOTIMPL;
  // The object is only tested for null; the value comes from the wrapped property.
  return object ? AnswerVariant(value, property_->GetCurrentValueData()) : E_POINTER;
}

HRESULT CCoPropDynamic::SetCurrentValueData(IUnknown* object, VARIANT value) {
  if (!property_) return E_NOTIMPL;
  if (!object) return E_POINTER;
  property_->SetCurrentValueData(value);
  // S_OK says that the value was handed over, not that the property accepted it.
  return S_OK;
}

HRESULT CCoPropDynamic::GetNumPropertyValues(int32_t* count) {
  if (!property_) return E_NOTIMPL;
  if (FAILED(Answer(count, property_->Predefined().size()))) return E_POINTER;
  // With no predefined values the count is still written as 0, but the result is E_NOTIMPL.
  return OkOr(E_NOTIMPL, *count > 0);
}

// Shared by the two methods that read a choice, and must succeed before either indexes the list.
// With three choices, 0 to 2 pass, while -1 and 3 give E_INVALIDARG. An empty list gives E_NOTIMPL
// whatever the index.
HRESULT CCoPropDynamic::CheckChoice(int32_t index, const void* out) const {
  if (property_ && !out) return E_POINTER;
  if (!property_ || property_->Predefined().empty()) return E_NOTIMPL;
  return OkOr(E_INVALIDARG, index >= 0 && index < std::ssize(property_->Predefined()));
}

HRESULT CCoPropDynamic::GetPropValueName(int32_t index, BSTR* name) {
  const HRESULT checked = CheckChoice(index, name);
  return FAILED(checked) ? checked : AnswerText(name, property_->Predefined()[index].name);
}

HRESULT CCoPropDynamic::GetPropValueValue(int32_t index, VARIANT* value) {
  const HRESULT checked = CheckChoice(index, value);
  if (FAILED(checked)) return checked;
  // A choice without a value is answered with an empty variant and not with an error.
  return AnswerVariant(value, property_->GetPredefinedValue(index).value_or(CComVariant()));
}

// The id is ignored, as this object stands for a single property.
HRESULT CCoPropDynamic::MapPropertyToCategory(DISPID, int32_t* category) {
  return property_ ? Answer(category, property_->GetCategory()) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::GetCategoryName(int32_t category, LCID, BSTR* name) {
  // Any category in the table is answered, not just the one this property belongs to.
  return property_ ? AnswerCategoryName(category, name) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::GetCategoryDescription(int32_t category, LCID, BSTR* description) {
  return property_ ? AnswerCategoryDescription(category, description) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::GetCategoryWeight(int32_t category, int32_t* weight) {
  return property_ ? AnswerCategoryWeight(category, weight) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::IsValueUnspecified(VARIANT, VARIANT_BOOL* unspecified) {
  return property_ ? Answer(unspecified, ToVariantBool(property_->IsUnspecified())) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::SetUnspecified(VARIANT, VARIANT_BOOL unspecified) {
  if (!property_) return E_NOTIMPL;
  property_->SetUnspecified(unspecified);
  return S_OK;
}

HRESULT CCoPropDynamic::IsUnspecifiedAllowed(VARIANT, VARIANT_BOOL* allowed) {
  return property_ ? Answer(allowed, ToVariantBool(property_->IsUnspecifiedAllowed())) : E_NOTIMPL;
}

HRESULT CCoPropDynamic::GetUnspecifiedString(VARIANT, BSTR* text) {
  // The text is the same for all properties, but it is still given only when one is wrapped.
  return property_ ? AnswerText(text, CProp::GetUnspecifiedText()) : E_NOTIMPL;
}
