// The values that cross COM interfaces (BSTR, VARIANT, SAFEARRAY) and their owning wrappers.
// As everywhere in COM, the caller owns what it passes in and what it gets out.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/com/unknown.h"
#include "platform/text/bytes.h"
#include "platform/text/cstring.h"

// A null BSTR is the empty text.
using BSTR = wchar_t*;

[[nodiscard]] BSTR SysAllocString(std::wstring_view text);
void SysFreeString(BSTR text);

inline std::wstring_view BstrView(const wchar_t* text) { return text ? text : L""; }

// Stores a new BSTR in an out argument.
HRESULT AnswerText(BSTR* out, std::wstring_view text);

class CComBSTR {
 public:
  CComBSTR() = default;
  explicit CComBSTR(std::wstring_view text) : text_(SysAllocString(text)) {}
  CComBSTR(const CComBSTR&) = delete;
  CComBSTR& operator=(const CComBSTR&) = delete;
  ~CComBSTR() { SysFreeString(text_); }

  operator BSTR() const { return text_; }
  CString Text() const { return text_; }

  BSTR* Out() {
    SysFreeString(std::exchange(text_, nullptr));
    return &text_;
  }

 private:
  BSTR text_ = nullptr;
};

using VARIANT_BOOL = int16_t;
inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

constexpr VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

using VARTYPE = uint16_t;
enum : VARTYPE {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_UI1 = 17,
  VT_INT = 22,
  VT_PTR = 26,
  VT_USERDEFINED = 29,
  VT_ARRAY = 0x2000,
};

struct IDispatch;
struct SAFEARRAY;

struct VARIANT {
  VARTYPE vt = VT_EMPTY;
  union {
    void* byref = nullptr;
    uint8_t bVal;
    int16_t iVal;
    int32_t lVal;  // VT_I4 and VT_INT
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    SAFEARRAY* parray;
  };
};

class CComVariant : public VARIANT {
 public:
  CComVariant() = default;
  CComVariant(const VARIANT& other);
  CComVariant(const CComVariant& other) : CComVariant(static_cast<const VARIANT&>(other)) {}
  CComVariant(CComVariant&& other) noexcept : VARIANT(other.Detach()) {}
  ~CComVariant();

  CComVariant(std::same_as<bool> auto value) : VARIANT{VT_BOOL} { boolVal = ToVariantBool(value); }
  CComVariant(int16_t value) : VARIANT{VT_I2} { iVal = value; }
  CComVariant(int32_t value, VARTYPE type = VT_I4) : VARIANT{type} { lVal = value; }
  CComVariant(double value) : VARIANT{VT_R8} { dblVal = value; }
  CComVariant(std::wstring_view text) : VARIANT{VT_BSTR} { bstrVal = SysAllocString(text); }
  CComVariant(const CString& text) : CComVariant(text.View()) {}
  CComVariant(const wchar_t* text) : CComVariant(BstrView(text)) {}
  CComVariant(IUnknown* object);
  CComVariant(IDispatch* object);

  // A one-dimensional array. The elements of a VT_VARIANT array may be of any type.
  static CComVariant Array(VARTYPE elementType, std::vector<CComVariant> elements);
  static CComVariant ByteArray(ByteView bytes);
  static CComVariant Pointer(void* pointer);

  CComVariant& operator=(CComVariant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
  }

  VARIANT* Out() { return &(*this = CComVariant()); }
  // Gives what the variant holds away.
  [[nodiscard]] VARIANT Detach() { return std::exchange<VARIANT>(*this, {}); }
};

struct SAFEARRAY {
  std::vector<CComVariant> elements;
};

// Stores the value in an out argument.
HRESULT AnswerVariant(VARIANT* out, CComVariant value);

// What a variant holds: nothing, or null, when it is of another type.
std::optional<CString> TextOf(const VARIANT& value);
IUnknown* ObjectOf(const VARIANT& value);
std::span<const CComVariant> ElementsOf(const VARIANT& value);
Bytes BytesOf(const VARIANT& value);

// Converts between the number types, booleans and text; nothing when the value does not fit.
std::optional<CComVariant> VariantChangeType(const VARIANT& value, VARTYPE type);

// Of the same type and the same value. Objects are equal when they are the same object.
bool VariantEquals(const VARIANT& a, const VARIANT& b);
