// The base of every tool that has settings. It owns them as properties, keeps them as the tool's
// XML, drives them through capture, apply and refresh, and describes them to the property palette.
#pragma once

#include <span>

#include "src/framework/base_tool.h"
#include "src/framework/dynamic_property_object.h"
#include "src/property/prop_bag.h"
#include "src/ui/property_dialog.h"

inline constexpr std::wstring_view kDynamicPropertyElement = L"DynamicProperty";

// The dynamic properties of one group are saved under one element of the tool's node.
struct DVTCTOOLS_DYNAMICPROP_GROUP {
  std::wstring_view path;
  int32_t id;
};

class CDravPropTool : public CDravBaseTool, public CEditedTool {
 public:
  ~CDravPropTool() override;

  HRESULT Load(IXMLDOMNode* toolNode) override;
  HRESULT Save(IXMLDOMNode* toolNode) override;
  void Reset() override;
  bool CaptureFromEntity(const DvDbEntity* entity, DvDbDatabase* database) override;

  CProp* FindProperty(DISPID id) const { return properties_.Find(id); }
  bool Holds(DISPID id) const final { return FindProperty(id); }
  std::optional<CComVariant> GetSpecifiedValue(DISPID id) const final;
  void StoreText(DISPID id, const CString& text) final;

  // Any property by its id: what the palette's HasProperty, GetValue and SetValue reach. StoreValue
  // answers S_OK even for a value that the property refuses; a tool overrides it for a property
  // whose change has effects beyond the value.
  HRESULT HasProperty(DISPID id, VARIANT_BOOL* exists) const;
  HRESULT GetValue(DISPID id, VARIANT* value) const;
  virtual HRESULT StoreValue(DISPID id, const VARIANT& value);

  // The bodies of typed accessors: E_FAIL for a property that is missing, of another type, or that
  // refuses the value.
  HRESULT GetPropertyString(DISPID id, BSTR* text) const;
  HRESULT GetPropertyInt(DISPID id, int32_t* value) const;
  HRESULT GetPropertyBool(DISPID id, VARIANT_BOOL* value) const;
  HRESULT GetPropertyDouble(DISPID id, double* value) const;
  HRESULT SetPropertyString(DISPID id, const CString& text);
  HRESULT SetPropertyInt(DISPID id, int32_t value);
  HRESULT SetPropertyBool(DISPID id, VARIANT_BOOL value) { return SetPropertyInt(id, value != 0); }
  HRESULT SetPropertyDouble(DISPID id, double value);

  // What the property palette asks: E_NOTIMPL for a property that the tool lacks.
  HRESULT GetCustomPropertyCtrl(DISPID id, BSTR* progId) const;
  HRESULT GetPropertyDisplayName(DISPID id, BSTR* name) const;
  virtual HRESULT IsPropertyEditable(DISPID id, BOOL* editable) const;
  virtual HRESULT IsPropertyShown(DISPID id, BOOL* shown) const;
  HRESULT MapPropertyToCategory(DISPID id, int32_t* category) const;
  HRESULT IsValueUnspecified(DISPID id, VARIANT_BOOL* unspecified) const;
  virtual HRESULT SetUnspecified(DISPID id, VARIANT_BOOL unspecified);
  HRESULT IsUnspecifiedAllowed(DISPID id, VARIANT_BOOL* allowed) const;
  HRESULT GetUnspecifiedString(DISPID id, BSTR* text) const;
  // Leaves the property's dialog pending, and names the class that will show it.
  HRESULT MapPropertyToPage(DISPID id, CLSID* page);
  HRESULT GetPredefinedStrings(DISPID id, CALPOLESTR* names, CADWORD* cookies);
  HRESULT GetPredefinedValue(DISPID id, DWORD cookie, VARIANT* value) const;
  HRESULT GetDynamicProperty(int32_t index, IUnknown** property) const;
  HRESULT GetDynamicPropertyCount(int32_t* count) const;

 protected:
  using CDravBaseTool::CDravBaseTool;

  // A tool's constructor makes its properties, in the order in which they are saved.
  CProp& CreateProperty(const PropertyDef& definition);
  void CreateProperties(std::span<const PropertyDef> definitions);
  // For a table whose rows all have the same category and stand under the same element.
  void CreateProperties(std::span<const PropertyDef> definitions, PropertyCategory category,
                        std::wstring_view path);

  // A property that the tool is known to have made.
  template <class Class = CProp>
  Class& Prop(DISPID id) const {
    return static_cast<Class&>(*FindProperty(id));
  }

  bool OnBeforeExecute() override;
  ApplyResult ApplyPropertiesToDatabase(DvDbDatabase& database) override;
  bool RestorePropertiesInDatabase(DvDbDatabase& database) override;
  bool OnBeginEdit(EditMode mode) override;
  bool OnEndEdit(EditMode mode, bool cancelled) override;
  void RefreshPropertiesFromDatabase(DvDbDatabase* database);

  // RefreshImages for a tool that has CreateImages. When that fails, the tool loses its pictures.
  ErrorStatus RedrawImages(uint32_t mode);

  // Fills the choices of a property whose list is empty; false leaves that to the property.
  virtual bool FillPredefinedValues(DISPID /*id*/) { return false; }
  // Null for a property that has no dialog.
  virtual std::unique_ptr<CPropertyDialog> CreatePropertyDialog(DISPID /*id*/) { return nullptr; }

  static constexpr int32_t kAllGroups = -1;
  void AddDynamicPropertyGroup(const DVTCTOOLS_DYNAMICPROP_GROUP& group) {
    groups_.push_back(group);
  }
  CPropDynamic& AddDynamicProperty(std::unique_ptr<CPropDynamic> property);
  void RemoveDynamicProperties(int32_t groupId);
  std::vector<CPropDynamic*> DynamicProperties() const;

  // The hooks of a tool that has dynamic properties. It may take over reading or writing a value.
  virtual std::unique_ptr<CPropDynamic> CreateDynamicProperty(DVTCTOOLS_PROPTYPE /*type*/,
                                                              int32_t /*groupId*/) {
    return nullptr;
  }
  virtual std::optional<CComVariant> GetDynamicPropertyValue(const CPropDynamic&) { return {}; }
  virtual bool SetDynamicPropertyValue(CPropDynamic&, const VARIANT& /*value*/) { return false; }
  virtual void OnDynamicPropertyChanged(CPropDynamic&) {}
  virtual void OnDynamicPropertyDeleted(CPropDynamic&) {}
  virtual bool ReadDynamicPropertyKey(IXMLDOMNode* /*key*/, CPropDynamic&) { return true; }
  virtual bool WriteDynamicPropertyKey(IXMLDOMNode* /*key*/, const CPropDynamic&) { return true; }

 private:
  // Names the tool and what of its XML could not be read, once a session for each tool.
  void ReportUnreadableItems(std::span<const CString> names) const;
  friend class CPropDynamic;

  std::vector<CProp*> PropertiesWith(DVTCTOOLS_PROPFLAG flag) const;
  void SetToolImage(IDravToolImage* image);
  bool RefreshPropertyFromDatabase(CProp& property, DvDbDatabase* database);

  CPropBag properties_;
  std::vector<CComPtr<CComObject<CCoPropDynamic>>> dynamicProperties_;
  std::vector<DVTCTOOLS_DYNAMICPROP_GROUP> groups_;
};
