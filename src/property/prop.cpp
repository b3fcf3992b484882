/*
 * Holds one property's value under a type tag, along with its default, flags and names, and
 * converts it to and from variants. The typed setters check a number with Keeps and then pass
 * through Store, which keeps the modified and unspecified marks in step with the value. Defaults
 * bypass Store: they are written directly and fill in only a value that is still zero or empty.
 */
#include "src/property/prop.h"

#include <cmath>

#include "platform/text/numbers.h"
#include "src/manager/tool_utils.h"
#include "src/resources/resource_library.h"

// The flags are copied before the default is chosen, because that choice tests PROPF_POSITIVE. It
// also depends on type_, which Init does not set itself.
void CProp::Init(const PropertyDef& definition, CString name, CString description) {
  id_ = definition.id;
  flags_ = definition.flags;
  category_ = definition.category;
  editor_ = definition.editor;
  SetNameAndDescription(std::move(name), std::move(description));
  // An empty text in the definition leaves the present node path, node name or attribute name
  // alone.
  if (!definition.path.empty()) nodePath_ = definition.path;
  if (!definition.node.empty()) nodeName_ = definition.node;
  if (!definition.attribute.empty()) attributeName_ = definition.attribute;

  if (const auto* integer = std::get_if<int32_t>(&definition.defaultValue)) {
    SetDefaultInt(*integer);
  } else if (const auto* real = std::get_if<double>(&definition.defaultValue)) {
    SetDefaultDouble(*real);
  } else if (const auto* text = std::get_if<std::wstring_view>(&definition.defaultValue)) {
    SetDefaultString(*text);
  } else if (IsFlagSet(PROPF_POSITIVE)) {
    // A positive property without a default starts at 1, as zero is a value that Keeps would
    // refuse.
    IsInteger() ? SetDefaultInt(1) : SetDefaultDouble(1);
  }
}

void CProp::InitWithResourceName(const PropertyDef& definition) {
  Init(definition, DvTcLoadString(definition.name));
}

void CProp::SetNameAndDescription(CString name, CString description) {
  name_ = std::move(name);
  description_ = std::move(description);
}

CString CProp::GetUnspecifiedText() { return DvTcLoadString(IDS_UNSPECIFIED); }

void CProp::SetUnspecified(bool on) {
  // Compared before the flag is set; afterwards there would be no difference left to see.
  if (on != IsUnspecified()) SetModified(true);
  SetFlag(PROPF_UNSPECIFIED, on);
}

bool CProp::IsInteger() const {
  return type_ == PROPTYPE_SHORT || type_ == PROPTYPE_INT || type_ == PROPTYPE_LONG;
}

std::optional<double> CProp::GetDouble() const {
  return type_ == PROPTYPE_DOUBLE ? std::optional(value_.real) : std::nullopt;
}

std::optional<int32_t> CProp::GetLong() const {
  return type_ == PROPTYPE_LONG ? std::optional(value_.integer) : std::nullopt;
}

// Also answers for a long, but not for a short.
std::optional<int32_t> CProp::GetInt() const {
  return type_ == PROPTYPE_INT ? value_.integer : GetLong();
}

std::optional<int16_t> CProp::GetShort() const {
  return type_ == PROPTYPE_SHORT ? std::optional<int16_t>(value_.integer) : std::nullopt;
}

// Nothing when no type is set; an empty text when a number matches no predefined entry.
std::optional<CString> CProp::GetValueString() const {
  if (type_ == PROPTYPE_NONE) return std::nullopt;
  if (type_ == PROPTYPE_STRING) return value_.text;
  for (const PREDEFINED_STRING& entry : predefined_) {
    if (IsInteger() ? entry.integer == value_.integer : entry.real == value_.real)
      return entry.name;
  }
  return CString();
}

CComVariant CProp::GetVariant() const {
  // GetEvalVariant gives int and long the same 32-bit code, so an int is returned directly to keep
  // its VT_INT.
  if (type_ == PROPTYPE_INT) return {value_.integer, VT_INT};
  return DvTcResbufToVariant(GetEvalVariant());
}

DvDbEvalVariant CProp::GetEvalVariant() const {
  if (type_ == PROPTYPE_STRING) return {kDxfText, value_.text};
  if (const auto real = GetDouble()) return {kDxfReal, *real};
  if (const auto integer = GetShort()) return {kDxfInt16, *integer};
  if (const auto integer = GetInt()) return {kDxfInt32, *integer};
  return {};
}

double CProp::Number() const { return IsInteger() ? value_.integer : GetDouble().value_or(0); }

int32_t CProp::Integer() const { return ToInt32(Number()).value_or(0); }

// Callers work out "changed" against the old value before it is replaced here. A new type alone
// drops pathAsRead_ without counting as a change. Clearing the unspecified mark does count, so
// storing an equal value in an unspecified property still marks it modified.
void CProp::Store(DVTCTOOLS_PROPTYPE type, Value value, bool changed) {
  if (changed) SetModified(true);
  if (changed || type != type_) pathAsRead_.reset();
  value_ = std::move(value);
  type_ = type;
  SetUnspecified(false);
}

// Refuses NaN and the infinities, and for a positive property whatever lies below kTolerance, zero
// included.
bool CProp::Keeps(double number) const {
  return std::isfinite(number) && (!IsFlagSet(PROPF_POSITIVE) || number >= kTolerance);
}

bool CProp::SetDouble(double value) {
  if (!Keeps(value)) return false;
  Store(PROPTYPE_DOUBLE, {.real = value}, value != value_.real);
  return true;
}

bool CProp::SetInteger(DVTCTOOLS_PROPTYPE type, int32_t value) {
  if (!Keeps(value)) return false;
  Store(type, {.integer = value}, value != value_.integer);
  return true;
}

// A property without a type becomes a string. A numeric one accepts only the name of a predefined
// entry, whose number then has to pass the same check as one set directly.
bool CProp::SetValueString(const CString& text) {
  if (type_ == PROPTYPE_STRING || type_ == PROPTYPE_NONE) {
    Store(PROPTYPE_STRING, {.text = text}, text != value_.text);
    return true;
  }
  const PREDEFINED_STRING* entry = FindPredefinedByName(text);
  if (!entry) return false;
  return IsInteger() ? SetInteger(type_, entry->integer) : SetDouble(entry->real);
}

bool CProp::SetVariant(const VARIANT& value) {
  switch (value.vt) {
    case VT_UI1:
      return SetInt(value.bVal);
    case VT_BOOL:
      // VARIANT_TRUE is -1, so the comparison is what makes a true value arrive as 1.
      return SetInt(value.boolVal != VARIANT_FALSE);
    case VT_I2:
      return SetShort(value.iVal);
    case VT_I4:
      return SetLong(value.lVal);
    case VT_INT:
      return SetInt(value.lVal);
    case VT_R4:
      return SetDouble(value.fltVal);
    case VT_R8:
      return SetDouble(value.dblVal);
    case VT_BSTR:
      return SetValueText(BstrView(value.bstrVal));
    default:
      return false;
  }
}

// A value that SetVariant refuses is dropped without notice to the caller.
void CProp::SetEvalVariant(const DvDbEvalVariant& value) { SetVariant(DvTcResbufToVariant(value)); }

void CProp::SetDefaultDouble(double value) {
  default_.real = value;
  // Zero counts as not yet set, so a value that was deliberately set to 0 is replaced as well.
  if (value_.real == 0) value_.real = value;
}

void CProp::SetDefaultInt(int32_t value) {
  default_.integer = value;
  if (value_.integer == 0) value_.integer = value;
}

void CProp::SetDefaultString(const CString& text) {
  default_.text = text;
  if (value_.text.IsEmpty()) value_.text = text;
}

// Assigns without Store, so the assignment itself does not mark the property modified; pathAsRead_
// must therefore be dropped here, as it belonged to the replaced value.
void CProp::ResetToDefault() {
  value_ = default_;
  pathAsRead_.reset();
  ClearCreateInfo();
}
