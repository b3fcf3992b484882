// The COM object in which a colour passes between a tool and the property palette.
#pragma once

#include <cstdint>
#include <optional>

#include "host/db/color.h"
#include "platform/com/dispatch.h"

inline constexpr CLSID CLSID_DravColor = "{C8C18F89-794D-466B-8B97-95634D9890EF}"_guid;

struct IDravColor : IDispatch {
  static constexpr IID kIid = "{4FF92E0B-CF4E-4ABB-8C0D-8C996417418A}"_guid;
  static const ITypeInfo kTypeInfo;

  // The packed value of DvCmColor.
  virtual HRESULT put_EntityColor(int32_t color) = 0;
  virtual HRESULT get_EntityColor(int32_t* color) = 0;
  virtual HRESULT get_ColorName(BSTR* name) = 0;
  virtual HRESULT get_BookName(BSTR* name) = 0;
  virtual HRESULT SetNames(BSTR colorName, BSTR bookName) = 0;
};

// Tells the colour editor what it may offer in place of this colour.
struct IDravColorChoices : IUnknown {
  static constexpr IID kIid = "{BD1C37B2-9020-43AD-99D4-25916A4BFB0C}"_guid;

  // Whether ByLayer and ByBlock are left out.
  virtual HRESULT get_ExplicitOnly(BOOL* explicitOnly) = 0;
  virtual HRESULT put_ExplicitOnly(BOOL explicitOnly) = 0;
};

// Null when the class cannot be created.
CComPtr<IDravColor> ToComColor(const DvCmColor& color);
// Nothing for null, and for an object that is no colour.
std::optional<DvCmColor> FromComColor(IUnknown* object);
