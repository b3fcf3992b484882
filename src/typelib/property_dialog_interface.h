// The class that the property palette creates to show a property's dialog.
#pragma once

#include "platform/com/unknown.h"

inline constexpr CLSID CLSID_CoPropertyDialog = "{B5886632-C3BC-4DE8-87FE-5CB5344F08AA}"_guid;

struct IPropertyDialog : IUnknown {
  static constexpr IID kIid = "{5C1E7A40-2D93-4F68-A1B5-08E6D3C9F472}"_guid;
};
