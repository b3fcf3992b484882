// One property of one object, as the property palette gets at it through COM: either a member of
// the object's dual interface or one of its dynamic properties.
#pragma once

#include <memory>
#include <vector>

#include "host/palette/property_interfaces.h"

class ShownProperty {
 public:
  struct Category {
    CString name;
    int32_t weight = 0;
  };

  struct Choice {
    CString name;
    CComVariant value;
  };

  // All that the object shows at this moment. `manager` has its dynamic properties and may be null.
  static std::vector<std::unique_ptr<ShownProperty>> AllOf(IUnknown* object, IUnknown* manager);

  virtual ~ShownProperty() = default;

  const CString& Name() const { return name_; }
  DISPID Id() const { return id_; }
  Category GetCategory() const;
  virtual bool IsEditable() const = 0;

  // The value as the person reads it, and as they type it. Setting refuses a text that means
  // nothing for the property and a value that the object does not take.
  CString Text() const;
  void SetText(const CString& text);

 protected:
  // `describer` answers the category and the unspecified state, for the property `id`.
  ShownProperty(CString name, VARTYPE type, IUnknown* describer, DISPID id)
      : name_(std::move(name)), type_(type), describer_(describer), id_(id) {}

  virtual CComVariant Get() const = 0;
  virtual HRESULT Put(const CComVariant& value) = 0;
  virtual std::vector<Choice> Choices() const = 0;

 private:
  // What the person types and sees for "no value"; nothing where a value is required.
  std::optional<CString> UnspecifiedText() const;
  CString EditorProgId() const;
  std::optional<CComVariant> Parse(const CString& text) const;
  // Refuses a whole number that is none of the property's choices, where it has any.
  void RequireChoice(const CString& text, const std::optional<CComVariant>& value) const;
  // The choice of an integer value.
  static const Choice* FindChoice(const std::vector<Choice>& choices, const CComVariant& value);

  CString name_;
  VARTYPE type_;
  CComPtr<IUnknown> describer_;
  DISPID id_;
};
