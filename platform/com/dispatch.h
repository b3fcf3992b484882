// IDispatch, driven by one table of member pointers for each dual interface. The tables are the
// type library: they give the name, the id and the type of every member.
//
//   struct ICounter : IDispatch {
//     static const ITypeInfo kTypeInfo;
//     virtual HRESULT get_Count(int32_t* count) = 0;
//     virtual HRESULT put_Count(int32_t count) = 0;
//   };
//   constexpr DispatchMember kMembers[] = {
//       Property<&ICounter::get_Count, &ICounter::put_Count>(L"Count", DISPID_COUNT)};
//   const ITypeInfo ICounter::kTypeInfo = {L"ICounter", nullptr, kMembers};
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "platform/com/variant.h"

using DISPID = int32_t;

inline constexpr auto DISP_E_MEMBERNOTFOUND = HRESULT(0x80020003);
inline constexpr auto DISP_E_TYPEMISMATCH = HRESULT(0x80020005);
inline constexpr auto DISP_E_UNKNOWNNAME = HRESULT(0x80020006);
inline constexpr auto DISP_E_BADPARAMCOUNT = HRESULT(0x8002000E);

enum DispatchKind { DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4 };

using DispatchArguments = std::span<const CComVariant>;

struct DispatchMember {
  using Invoker = HRESULT (*)(IDispatch* object, DispatchArguments arguments, VARIANT* result);

  std::wstring_view name;
  DISPID id = 0;
  VARTYPE type = VT_EMPTY;  // of a property
  Invoker get = nullptr;
  Invoker put = nullptr;
  Invoker call = nullptr;
};

struct ITypeInfo {
  std::wstring_view name;
  const ITypeInfo* base = nullptr;
  std::span<const DispatchMember> members;

  // Those of the base interfaces first.
  std::vector<const DispatchMember*> AllMembers() const;
  // Names ignore letter case.
  const DispatchMember* Find(std::wstring_view memberName) const;
  const DispatchMember* Find(DISPID id) const;

  HRESULT Invoke(IDispatch* object, DISPID id, DispatchKind kind, DispatchArguments arguments,
                 VARIANT* result) const;
};

struct IDispatch : IUnknown {
  static constexpr IID kIid = "{00020400-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT GetTypeInfoCount(uint32_t* count) = 0;
  virtual HRESULT GetTypeInfo(const ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(std::wstring_view name, DISPID* id) = 0;
  // The arguments stand in their declared order and are converted to their declared types.
  virtual HRESULT Invoke(DISPID id, DispatchKind kind, DispatchArguments arguments,
                         VARIANT* result) = 0;
};

template <class Dual>
class IDispatchImpl : public Dual {
 public:
  HRESULT GetTypeInfoCount(uint32_t* count) final { return Answer(count, 1); }
  HRESULT GetTypeInfo(const ITypeInfo** info) final { return Answer(info, &Dual::kTypeInfo); }
  HRESULT GetIDsOfNames(std::wstring_view name, DISPID* id) final {
    const DispatchMember* member = Dual::kTypeInfo.Find(name);
    return member ? Answer(id, member->id) : DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, DispatchKind kind, DispatchArguments arguments, VARIANT* result) final {
    return Dual::kTypeInfo.Invoke(this, id, kind, arguments, result);
  }
};

// Late binding for a caller that knows only names.
HRESULT InvokeByName(IUnknown* object, std::wstring_view name, DispatchKind kind,
                     std::initializer_list<CComVariant> arguments, VARIANT* result = nullptr);

namespace dispatch_detail {

// How a parameter type travels in a VARIANT.
template <class Type>
struct Automation;

template <class Type, VARTYPE kVarType, Type VARIANT::*kField>
struct StoredIn {
  static constexpr VARTYPE kType = kVarType;
  static Type* Field(VARIANT& value) { return &(value.*kField); }
};

// clang-format off
template <> struct Automation<int32_t> : StoredIn<int32_t, VT_I4, &VARIANT::lVal> {};
template <> struct Automation<double> : StoredIn<double, VT_R8, &VARIANT::dblVal> {};
template <> struct Automation<VARIANT_BOOL> : StoredIn<VARIANT_BOOL, VT_BOOL, &VARIANT::boolVal> {};
template <> struct Automation<BSTR> : StoredIn<BSTR, VT_BSTR, &VARIANT::bstrVal> {};
template <> struct Automation<IDispatch*> : StoredIn<IDispatch*, VT_DISPATCH, &VARIANT::pdispVal> {};
template <> struct Automation<void*> : StoredIn<void*, VT_PTR, &VARIANT::byref> {};
// clang-format on

template <>
struct Automation<VARIANT> {
  static constexpr VARTYPE kType = VT_VARIANT;
  static VARIANT* Field(VARIANT& value) { return &value; }
};

// A parameter of one of the types above goes in; a pointer to one is the result.
template <class Type>
concept Input = requires {
  Automation<Type>::kType;
};

template <class Type>
using ValueOf = Automation<std::conditional_t<Input<Type>, Type, std::remove_pointer_t<Type>>>;

// Fills a parameter's slot, from the next argument when it goes in.
template <class Type>
bool Prepare(CComVariant& slot, const CComVariant*& argument) {
  if constexpr (Input<Type>) {
    auto converted = VariantChangeType(*argument++, ValueOf<Type>::kType);
    if (converted) slot = std::move(*converted);
    return converted.has_value();
  } else {
    if (ValueOf<Type>::kType != VT_VARIANT) slot.vt = ValueOf<Type>::kType;
    return true;
  }
}

template <class Type>
Type Pass(CComVariant& slot) {
  if constexpr (Input<Type>) {
    return *ValueOf<Type>::Field(slot);
  } else {
    return ValueOf<Type>::Field(slot);
  }
}

template <auto kMember>
struct Binding;

template <class Interface, class... Parameters, HRESULT (Interface::*kMember)(Parameters...)>
struct Binding<kMember> {
  using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;

  static HRESULT Invoke(IDispatch* object, DispatchArguments arguments, VARIANT* result) {
    if (arguments.size() != (size_t{Input<Parameters>} + ...)) return DISP_E_BADPARAMCOUNT;
    return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
      std::array<CComVariant, sizeof...(Parameters)> slots;
      const CComVariant* argument = arguments.data();
      if (!(Prepare<Parameters>(slots[kIndex], argument) && ...)) return DISP_E_TYPEMISMATCH;
      const HRESULT outcome =
          (static_cast<Interface*>(object)->*kMember)(Pass<Parameters>(slots[kIndex])...);
      if (!Input<Last> && result && SUCCEEDED(outcome)) *result = slots.back().Detach();
      return outcome;
    }
    (std::index_sequence_for<Parameters...>());
  }
};

}  // namespace dispatch_detail

template <auto kGet, auto kPut>
constexpr DispatchMember Property(std::wstring_view name, DISPID id) {
  using namespace dispatch_detail;
  return {.name = name,
          .id = id,
          .type = ValueOf<typename Binding<kGet>::Last>::kType,
          .get = Binding<kGet>::Invoke,
          .put = Binding<kPut>::Invoke};
}

template <auto kMethod>
constexpr DispatchMember Method(std::wstring_view name, DISPID id) {
  return {.name = name, .id = id, .call = dispatch_detail::Binding<kMethod>::Invoke};
}
