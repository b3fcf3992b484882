// How a property browser asks an object for the choices and the dialog of a property.
#pragma once

#include <vector>

#include "platform/com/dispatch.h"

using CALPOLESTR = CStringArray;
using CADWORD = std::vector<DWORD>;

struct IPerPropertyBrowsing : IUnknown {
  static constexpr IID kIid = "{376BD3AA-3845-101B-84ED-08002B2EC713}"_guid;

  virtual HRESULT GetDisplayString(DISPID id, BSTR* text) = 0;
  virtual HRESULT MapPropertyToPage(DISPID id, CLSID* page) = 0;
  // Each name comes with the cookie for which GetPredefinedValue gives its value.
  virtual HRESULT GetPredefinedStrings(DISPID id, CALPOLESTR* names, CADWORD* cookies) = 0;
  virtual HRESULT GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) = 0;
};
