/*
 * Wraps a DvCmColor in a COM object and reads one back. ToComColor creates the object through the
 * class registration made here and fills it through IDravColor; FromComColor reads through the
 * same interface, so it does not depend on CDravColor being behind it. The packed value crosses as
 * a signed number with its bits unchanged.
 */
#include "host/db/com_color.h"

#include "platform/com/activation.h"
#include "platform/com/com_object.h"

namespace {

enum : DISPID { DISPID_ENTITY_COLOR = 1, DISPID_COLOR_NAME, DISPID_BOOK_NAME, DISPID_SET_NAMES };

// These are the members of IDravColor alone. ExplicitOnly belongs to IDravColorChoices and is not
// in the table, so a caller needs that interface to reach it.
constexpr DispatchMember kMembers[] = {
    Property<&IDravColor::get_EntityColor, &IDravColor::put_EntityColor>(L"EntityColor",
                                                                         DISPID_ENTITY_COLOR),
    Method<&IDravColor::get_ColorName>(L"ColorName", DISPID_COLOR_NAME),
    Method<&IDravColor::get_BookName>(L"BookName", DISPID_BOOK_NAME),
    Method<&IDravColor::SetNames>(L"SetNames", DISPID_SET_NAMES),
};

class CDravColor : public CComObjectRoot,
                   public IDispatchImpl<IDravColor>,
                   public IDravColorChoices {
 public:
  HRESULT put_EntityColor(int32_t color) override {
    // Every method of DvCmColor sets the top bit, so such colours arrive as negative numbers; the
    // conversion to unsigned restores the same bits.
    color_.setColor(color);
    return S_OK;
  }
  HRESULT get_EntityColor(int32_t* color) override { return Answer(color, color_.color()); }
  HRESULT get_ColorName(BSTR* name) override { return AnswerText(name, color_.colorName()); }
  HRESULT get_BookName(BSTR* name) override { return AnswerText(name, color_.bookName()); }
  HRESULT SetNames(BSTR colorName, BSTR bookName) override {
    color_.setNames(colorName, bookName);
    return S_OK;
  }

  HRESULT get_ExplicitOnly(BOOL* explicitOnly) override {
    return Answer(explicitOnly, explicitOnly_);
  }
  HRESULT put_ExplicitOnly(BOOL explicitOnly) override {
    explicitOnly_ = explicitOnly;
    return S_OK;
  }

 protected:
  // An interface added to the class has to be added here as well for a query to find it.
  void* FindInterface(const IID& iid) {
    return FindAmong<IDispatch, IDravColor, IDravColorChoices>(this, iid);
  }

 private:
  DvCmColor color_;
  bool explicitOnly_ = false;
};

// The class is served for as long as the host's library is loaded.
[[maybe_unused]] const bool kRegistered = [] {
  CoRegisterClass(CLSID_DravColor, {L"Drav.Color", CComObject<CDravColor>::CreateInstance});
  return true;
}();

}  // namespace

const ITypeInfo IDravColor::kTypeInfo = {L"IDravColor", nullptr, kMembers};

CComPtr<IDravColor> ToComColor(const DvCmColor& color) {
  auto object = CoCreateInstance<IDravColor>(CLSID_DravColor);
  if (!object) return nullptr;
  // ExplicitOnly is not set here and keeps its initial false; a caller that wants it set does so
  // on the returned object.
  object->put_EntityColor(static_cast<int32_t>(color.color()));
  object->SetNames(CComBSTR(color.colorName()), CComBSTR(color.bookName()));
  return object;
}

std::optional<DvCmColor> FromComColor(IUnknown* object) {
  const auto source = ComCast<IDravColor>(object);
  if (!source) return std::nullopt;
  int32_t packed = 0;
  // These own the strings that the getters hand out, and free them on return.
  CComBSTR colorName, bookName;
  source->get_EntityColor(&packed);
  source->get_ColorName(colorName.Out());
  source->get_BookName(bookName.Out());

  DvCmColor color;
  color.setColor(packed);
  color.setNames(colorName.Text(), bookName.Text());
  return color;
}
