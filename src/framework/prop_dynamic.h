// A property that a tool only knows at run time, such as a parameter of a dynamic block. Its owner
// may take over its value, and keeps a key beside it in the XML to know it again.
#pragma once

#include <any>

#include "src/property/prop.h"

class CDravPropTool;

class CPropDynamic : public CProp {
 public:
  using CProp::CProp;
  ~CPropDynamic() override { SetOwner(nullptr); }

  // Null once the tool has let go, which it may do while the palette still holds the property.
  CDravPropTool* GetOwner() const { return owner_; }
  void SetOwner(CDravPropTool* owner);
  int32_t GetGroupId() const { return groupId_; }
  void SetGroupId(int32_t id) { groupId_ = id; }
  // The owner's own record of the property.
  std::any& ToolData() { return toolData_; }
  const std::any& ToolData() const { return toolData_; }

  bool ReadXml(IXMLDOMNode* node) override;
  bool WriteXml(IXMLDOMNode* node) const override;

  bool IsPropertyReadOnly() const;
  VARTYPE GetCurrentValueType() const;
  CComVariant GetCurrentValueData() const;
  void SetCurrentValueData(const VARIANT& value);

 private:
  CDravPropTool* owner_ = nullptr;
  int32_t groupId_ = 0;
  std::any toolData_;
};
