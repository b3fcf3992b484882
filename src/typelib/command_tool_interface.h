// The automation interface of the command tool.
#pragma once

#include "src/typelib/style_tool_interfaces.h"

enum : DISPID {
  DISPID_COMMAND_USE_FLYOUT = 0x1200,
  DISPID_COMMAND_FLYOUT_OPTIONS = 0x1201,
  DISPID_COMMAND_MACRO = 0x1202,
};

struct IDravCommandTool : IDravExtPropTool {
  static constexpr IID kIid = "{5C197697-5D89-4E44-913E-B19DCBE0EE2C}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_UseFlyout(VARIANT_BOOL* use) = 0;
  virtual HRESULT put_UseFlyout(VARIANT_BOOL use) = 0;
  // A fixed invitation. The options are only changed through their dialog.
  virtual HRESULT get_FlyoutOptions(BSTR* text) = 0;
  virtual HRESULT put_FlyoutOptions(BSTR text) = 0;
  // Empty, and not to be changed, while the flyout is on.
  virtual HRESULT get_CommandMacro(BSTR* macro) = 0;
  virtual HRESULT put_CommandMacro(BSTR macro) = 0;
};
