// The automation interface of the raster image tool. The scale is the width of the image in drawing
// units, and the rotation is in radians.
#pragma once

#include "src/typelib/style_tool_interfaces.h"

enum : DISPID {
  DISPID_RASTER_NAME = 0x1400,
  DISPID_RASTER_SOURCE_FILE = 0x1401,
  DISPID_RASTER_SCALE = 0x1402,
  DISPID_RASTER_ROTATION = 0x1403,
};

struct IDravRasterTool : IDravGenPropTool {
  static constexpr IID kIid = "{AD8D0020-AFB6-415D-A62F-325366A62B7D}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_ImageName(BSTR* value) = 0;
  virtual HRESULT put_ImageName(BSTR value) = 0;
  virtual HRESULT get_SourceFile(BSTR* value) = 0;
  virtual HRESULT put_SourceFile(BSTR value) = 0;
  virtual HRESULT get_Scale(double* value) = 0;
  virtual HRESULT put_Scale(double value) = 0;
  virtual HRESULT get_Rotation(double* value) = 0;
  virtual HRESULT put_Rotation(double value) = 0;
};
