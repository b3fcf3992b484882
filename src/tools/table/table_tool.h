// The tool that inserts a table. It keeps the template of the table that it was made from as XML,
// and its properties say how large the new table is and which of the template's contents it gets.
#pragma once

#include "host/db/table/table.h"
#include "src/framework/content_tool.h"
#include "src/typelib/table_tool_interface.h"

// Settings live in the properties of the base class, and the accessors below are thin covers over
// them. Load fills in the properties and keeps one XML element; a drop then goes through
// BuildDropDescriptor to CreateTableInDatabase, which joins both into a new table. Setting a
// property therefore changes the tables made later, not those already in a drawing.
class CDravTableTool : public CDravContentTool,
                       public IDravExtPropToolImpl<CDravTableTool, IDravTableTool> {
 public:
  // COM finds the class by this id, so it has to stay the same for as long as anything refers to
  // it.
  static constexpr CLSID kClsid = "{56F7B847-C084-4592-B7D9-8DCA4F2E8E3F}"_guid;

  CDravTableTool();

  HRESULT Load(IXMLDOMNode* toolNode) override;
  HRESULT Save(IXMLDOMNode* toolNode) override;
  void Reset() override;

  HRESULT get_Rows(int32_t* v) override { return GetPropertyInt(DISPID_TABLE_ROWS, v); }
  // Goes through SetCount, as put_Columns does, so a count below 1 is refused with E_FAIL and a
  // large table brings up the warning.
  HRESULT put_Rows(int32_t v) override { return SetCount(DISPID_TABLE_ROWS, v); }
  HRESULT get_Columns(int32_t* v) override { return GetPropertyInt(DISPID_TABLE_COLUMNS, v); }
  HRESULT put_Columns(int32_t v) override { return SetCount(DISPID_TABLE_COLUMNS, v); }
  HRESULT get_FlowDirection(int32_t* v) override {
    return GetPropertyInt(DISPID_TABLE_FLOW_DIRECTION, v);
  }
  // Not a plain setter: a change also redraws the images and drops the list of break directions.
  HRESULT put_FlowDirection(int32_t v) override;
  HRESULT get_Width(double* v) override { return GetPropertyDouble(DISPID_TABLE_WIDTH, v); }
  // Stored without a check here. ShapeTable hands the value to the table after the cell margins
  // have been set.
  HRESULT put_Width(double v) override { return SetPropertyDouble(DISPID_TABLE_WIDTH, v); }
  HRESULT get_Height(double* v) override { return GetPropertyDouble(DISPID_TABLE_HEIGHT, v); }
  HRESULT put_Height(double v) override { return SetPropertyDouble(DISPID_TABLE_HEIGHT, v); }
  HRESULT get_VertCellMargin(double* v) override {
    return GetPropertyDouble(DISPID_TABLE_VERT_CELL_MARGIN, v);
  }
  HRESULT put_VertCellMargin(double v) override {
    return SetPropertyDouble(DISPID_TABLE_VERT_CELL_MARGIN, v);
  }
  HRESULT get_HorzCellMargin(double* v) override {
    return GetPropertyDouble(DISPID_TABLE_HORZ_CELL_MARGIN, v);
  }
  HRESULT put_HorzCellMargin(double v) override {
    return SetPropertyDouble(DISPID_TABLE_HORZ_CELL_MARGIN, v);
  }
  HRESULT get_EnableBreak(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_ENABLE_BREAK, v);
  }
  // The main switch for breaks: while it is off, ShapeTable ignores the direction, the repeated
  // labels, the height and the spacing, though their values are kept.
  HRESULT put_EnableBreak(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_ENABLE_BREAK, v);
  }
  HRESULT get_BreakFlowDirection(int32_t* v) override {
    return GetPropertyInt(DISPID_TABLE_BREAK_FLOW_DIRECTION, v);
  }
  // Redraws nothing, unlike the flow direction of the table itself.
  HRESULT put_BreakFlowDirection(int32_t v) override {
    return SetPropertyInt(DISPID_TABLE_BREAK_FLOW_DIRECTION, v);
  }
  HRESULT get_RepeatTopLabels(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_REPEAT_TOP_LABELS, v);
  }
  HRESULT put_RepeatTopLabels(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_REPEAT_TOP_LABELS, v);
  }
  HRESULT get_RepeatBottomLabels(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_REPEAT_BOTTOM_LABELS, v);
  }
  HRESULT put_RepeatBottomLabels(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_REPEAT_BOTTOM_LABELS, v);
  }
  HRESULT get_BreakHeight(double* v) override {
    return GetPropertyDouble(DISPID_TABLE_BREAK_HEIGHT, v);
  }
  HRESULT put_BreakHeight(double v) override {
    return SetPropertyDouble(DISPID_TABLE_BREAK_HEIGHT, v);
  }
  HRESULT get_BreakSpacing(double* v) override {
    return GetPropertyDouble(DISPID_TABLE_BREAK_SPACING, v);
  }
  HRESULT put_BreakSpacing(double v) override {
    return SetPropertyDouble(DISPID_TABLE_BREAK_SPACING, v);
  }
  HRESULT get_InsertLabelCells(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_INSERT_LABEL_CELLS, v);
  }
  // This and the following switches act through CopyOptions: off adds a skip bit, on adds none.
  HRESULT put_InsertLabelCells(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_INSERT_LABEL_CELLS, v);
  }
  HRESULT get_InsertDataCells(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_INSERT_DATA_CELLS, v);
  }
  HRESULT put_InsertDataCells(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_INSERT_DATA_CELLS, v);
  }
  HRESULT get_InsertDataLinks(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_INSERT_DATA_LINKS, v);
  }
  HRESULT put_InsertDataLinks(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_INSERT_DATA_LINKS, v);
  }
  HRESULT get_InsertFields(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_INSERT_FIELDS, v);
  }
  HRESULT put_InsertFields(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_INSERT_FIELDS, v);
  }
  HRESULT get_InsertFormulas(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_INSERT_FORMULAS, v);
  }
  HRESULT put_InsertFormulas(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_INSERT_FORMULAS, v);
  }
  HRESULT get_RetainCellStyles(VARIANT_BOOL* v) override {
    return GetPropertyBool(DISPID_TABLE_RETAIN_CELL_STYLES, v);
  }
  // Also a switch of CopyOptions, but the one that starts out on, so cell styles are kept unless
  // this is turned off.
  HRESULT put_RetainCellStyles(VARIANT_BOOL v) override {
    return SetPropertyBool(DISPID_TABLE_RETAIN_CELL_STYLES, v);
  }

  // Not part of the automation interface, as the palette never shows this property.
  HRESULT get_InsertBlocks(VARIANT_BOOL* v) const {
    return GetPropertyBool(DISPID_TABLE_INSERT_BLOCKS, v);
  }
  // The property starts out off, so CopyOptions skips the blocks until this is called with a true
  // value or a stored tool turns it on.
  HRESULT put_InsertBlocks(VARIANT_BOOL v) {
    return SetPropertyBool(DISPID_TABLE_INSERT_BLOCKS, v);
  }

 protected:
  void* FindInterface(const IID& iid) {
    // Lists the interfaces that this class names for the lookup; another one has to be added here
    // as well as to the base classes.
    return FindToolInterface<IDravToolFlyoutShape, IDvDropHook>(iid);
  }

  bool FillPredefinedValues(DISPID id) override;
  ErrorStatus BuildDropDescriptor(DvDbDatabase* database, CONTENT_DROP_DESCRIPTOR* descriptor,
                                  uint32_t mode) override;
  DropEffect GetDropEffect(const PaletteDropData& drop, uint32_t /*keyState*/) const override {
    // Only a drop that holds entities is offered as a copy. The key state plays no part, so
    // holding a key down does not change the effect.
    return CopyIf(drop.HoldsEntities());
  }
  ErrorStatus CreateToolsFromEntities(const DvDbObjectIdArray& ids, const PaletteDropData& drop,
                                      NewTools& tools) override;
  void InitFromDropInfo(const ToolDropInfo& info) override;

 private:
  // Any value but 0 counts as on, so a 1 and the -1 of VARIANT_TRUE mean the same.
  bool IsOn(DISPID id) const { return Prop(id).Integer() != 0; }
  // Shared by rows and columns, since the limits apply to the product of both.
  HRESULT SetCount(DISPID id, int32_t count);
  // Warns of a large table.
  int64_t CheckCellCount() const;

  // The steps below run in the order in which they are declared, except that ShapeTable works on
  // the table that CopyOptions has helped to make.
  ErrorStatus CreateTableInDatabase(DvDbDatabase& database);
  // Not const, because applying a style needs the property itself and can add to the database.
  // Gives a null id when there is no current style to fall back on.
  DvDbObjectId ApplyTableStyle(DvDbDatabase& database);
  // Empty when the counts make no valid size or when a template yields no rows; the caller turns
  // that into eInvalidInput.
  std::optional<DvDbTableTemplate> ReadTemplate(DvDbDatabase& database, DvDbObjectId style) const;
  uint32_t CopyOptions() const;
  void ShapeTable(DvDbTable& table) const;

  // The tool's own copies. It has one of them at most, and makes no table without either.
  XmlNode templateElement_;
  // The whole Table element of a tool in the old layout. ReadTemplate asks for this one first, and
  // Save copies its lists back.
  XmlNode legacyElement_;
};

// Finding this element is what tells the two layouts apart: Load takes a Table element without it
// as the old one.
inline constexpr std::wstring_view kTableTemplateElement = L"TableTemplate";
