// The automation interfaces of the tools that carry styles: the general properties that any entity
// has, and the extended ones for texts, dimensions and tables.
#pragma once

#include "src/typelib/tool_interfaces.h"

enum : DISPID {
  DISPID_COLOR = 0x200,
  DISPID_LAYER = 0x201,
  DISPID_LINETYPE = 0x202,
  DISPID_LINETYPE_SCALE = 0x203,
  DISPID_PLOT_STYLE = 0x204,
  DISPID_LINEWEIGHT = 0x205,
  // The extended ids start a block of their own at 0x300, apart from the general ones at 0x200.
  DISPID_TEXT_STYLE = 0x300,
  DISPID_DIM_STYLE = 0x301,
  DISPID_TABLE_STYLE = 0x302,
};

// Other tool interfaces derive from this one, so their vtables begin with its methods. A virtual
// method added here would move the slots of all of them.
struct IDravGenPropTool : IDravPropTool {
  static constexpr IID kIid = "{CFC18566-1252-42A8-BB12-8829EA68DEA6}"_guid;
  // Hides the member of the same name in the base, as kIid does. An interface that left either out
  // would silently answer with its base's table or IID.
  static const ITypeInfo kTypeInfo;

  // The host's colour object.
  virtual HRESULT get_Color(VARIANT* color) = 0;
  // The VARIANT is passed by value, but by the COM rules its contents still belong to the caller.
  virtual HRESULT put_Color(VARIANT color) = 0;
  virtual HRESULT get_Layer(BSTR* name) = 0;
  virtual HRESULT put_Layer(BSTR name) = 0;
  virtual HRESULT get_Linetype(BSTR* name) = 0;
  virtual HRESULT put_Linetype(BSTR name) = 0;
  virtual HRESULT get_LinetypeScale(double* scale) = 0;
  virtual HRESULT put_LinetypeScale(double scale) = 0;
  virtual HRESULT get_PlotStyle(BSTR* name) = 0;
  virtual HRESULT put_PlotStyle(BSTR name) = 0;
  virtual HRESULT get_Lineweight(int32_t* weight) = 0;
  virtual HRESULT put_Lineweight(int32_t weight) = 0;
};

// The command and table tools derive from this interface, so they carry all three styles besides
// the general properties.
struct IDravExtPropTool : IDravGenPropTool {
  static constexpr IID kIid = "{FA490CA7-9552-4A88-89E9-BCE4DE9A00F8}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_TextStyle(BSTR* name) = 0;
  virtual HRESULT put_TextStyle(BSTR name) = 0;
  virtual HRESULT get_DimStyle(BSTR* name) = 0;
  virtual HRESULT put_DimStyle(BSTR name) = 0;
  virtual HRESULT get_TableStyle(BSTR* name) = 0;
  virtual HRESULT put_TableStyle(BSTR name) = 0;
};
