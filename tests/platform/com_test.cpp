/*
 * Calls a small counter object by member name, then builds it into another object by aggregation.
 * kMembers ties each name to the interface's C++ methods, ICounter::kTypeInfo carries that table,
 * and CCounter takes its dispatching from IDispatchImpl, so InvokeByName ends in the overrides
 * with converted arguments. The count stored by one call decides what Repeat answers in the next.
 */
#include <gtest/gtest.h>

#include "platform/com/com_object.h"
#include "platform/com/dispatch.h"
#include "tests/support/printers.h"

namespace {

struct ICounter : IDispatch {
  static constexpr IID kIid = "{11111111-2222-3333-4444-555555555555}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_Count(int32_t* count) = 0;
  virtual HRESULT put_Count(int32_t count) = 0;
  virtual HRESULT Repeat(BSTR text, BSTR* repeated) = 0;
};

constexpr DispatchMember kMembers[] = {
    Property<&ICounter::get_Count, &ICounter::put_Count>(L"Count", 1),
    Method<&ICounter::Repeat>(L"Repeat", 2),
};
const ITypeInfo ICounter::kTypeInfo = {L"ICounter", nullptr, kMembers};

class CCounter : public CComObjectRoot, public IDispatchImpl<ICounter> {
 public:
  HRESULT get_Count(int32_t* count) override { return Answer(count, count_); }
  HRESULT put_Count(int32_t count) override { return Answer(&count_, count); }
  HRESULT Repeat(BSTR text, BSTR* repeated) override {
    CString result;
    for (int i = 0; i < count_; ++i) result += text;
    return AnswerText(repeated, result);
  }

 protected:
  void* FindInterface(const IID& iid) { return FindAmong<ICounter, IDispatch>(this, iid); }

 private:
  int32_t count_ = 0;
};

TEST(Com, DispatchConvertsArgumentsAndReturnsResults) {
  const auto counter = CComObject<CCounter>::Create();
  // The name comes in another case and the value as text, yet 3 must be stored: Repeat then turns
  // the number 7 into text and answers it three times, "777".
  EXPECT_EQ(InvokeByName(counter, L"count", DISPATCH_PROPERTYPUT, {L"3"}), S_OK);
  CComVariant result;
  EXPECT_EQ(InvokeByName(counter, L"Repeat", DISPATCH_METHOD, {7}, result.Out()), S_OK);
  EXPECT_EQ(TextOf(result), L"777");

  // 2.5 is refused rather than rounded, so a count never changes silently on its way in.
  EXPECT_EQ(InvokeByName(counter, L"Count", DISPATCH_PROPERTYPUT, {2.5}), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(InvokeByName(counter, L"Count", DISPATCH_PROPERTYPUT, {}), DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(InvokeByName(counter, L"Count", DISPATCH_METHOD, {}), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(InvokeByName(counter, L"Size", DISPATCH_PROPERTYGET, {}), DISP_E_UNKNOWNNAME);
}

TEST(Com, AggregatedObjectTakesTheIdentityOfItsOuterObject) {
  const int before = LiveComObjectCount();
  {
    const auto outer = ComCast<IUnknown>(CComObject<CCounter>::Create());
    CComPtr<IUnknown> inner;
    // COM lets an aggregated object be created only through IUnknown, since the outer object needs
    // the inner one's own IUnknown to control its life.
    EXPECT_EQ(CComObject<CCounter>::CreateInstance(outer, ICounter::kIid, inner.OutVoid()),
              CLASS_E_NOAGGREGATION);
    ASSERT_EQ(CComObject<CCounter>::CreateInstance(outer, IUnknown::kIid, inner.OutVoid()), S_OK);
    EXPECT_EQ(ComCast<IUnknown>(ComCast<ICounter>(inner)).Get(), outer.Get());
    // One outer and one inner object; the refused creation left none behind.
    EXPECT_EQ(LiveComObjectCount(), before + 2);
  }
  EXPECT_EQ(LiveComObjectCount(), before);
}

}  // namespace
