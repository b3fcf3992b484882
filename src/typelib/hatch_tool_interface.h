// The automation interface of the hatch and gradient tool. Angles are radians.
#pragma once

#include "src/typelib/style_tool_interfaces.h"

enum : DISPID {
  DISPID_HATCH_OBJECT_TYPE = 0x1000,
  DISPID_HATCH_PATTERN_TYPE = 0x1001,
  DISPID_HATCH_PATTERN_NAME = 0x1002,
  // The angle of a pattern. A gradient has an id of its own for its angle, 0x1011, so the two are
  // separate properties.
  DISPID_HATCH_ANGLE = 0x1003,
  DISPID_HATCH_SCALE = 0x1004,
  DISPID_HATCH_AUXILIARY_SCALE = 0x1005,
  DISPID_HATCH_SPACING = 0x1006,
  DISPID_HATCH_PEN_WIDTH = 0x1007,
  DISPID_HATCH_DOUBLE = 0x1008,
  DISPID_GRADIENT_COLOR1 = 0x1009,
  // The numbers go from 0x1009 to 0x1010, which leaves 0x100A to 0x100F unused. Counting on from
  // the line above would give the wrong id.
  DISPID_GRADIENT_COLOR2 = 0x1010,
  DISPID_GRADIENT_ANGLE = 0x1011,
  DISPID_GRADIENT_CENTERED = 0x1012,
  DISPID_GRADIENT_NAME = 0x1013,
  // These two have no accessors.
  DISPID_HATCH_SOURCE_FILE = 0x1100,
  DISPID_HATCH_BLOCK_EXTENT = 0x1101,
};

// Pattern and gradient accessors stand side by side in the same interface, and HatchObjectType
// tells which kind the tool is.
struct IDravHatchTool : IDravGenPropTool {
  static constexpr IID kIid = "{17800737-809E-4108-BEC4-64CFCDF90DC8}"_guid;
  static const ITypeInfo kTypeInfo;

  // 0 for a pattern, 1 for a gradient.
  virtual HRESULT get_HatchObjectType(int32_t* type) = 0;
  virtual HRESULT put_HatchObjectType(int32_t type) = 0;
  // By the name that the palette shows.
  virtual HRESULT get_PatternType(BSTR* type) = 0;
  // Takes the same kind of text as the getter gives, not a number.
  virtual HRESULT put_PatternType(BSTR type) = 0;
  virtual HRESULT get_PatternName(BSTR* name) = 0;
  virtual HRESULT put_PatternName(BSTR name) = 0;
  virtual HRESULT get_Angle(double* angle) = 0;
  virtual HRESULT put_Angle(double angle) = 0;
  virtual HRESULT get_Scale(double* scale) = 0;
  virtual HRESULT put_Scale(double scale) = 0;
  // Text, while Scale is a double, so the two cannot be exchanged.
  virtual HRESULT get_AuxiliaryScale(BSTR* source) = 0;
  virtual HRESULT put_AuxiliaryScale(BSTR source) = 0;
  virtual HRESULT get_Spacing(double* spacing) = 0;
  virtual HRESULT put_Spacing(double spacing) = 0;
  // In hundredths of a millimetre.
  virtual HRESULT get_ISOPenWidth(int32_t* width) = 0;
  // A width of 0.25 mm is therefore passed as 25.
  virtual HRESULT put_ISOPenWidth(int32_t width) = 0;
  virtual HRESULT get_Double(VARIANT_BOOL* crossed) = 0;
  virtual HRESULT put_Double(VARIANT_BOOL crossed) = 0;
  // The host's colour objects.
  virtual HRESULT get_GradientColor1(IDispatch** color) = 0;
  // These accessors pass a bare IDispatch pointer, where the inherited Color passes a VARIANT. By
  // the COM rules, an implementation that keeps the pointer takes a reference of its own, and one
  // that a getter hands out is released by the caller.
  virtual HRESULT put_GradientColor1(IDispatch* color) = 0;
  virtual HRESULT get_GradientColor2(IDispatch** color) = 0;
  virtual HRESULT put_GradientColor2(IDispatch* color) = 0;
  virtual HRESULT get_GradientAngle(double* angle) = 0;
  virtual HRESULT put_GradientAngle(double angle) = 0;
  virtual HRESULT get_GradientCentered(VARIANT_BOOL* centered) = 0;
  // VARIANT_TRUE is -1, so a plain C++ true, which converts to 1, is not the same value.
  virtual HRESULT put_GradientCentered(VARIANT_BOOL centered) = 0;
  virtual HRESULT get_GradientName(BSTR* name) = 0;
  virtual HRESULT put_GradientName(BSTR name) = 0;
};
