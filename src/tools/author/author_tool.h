// The tool that adds a parameter to a dynamic block, or an action to a parameter. It only keeps the
// settings: a click runs one of the host's authoring commands, which reads them.
#pragma once

#include "src/framework/tool_impl.h"
#include "src/tools/author/author_element.h"
#include "src/typelib/author_tool_interface.h"

class CDravAuthorTool : public CDravPropTool,
                        public IDravPropToolImpl<CDravAuthorTool, IDravAuthorTool> {
 public:
  static constexpr CLSID kClsid = "{20018942-2160-4BF2-A9B3-1FF4BB97EC9A}"_guid;

  CDravAuthorTool();

  HRESULT Load(IXMLDOMNode* toolNode) override;
  HRESULT GetCommandString(BSTR* macro) override;

  // clang-format off
  HRESULT get_ParameterType(BSTR* v) override { return GetPropertyString(DISPID_AUTHOR_PARAMETER_TYPE, v); }
  HRESULT put_ParameterType(BSTR v) override;
  HRESULT get_ActionType(BSTR* v) override { return GetPropertyString(DISPID_AUTHOR_ACTION_TYPE, v); }
  HRESULT put_ActionType(BSTR v) override;
  HRESULT get_GripCount(int32_t* v) override { return GetPropertyInt(DISPID_AUTHOR_GRIP_COUNT, v); }
  HRESULT put_GripCount(int32_t v) override { return SetPropertyInt(DISPID_AUTHOR_GRIP_COUNT, v); }
  HRESULT get_ActionNamesLocal(BSTR* v) override;
  HRESULT put_ActionNamesLocal(BSTR) override { return E_FAIL; }
  HRESULT get_ArrayRowOffset(double* v) override { return GetPropertyDouble(DISPID_AUTHOR_ROW_OFFSET, v); }
  HRESULT put_ArrayRowOffset(double v) override { return SetPropertyDouble(DISPID_AUTHOR_ROW_OFFSET, v); }
  HRESULT get_ArrayColumnOffset(double* v) override { return GetPropertyDouble(DISPID_AUTHOR_COLUMN_OFFSET, v); }
  HRESULT put_ArrayColumnOffset(double v) override { return SetPropertyDouble(DISPID_AUTHOR_COLUMN_OFFSET, v); }
  HRESULT GetActionNames(BSTR* v) override { return GetPropertyString(DISPID_AUTHOR_ACTIONS, v); }
  // clang-format on

 protected:
  void* FindInterface(const IID& iid) { return FindToolInterface<>(iid); }

  bool OnBeginEdit(EditMode mode) override;
  bool FillPredefinedValues(DISPID id) override;
  std::unique_ptr<CPropertyDialog> CreatePropertyDialog(DISPID id) override;

 private:
  bool IsParameterTool() const;
  bool IsActionTool() const;
  // Null for a type that the registry does not know.
  const CParameter* Parameter() const;

  void SetDefaults();
  void UpdateEnabledFlags();
  void UpdateArrayOffsetFlags();
  // While the edited tools differ in their parameter type, what depends on it cannot be edited.
  void SetParameterTypeVaries(bool varies);

  bool parameterTypeVaries_ = false;
};
