// The type library DVTCTOOLSLib: the interfaces that every tool has. Each kind of tool adds a dual
// interface of its own, in a header beside this one.
#pragma once

#include "platform/com/dispatch.h"

class DvRxObject;

inline constexpr GUID LIBID_DVTCTOOLSLib = "{2A71F8C6-1A38-4467-BE1B-77066B9C166B}"_guid;

enum : DISPID {
  DISPID_WRAPPER_GET_OBJECT = 0x60,
  DISPID_WRAPPER_SET_OBJECT = 0x61,
  DISPID_WRAPPER_AUTO_DELETE = 0x62,
  DISPID_HAS_PROPERTY = 0x64,
  DISPID_GET_VALUE = 0x65,
  DISPID_SET_VALUE = 0x66,
  DISPID_APPLY_PROPERTIES_TO = 0x100,
};

// The way from a COM object of this module to the C++ object that does its work. The pointer is not
// counted: it is a DvRxObject for a tool and a CPropDynamic for a dynamic property.
struct IDravWrapper : IDispatch {
  static constexpr IID kIid = "{DA8537A4-40E6-4972-A829-7E85B27FDC2F}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT GetObject(void** object) = 0;
  virtual HRESULT SetObject(void* object) = 0;
  virtual HRESULT get_AutoDelete(VARIANT_BOOL* autoDelete) = 0;
  virtual HRESULT put_AutoDelete(VARIANT_BOOL autoDelete) = 0;
};

struct IDravBaseTool : IDispatch {
  static constexpr IID kIid = "{507D106E-2537-4FC8-9378-FE8379BB45B3}"_guid;
  static const ITypeInfo kTypeInfo;

  // `object` is a DvRxObject of the host, open for writing.
  virtual HRESULT ApplyPropertiesTo(void* object) = 0;
};

struct IDravPropTool : IDravBaseTool {
  static constexpr IID kIid = "{7D68FB54-7379-422F-8477-E10EE988DF17}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT HasProperty(DISPID id, VARIANT_BOOL* exists) = 0;
  virtual HRESULT GetValue(DISPID id, VARIANT* value) = 0;
  virtual HRESULT SetValue(DISPID id, VARIANT value) = 0;
};

// The row for the accessors get_Name and put_Name in an interface's table.
#define DISPATCH_PROPERTY(Interface, Name, id) \
  Property<&Interface::get_##Name, &Interface::put_##Name>(L## #Name, id)
