// The COM object around a dynamic property, which is what the property palette holds. Without a
// property every method answers E_NOTIMPL.
#pragma once

#include "host/palette/property_interfaces.h"
#include "src/framework/prop_dynamic.h"
#include "src/manager/com_module.h"
#include "src/typelib/tool_interfaces.h"

// Holds a plain pointer to one property together with a flag that says who deletes it. GetObject,
// SetObject and the AutoDelete pair work without a property, since that is how one is attached and
// its ownership settled after construction.
class CCoPropDynamic : public CDvxComObjectRoot,
                       public IDynamicProperty2,
                       public IDynamicEnumProperty,
                       public IDvPiCategorizeProperties,
                       public IDvPiPropertyUnspecified,
                       public IDispatchImpl<IDravWrapper> {
 public:
  static constexpr CLSID kClsid = "{98AE4556-95E9-406B-A0A4-0233683F68C3}"_guid;

  // Starts empty and owning nothing: SetObject attaches a property, and put_AutoDelete hands over
  // its ownership.
  CCoPropDynamic() = default;
  // Takes the property over for good: release() gives up the caller's hold, and the flag makes the
  // destructor delete it.
  explicit CCoPropDynamic(std::unique_ptr<CPropDynamic> owned)
      : property_(owned.release()), autoDelete_(true) {}

  // A borrowed pointer, null when nothing is attached. An owned property is gone once this object
  // is destroyed.
  CPropDynamic* Wrapped() const { return property_; }

  HRESULT GetObject(void** object) override { return Answer(object, property_); }
  HRESULT SetObject(void* object) override;
  HRESULT get_AutoDelete(VARIANT_BOOL* autoDelete) override;
  HRESULT put_AutoDelete(VARIANT_BOOL autoDelete) override;

  // Not offered even when a property is attached.
  HRESULT GetGUID(GUID*) override { return E_NOTIMPL; }
  HRESULT GetDisplayName(BSTR* name) override;
  HRESULT IsPropertyEnabled(IUnknown* object, BOOL* enabled) override;
  HRESULT IsPropertyReadOnly(BOOL* readOnly) override;
  HRESULT GetDescription(BSTR* description) override;
  HRESULT GetCurrentValueName(BSTR* name) override;
  HRESULT GetCurrentValueType(VARTYPE* type) override;
  HRESULT GetCurrentValueData(IUnknown* object, VARIANT* value) override;
  HRESULT SetCurrentValueData(IUnknown* object, VARIANT value) override;
  // No notification sink is kept, so a change of the property is not reported through this
  // interface.
  HRESULT Connect(IUnknown*) override { return E_NOTIMPL; }
  HRESULT Disconnect() override { return E_NOTIMPL; }

  HRESULT GetNumPropertyValues(int32_t* count) override;
  HRESULT GetPropValueName(int32_t index, BSTR* name) override;
  HRESULT GetPropValueValue(int32_t index, VARIANT* value) override;

  HRESULT MapPropertyToCategory(DISPID id, int32_t* category) override;
  HRESULT GetCategoryName(int32_t category, LCID locale, BSTR* name) override;
  HRESULT GetCategoryDescription(int32_t category, LCID locale, BSTR* description) override;
  HRESULT GetCategoryWeight(int32_t category, int32_t* weight) override;

  HRESULT IsValueUnspecified(VARIANT id, VARIANT_BOOL* unspecified) override;
  HRESULT SetUnspecified(VARIANT id, VARIANT_BOOL unspecified) override;
  HRESULT IsUnspecifiedAllowed(VARIANT id, VARIANT_BOOL* allowed) override;
  HRESULT GetUnspecifiedString(VARIANT id, BSTR* text) override;

 protected:
  // Protected, so that outside code cannot delete the object directly while COM references to it
  // remain.
  ~CCoPropDynamic();

  // An interface added to the base classes must be listed here too, or a query will not find it.
  void* FindInterface(const IID& iid) {
    return FindAmong<IDynamicProperty2, IDynamicEnumProperty, IDvPiCategorizeProperties,
                     IDvPiPropertyUnspecified, IDravWrapper>(this, iid);
  }

 private:
  // S_OK when `index` is that of a predefined value.
  HRESULT CheckChoice(int32_t index, const void* out) const;

  // Owned only while autoDelete_ is true.
  CPropDynamic* property_ = nullptr;
  bool autoDelete_ = false;
};
