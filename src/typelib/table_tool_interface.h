// The automation interface of the table tool.
#pragma once

#include "src/typelib/style_tool_interfaces.h"

// The two suppression flags and "insert blocks" have no accessors here.
enum : DISPID {
  // Below, the last two digits run as if they were decimal, although the numbers are hexadecimal.
  // The enumerators are all written out, since an implied value would follow 0x1609 with 0x160A.
  DISPID_TABLE_ROWS = 0x1600,
  DISPID_TABLE_COLUMNS = 0x1601,
  DISPID_TABLE_FLOW_DIRECTION = 0x1602,
  DISPID_TABLE_WIDTH = 0x1603,
  DISPID_TABLE_HEIGHT = 0x1604,
  DISPID_TABLE_VERT_CELL_MARGIN = 0x1605,
  DISPID_TABLE_HORZ_CELL_MARGIN = 0x1606,
  // This id and the next keep their numbers without having accessors, so 0x1607 and 0x1608 are not
  // free for new properties.
  DISPID_TABLE_TITLE_SUPPRESSED = 0x1607,
  DISPID_TABLE_HEADER_SUPPRESSED = 0x1608,
  DISPID_TABLE_ENABLE_BREAK = 0x1609,
  // The first jump, from 0x1609 to 0x1610.
  DISPID_TABLE_BREAK_FLOW_DIRECTION = 0x1610,
  DISPID_TABLE_REPEAT_TOP_LABELS = 0x1611,
  DISPID_TABLE_REPEAT_BOTTOM_LABELS = 0x1612,
  DISPID_TABLE_BREAK_HEIGHT = 0x1613,
  DISPID_TABLE_BREAK_SPACING = 0x1614,
  DISPID_TABLE_INSERT_LABEL_CELLS = 0x1615,
  DISPID_TABLE_INSERT_DATA_CELLS = 0x1616,
  // Stands between the data cells and the data links, but has no row in the dispatch table.
  DISPID_TABLE_INSERT_BLOCKS = 0x1617,
  DISPID_TABLE_INSERT_DATA_LINKS = 0x1618,
  DISPID_TABLE_INSERT_FIELDS = 0x1619,
  // The second jump, from 0x1619 to 0x1620.
  DISPID_TABLE_INSERT_FORMULAS = 0x1620,
  DISPID_TABLE_RETAIN_CELL_STYLES = 0x1621,
};

// The vtable holds the methods of IDravExtPropTool first and then these in the order written, so
// new accessors must not go between existing ones.
struct IDravTableTool : IDravExtPropTool {
  static constexpr IID kIid = "{D68E16CA-9212-4FBF-AED4-A7CFEF868706}"_guid;
  static const ITypeInfo kTypeInfo;

  virtual HRESULT get_Rows(int32_t* value) = 0;
  virtual HRESULT put_Rows(int32_t value) = 0;
  virtual HRESULT get_Columns(int32_t* value) = 0;
  virtual HRESULT put_Columns(int32_t value) = 0;
  // The direction of the table itself. BreakFlowDirection is a separate property with its own id.
  virtual HRESULT get_FlowDirection(int32_t* value) = 0;
  virtual HRESULT put_FlowDirection(int32_t value) = 0;
  virtual HRESULT get_Width(double* value) = 0;
  virtual HRESULT put_Width(double value) = 0;
  virtual HRESULT get_Height(double* value) = 0;
  virtual HRESULT put_Height(double value) = 0;
  virtual HRESULT get_VertCellMargin(double* value) = 0;
  virtual HRESULT put_VertCellMargin(double value) = 0;
  virtual HRESULT get_HorzCellMargin(double* value) = 0;
  virtual HRESULT put_HorzCellMargin(double value) = 0;
  // Like the other flags here this is a VARIANT_BOOL, whose true value is -1. An implementation
  // that hands out a C++ bool has to convert it.
  virtual HRESULT get_EnableBreak(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_EnableBreak(VARIANT_BOOL value) = 0;
  virtual HRESULT get_BreakFlowDirection(int32_t* value) = 0;
  virtual HRESULT put_BreakFlowDirection(int32_t value) = 0;
  virtual HRESULT get_RepeatTopLabels(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_RepeatTopLabels(VARIANT_BOOL value) = 0;
  virtual HRESULT get_RepeatBottomLabels(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_RepeatBottomLabels(VARIANT_BOOL value) = 0;
  // The height for breaking a table, distinct from Height, which is 0x1604 while this is 0x1613.
  virtual HRESULT get_BreakHeight(double* value) = 0;
  virtual HRESULT put_BreakHeight(double value) = 0;
  virtual HRESULT get_BreakSpacing(double* value) = 0;
  virtual HRESULT put_BreakSpacing(double value) = 0;
  virtual HRESULT get_InsertLabelCells(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_InsertLabelCells(VARIANT_BOOL value) = 0;
  virtual HRESULT get_InsertDataCells(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_InsertDataCells(VARIANT_BOOL value) = 0;
  virtual HRESULT get_InsertDataLinks(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_InsertDataLinks(VARIANT_BOOL value) = 0;
  virtual HRESULT get_InsertFields(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_InsertFields(VARIANT_BOOL value) = 0;
  virtual HRESULT get_InsertFormulas(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_InsertFormulas(VARIANT_BOOL value) = 0;
  virtual HRESULT get_RetainCellStyles(VARIANT_BOOL* value) = 0;
  virtual HRESULT put_RetainCellStyles(VARIANT_BOOL value) = 0;
};
