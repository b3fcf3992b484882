// The root of COM: result codes, IUnknown, and the pointer that owns one reference.
// Every interface names its own id in a member `kIid`.
#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "platform/com/guid.h"

using HRESULT = int32_t;
using BOOL = int32_t;
using ULONG = uint32_t;
using DWORD = uint32_t;
using LCID = uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr auto E_NOTIMPL = HRESULT(0x80004001);
inline constexpr auto E_NOINTERFACE = HRESULT(0x80004002);
inline constexpr auto E_POINTER = HRESULT(0x80004003);
inline constexpr auto E_FAIL = HRESULT(0x80004005);
inline constexpr auto CO_E_NOT_SUPPORTED = HRESULT(0x80004021);
inline constexpr auto E_UNEXPECTED = HRESULT(0x8000FFFF);
inline constexpr auto E_INVALIDARG = HRESULT(0x80070057);
inline constexpr auto CLASS_E_NOAGGREGATION = HRESULT(0x80040110);
inline constexpr auto CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111);
inline constexpr auto REGDB_E_CLASSNOTREG = HRESULT(0x80040154);

// A failure that carries a system error code, which HRESULT_CODE gives back.
inline constexpr HRESULT FACILITY_WIN32 = 7;
constexpr HRESULT HRESULT_FROM_WIN32(uint32_t error) {
  return error == 0 ? S_OK : HRESULT((error & 0xFFFF) | (FACILITY_WIN32 << 16) | 0x80000000);
}
constexpr HRESULT HRESULT_FACILITY(HRESULT result) { return (result >> 16) & 0x1FFF; }
constexpr uint32_t HRESULT_CODE(HRESULT result) { return result & 0xFFFF; }

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }
constexpr HRESULT OkOr(HRESULT failure, bool succeeded) { return succeeded ? S_OK : failure; }

struct IUnknown {
  static constexpr IID kIid = "{00000000-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

template <class Interface>
class CComPtr {
 public:
  CComPtr() = default;
  CComPtr(Interface* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  CComPtr(const CComPtr& other) : CComPtr(other.object_) {}
  CComPtr(CComPtr&& other) noexcept : object_(other.Detach()) {}
  template <std::derived_from<Interface> Derived>
  CComPtr(const CComPtr<Derived>& other) : CComPtr(other.Get()) {}
  ~CComPtr() {
    if (object_) object_->Release();
  }

  CComPtr& operator=(CComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  operator Interface*() const { return object_; }
  Interface* operator->() const { return object_; }
  Interface* Get() const { return object_; }

  // Where a callee stores the reference that it hands out.
  Interface** Out() {
    *this = nullptr;
    return &object_;
  }
  void** OutVoid() { return reinterpret_cast<void**>(Out()); }

  // Gives the reference away.
  [[nodiscard]] Interface* Detach() { return std::exchange(object_, nullptr); }

 private:
  Interface* object_ = nullptr;
};

// The object's interface of that type; null for an object that lacks it, and for no object.
template <class Interface>
CComPtr<Interface> ComCast(IUnknown* object) {
  CComPtr<Interface> found;
  if (object) object->QueryInterface(Interface::kIid, found.OutVoid());
  return found;
}

// Hands a reference to the object's interface out through an out argument.
template <class Interface>
HRESULT QueryInto(IUnknown* object, Interface** out) {
  if (!out) return E_POINTER;
  *out = ComCast<Interface>(object).Detach();
  return OkOr(E_NOINTERFACE, *out);
}

// Stores a plain value in an out argument.
template <class Value, class Source>
HRESULT Answer(Value* out, Source&& value) {
  if (!out) return E_POINTER;
  *out = std::forward<Source>(value);
  return S_OK;
}
