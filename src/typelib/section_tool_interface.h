// The automation interface of the section plane tool.
#pragma once

#include "src/typelib/style_tool_interfaces.h"

enum : DISPID {
  DISPID_SECTION_TRANSPARENCY = 0x2000,
  DISPID_SECTION_COLOR = 0x2001,
  DISPID_SECTION_SETTINGS = 0x2002,
};

struct IDravSectionTool : IDravGenPropTool {
  static constexpr IID kIid = "{6DCFAF31-8B95-4988-A07D-A95517D35ABD}"_guid;
  static const ITypeInfo kTypeInfo;

  // From 1 to 100 per cent.
  virtual HRESULT get_IndicatorTransparency(int32_t* transparency) = 0;
  virtual HRESULT put_IndicatorTransparency(int32_t transparency) = 0;
  virtual HRESULT get_IndicatorColor(VARIANT* color) = 0;
  virtual HRESULT put_IndicatorColor(VARIANT color) = 0;
  // A place in the property palette. The settings are only changed through their dialog.
  virtual HRESULT get_SectionSettings(BSTR* text) = 0;
  virtual HRESULT put_SectionSettings(BSTR text) = 0;
};
