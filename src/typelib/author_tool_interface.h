// The automation interface of the dynamic-block authoring tool.
#pragma once

#include "src/typelib/tool_interfaces.h"

enum : DISPID {
  DISPID_AUTHOR_PARAMETER_TYPE = 0x1800,
  DISPID_AUTHOR_ACTION_TYPE = 0x1801,
  DISPID_AUTHOR_GRIP_COUNT = 0x1802,
  DISPID_AUTHOR_ACTIONS = 0x1803,
  DISPID_AUTHOR_ROW_OFFSET = 0x1804,
  DISPID_AUTHOR_COLUMN_OFFSET = 0x1805,
  DISPID_AUTHOR_TOOL_TYPE = 0x1806,
  DISPID_AUTHOR_GET_ACTION_NAMES = 0x1850,
};

struct IDravAuthorTool : IDravPropTool {
  static constexpr IID kIid = "{05A5D1A0-1F38-4BDB-87DE-D879F3EE4C2E}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_ParameterType(BSTR* type) = 0;
  virtual HRESULT put_ParameterType(BSTR type) = 0;
  virtual HRESULT get_ActionType(BSTR* type) = 0;
  virtual HRESULT put_ActionType(BSTR type) = 0;
  virtual HRESULT get_GripCount(int32_t* count) = 0;
  virtual HRESULT put_GripCount(int32_t count) = 0;
  // The actions as they are shown. They are only changed through their dialog.
  virtual HRESULT get_ActionNamesLocal(BSTR* names) = 0;
  virtual HRESULT put_ActionNamesLocal(BSTR names) = 0;
  virtual HRESULT get_ArrayRowOffset(double* offset) = 0;
  virtual HRESULT put_ArrayRowOffset(double offset) = 0;
  virtual HRESULT get_ArrayColumnOffset(double* offset) = 0;
  virtual HRESULT put_ArrayColumnOffset(double offset) = 0;
  // The actions as they are stored.
  virtual HRESULT GetActionNames(BSTR* names) = 0;
};
