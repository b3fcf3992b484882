#include "platform/com/dispatch.h"

namespace {

template <class Predicate>
const DispatchMember* FindMember(const ITypeInfo* info, Predicate matches) {
  for (; info; info = info->base) {
    for (const DispatchMember& member : info->members) {
      if (matches(member)) return &member;
    }
  }
  return nullptr;
}

}  // namespace

std::vector<const DispatchMember*> ITypeInfo::AllMembers() const {
  std::vector<const DispatchMember*> all;
  if (base) all = base->AllMembers();
  for (const DispatchMember& member : members) all.push_back(&member);
  return all;
}

const DispatchMember* ITypeInfo::Find(std::wstring_view memberName) const {
  return FindMember(this,
                    [&](const auto& member) { return EqualsNoCase(member.name, memberName); });
}

const DispatchMember* ITypeInfo::Find(DISPID id) const {
  return FindMember(this, [&](const auto& member) { return member.id == id; });
}

HRESULT ITypeInfo::Invoke(IDispatch* object, DISPID id, DispatchKind kind,
                          DispatchArguments arguments, VARIANT* result) const {
  const DispatchMember* member = Find(id);
  if (!member) return DISP_E_MEMBERNOTFOUND;
  const DispatchMember::Invoker invoke = kind == DISPATCH_PROPERTYGET   ? member->get
                                         : kind == DISPATCH_PROPERTYPUT ? member->put
                                                                        : member->call;
  return invoke ? invoke(object, arguments, result) : DISP_E_MEMBERNOTFOUND;
}

HRESULT InvokeByName(IUnknown* object, std::wstring_view name, DispatchKind kind,
                     std::initializer_list<CComVariant> arguments, VARIANT* result) {
  const auto dispatch = ComCast<IDispatch>(object);
  if (!dispatch) return E_NOINTERFACE;
  DISPID id = 0;
  const HRESULT known = dispatch->GetIDsOfNames(name, &id);
  return FAILED(known) ? known : dispatch->Invoke(id, kind, arguments, result);
}
