// The interface of CoPropertyDialog in the type library. The host works through one of its own.
#pragma once

#include "platform/com/unknown.h"

struct IPropertyDialog : IUnknown {
  static constexpr IID kIid = "{5C1E7A40-2D93-4F68-A1B5-08E6D3C9F472}"_guid;
};
