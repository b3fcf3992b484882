#include "platform/com/variant.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/com/dispatch.h"
#include "platform/text/numbers.h"

namespace {

bool IsArray(const VARIANT& value) { return (value.vt & VT_ARRAY) && value.parray; }

std::optional<double> NumberOf(const VARIANT& value) {
  switch (value.vt) {
    case VT_UI1:
      return value.bVal;
    case VT_I2:
      return value.iVal;
    case VT_BOOL:
      return value.boolVal;
    case VT_I4:
    case VT_INT:
      return value.lVal;
    case VT_R4:
      return value.fltVal;
    case VT_R8:
    case VT_DATE:
      return value.dblVal;
    case VT_BSTR:
      return ParseDouble(BstrView(value.bstrVal));
    default:
      return std::nullopt;
  }
}

}  // namespace

BSTR SysAllocString(std::wstring_view text) {
  const BSTR copy = new wchar_t[text.size() + 1];
  *std::ranges::copy(text, copy).out = L'\0';
  return copy;
}

void SysFreeString(BSTR text) { delete[] text; }

HRESULT AnswerText(BSTR* out, std::wstring_view text) {
  return out ? Answer(out, SysAllocString(text)) : E_POINTER;
}

CComVariant::CComVariant(const VARIANT& other) : VARIANT(other) {
  if (vt == VT_BSTR) bstrVal = SysAllocString(BstrView(other.bstrVal));
  if (IsArray(other)) parray = new SAFEARRAY(*other.parray);
  if (IUnknown* object = ObjectOf(other)) object->AddRef();
}

CComVariant::CComVariant(IUnknown* object) : VARIANT{VT_UNKNOWN} {
  punkVal = CComPtr(object).Detach();
}

CComVariant::CComVariant(IDispatch* object) : VARIANT{VT_DISPATCH} {
  pdispVal = CComPtr(object).Detach();
}

CComVariant::~CComVariant() {
  if (vt == VT_BSTR) SysFreeString(bstrVal);
  if (IsArray(*this)) delete parray;
  if (IUnknown* object = ObjectOf(*this)) object->Release();
}

CComVariant CComVariant::Array(VARTYPE elementType, std::vector<CComVariant> elements) {
  CComVariant array;
  array.parray = new SAFEARRAY{std::move(elements)};
  array.vt = VT_ARRAY | elementType;
  return array;
}

CComVariant CComVariant::ByteArray(ByteView bytes) {
  std::vector<CComVariant> elements(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    elements[i].vt = VT_UI1;
    elements[i].bVal = bytes[i];
  }
  return Array(VT_UI1, std::move(elements));
}

CComVariant CComVariant::Pointer(void* pointer) { return VARIANT{VT_PTR, {pointer}}; }

HRESULT AnswerVariant(VARIANT* out, CComVariant value) {
  return out ? Answer(out, value.Detach()) : E_POINTER;
}

std::optional<CString> TextOf(const VARIANT& value) {
  return value.vt == VT_BSTR ? std::optional<CString>(value.bstrVal) : std::nullopt;
}

IUnknown* ObjectOf(const VARIANT& value) {
  if (value.vt == VT_DISPATCH) return value.pdispVal;
  return value.vt == VT_UNKNOWN ? value.punkVal : nullptr;
}

std::span<const CComVariant> ElementsOf(const VARIANT& value) {
  if (!IsArray(value)) return {};
  return value.parray->elements;
}

Bytes BytesOf(const VARIANT& value) {
  Bytes bytes;
  if (value.vt != (VT_ARRAY | VT_UI1)) return bytes;
  for (const VARIANT& element : ElementsOf(value)) bytes.push_back(element.bVal);
  return bytes;
}

std::optional<CComVariant> VariantChangeType(const VARIANT& value, VARTYPE type) {
  if (type == value.vt || type == VT_VARIANT) return CComVariant(value);
  const std::optional<double> number = NumberOf(value);
  if (!number) return std::nullopt;
  if (type == VT_R8) return CComVariant(*number);
  if (type == VT_BOOL) return CComVariant(*number != 0);
  if (type == VT_BSTR) return CComVariant(ToText(*number));
  const std::optional<int32_t> integer = ToInt32(*number);
  if (!integer || *integer != *number) return std::nullopt;
  if (type == VT_I4 || type == VT_INT) return CComVariant(*integer, type);
  if (type == VT_I2 && std::in_range<int16_t>(*integer)) return static_cast<int16_t>(*integer);
  return std::nullopt;
}

bool VariantEquals(const VARIANT& a, const VARIANT& b) {
  if (a.vt != b.vt) return false;
  if (a.vt == VT_BSTR) return BstrView(a.bstrVal) == BstrView(b.bstrVal);
  if (a.vt & VT_ARRAY) return std::ranges::equal(ElementsOf(a), ElementsOf(b), VariantEquals);
  return NumberOf(a) == NumberOf(b) && ObjectOf(a) == ObjectOf(b);
}
