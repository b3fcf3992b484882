// What the property palette asks of the object that an edited object names, through
// MapPropertyToPage, as the editor behind a property's dialog button.
#pragma once

#include "platform/com/variant.h"

struct IOPMPropertyDialog2 : IUnknown {
  static constexpr IID kIid = "{9F82F13D-69BD-4B1C-8E57-3C0A64D1B7E2}"_guid;

  // `value` is the text that the palette shows for the property. The dialog itself writes its
  // result to the array of edited objects.
  virtual HRESULT ShowPendingDialog(BSTR* value, VARIANT objects) = 0;
};
