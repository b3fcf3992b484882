// What the property palette asks of the objects that it shows. Their values come through IDispatch;
// these interfaces say how each property is named, grouped and edited.
#pragma once

#include "platform/com/dispatch.h"
#include "platform/user/window.h"

// The palette's editors. A property that names none is edited as its type suggests.
inline constexpr CLSID kTextEditor = "{E631D337-7F88-44C8-B63F-C9031292FB4E}"_guid;
inline constexpr CLSID kListEditor = "{4DE4AD7B-6F4A-441E-98EE-8B1DF0F8BDC4}"_guid;
inline constexpr CLSID kYesNoEditor = "{6C2269DC-77B6-4908-8D0C-4E3CF1036FA7}"_guid;
inline constexpr CLSID kDialogEditor = "{DDE306CA-B5C1-4C92-AFAB-2B37D01A717F}"_guid;
inline constexpr CLSID kColorEditor = "{5149A9AC-E7E5-43C7-A78F-A80A53783A8D}"_guid;
inline constexpr CLSID kScaleEditor = "{D621630B-0BFA-480E-94EF-2EEA1BD58D51}"_guid;
inline constexpr CLSID kLineweightEditor = "{7C21FF74-D9D0-4C6B-9C25-1D41B58F4776}"_guid;
inline constexpr CLSID kPenWidthEditor = "{EF5A02F6-7908-407F-A945-2BCB2AE589AB}"_guid;
inline constexpr CLSID kGradientEditor = "{94684377-17FE-452E-9A51-7AABFFFE40BA}"_guid;
inline constexpr CLSID kContentBlockEditor = "{6326A3CE-62D5-4080-B682-CD152D507D0B}"_guid;
inline constexpr CLSID kDistanceEditor = "{50446CFC-B0CF-432A-BA08-5D1CBDF090C8}"_guid;

// Posted to the properties window by an object whose set of properties has changed.
inline constexpr uint32_t kRereadPropertiesMessage = WM_USER + 100;

// The object that the properties window stands in.
struct IPropertiesWindowHost : IUnknown {
  static constexpr IID kIid = "{22A2DE3F-1F1E-4F04-BD55-D0F1703281F9}"_guid;
};

// A method that is only numbered keeps a place in its interface; no object has anything for it.

struct IDvPiPropertyDisplay : IUnknown {
  static constexpr IID kIid = "{6A0D7861-8773-4D56-AC16-95AFF3051EBD}"_guid;

  virtual HRESULT GetCustomPropertyCtrl(VARIANT id, LCID locale, BSTR* progId) = 0;
  virtual HRESULT PropertyDisplayMethod2() { return E_NOTIMPL; }
  virtual HRESULT PropertyDisplayMethod3() { return E_NOTIMPL; }
  virtual HRESULT PropertyDisplayMethod4() { return E_NOTIMPL; }
  virtual HRESULT PropertyDisplayMethod5() { return E_NOTIMPL; }
};

struct IOPMPropertyExtension : IUnknown {
  static constexpr IID kIid = "{1236EAA4-7715-11D1-A2DA-0060B06B2D46}"_guid;

  virtual HRESULT GetPropertyDisplayName(DISPID id, BSTR* name) = 0;
  virtual HRESULT IsPropertyEditable(DISPID id, BOOL* editable) = 0;
  virtual HRESULT IsPropertyShown(DISPID id, BOOL* shown) = 0;
};

struct IDvPiCategorizeProperties : IUnknown {
  static constexpr IID kIid = "{8590B992-D9A1-48D1-899A-358D77E1512A}"_guid;

  virtual HRESULT MapPropertyToCategory(DISPID id, int32_t* category) = 0;
  virtual HRESULT GetCategoryName(int32_t category, LCID locale, BSTR* name) = 0;
  virtual HRESULT GetCategoryDescription(int32_t category, LCID locale, BSTR* description) = 0;
  // The lighter category stands higher.
  virtual HRESULT GetCategoryWeight(int32_t category, int32_t* weight) = 0;
  virtual HRESULT CategoryMethod5() { return E_NOTIMPL; }
  virtual HRESULT CategoryMethod6() { return E_NOTIMPL; }
  virtual HRESULT CategoryMethod7() { return E_NOTIMPL; }
};

struct IDvPiPropertyUnspecified : IUnknown {
  static constexpr IID kIid = "{63ECCF04-51B1-4FE1-972C-9EFD420ADEF4}"_guid;

  virtual HRESULT IsValueUnspecified(VARIANT id, VARIANT_BOOL* unspecified) = 0;
  virtual HRESULT SetUnspecified(VARIANT id, VARIANT_BOOL unspecified) = 0;
  virtual HRESULT IsUnspecifiedAllowed(VARIANT id, VARIANT_BOOL* allowed) = 0;
  virtual HRESULT GetUnspecifiedString(VARIANT id, BSTR* text) = 0;
};

struct IPropertyManager : IUnknown {
  static constexpr IID kIid = "{8B384028-ACA9-11D1-A2B4-080009DC639A}"_guid;

  virtual HRESULT FirstManagerMethod1() { return E_NOTIMPL; }
  virtual HRESULT FirstManagerMethod2() { return E_NOTIMPL; }
  virtual HRESULT FirstManagerMethod3() { return E_NOTIMPL; }
  virtual HRESULT FirstManagerMethod4() { return E_NOTIMPL; }
  virtual HRESULT FirstManagerMethod5() { return E_NOTIMPL; }
  virtual HRESULT PropertyManagerMethod6() { return E_NOTIMPL; }
};

// The properties that an object only knows at run time, each an object of its own.
struct IPropertyManager2 : IUnknown {
  static constexpr IID kIid = "{FABC1C70-1044-4AA0-BF8D-91FFF9052715}"_guid;

  virtual HRESULT PropertyManagerMethod1() { return E_NOTIMPL; }
  virtual HRESULT PropertyManagerMethod2() { return E_NOTIMPL; }
  virtual HRESULT GetDynamicProperty(int32_t index, IUnknown** property) = 0;
  virtual HRESULT PropertyManagerMethod4() { return E_NOTIMPL; }
  virtual HRESULT GetDynamicPropertyCount(int32_t* count) = 0;
  virtual HRESULT PropertyManagerMethod6() { return E_NOTIMPL; }
};

struct IDynamicProperty2 : IUnknown {
  static constexpr IID kIid = "{5B0C1E62-7D43-4A19-8E27-C4F1A09D3B55}"_guid;

  virtual HRESULT GetGUID(GUID* id) = 0;
  virtual HRESULT GetDisplayName(BSTR* name) = 0;
  virtual HRESULT IsPropertyEnabled(IUnknown* object, BOOL* enabled) = 0;
  virtual HRESULT IsPropertyReadOnly(BOOL* readOnly) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  // The name of a type that GetCurrentValueType calls VT_USERDEFINED.
  virtual HRESULT GetCurrentValueName(BSTR* name) = 0;
  virtual HRESULT GetCurrentValueType(VARTYPE* type) = 0;
  virtual HRESULT GetCurrentValueData(IUnknown* object, VARIANT* value) = 0;
  virtual HRESULT SetCurrentValueData(IUnknown* object, VARIANT value) = 0;
  virtual HRESULT Connect(IUnknown* listener) = 0;
  virtual HRESULT Disconnect() = 0;
};

struct IDynamicEnumProperty : IUnknown {
  static constexpr IID kIid = "{5B0C1E63-7D43-4A19-8E27-C4F1A09D3B55}"_guid;

  virtual HRESULT GetNumPropertyValues(int32_t* count) = 0;
  virtual HRESULT GetPropValueName(int32_t index, BSTR* name) = 0;
  virtual HRESULT GetPropValueValue(int32_t index, VARIANT* value) = 0;
};
