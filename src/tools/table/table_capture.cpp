// New table tools from tables that are dropped or pasted onto a palette.
#include "src/manager/tool_utils.h"
#include "src/resources/resource_library.h"
#include "src/tools/table/table_filer.h"
#include "src/tools/table/table_tool.h"

// Each id that opens as a table gets a tool of its own, and other entities are passed over. One
// failure does not end the loop; `tools` answers for the whole drop at the end.
ErrorStatus CDravTableTool::CreateToolsFromEntities(const DvDbObjectIdArray& ids,
                                                    const PaletteDropData& drop, NewTools& tools) {
  if (!drop.HoldsEntities()) return eInvalidInput;
  for (const DvDbObjectId id : ids) {
    const auto table = OpenForRead<DvDbTable>(id);
    if (!table) continue;
    ToolDropInfo info;
    info.name = DvTcLoadString(IDS_TABLE_TOOL_NAME);
    info.flags = ToolDropInfo::kCaptureFromEntity | ToolDropInfo::kCreateImages;
    // Borrowed from `table`, which has to stay open until CreatePaletteTool returns.
    info.entity = table.get();
    CreatePaletteTool(info, tools);
  }
  return tools.Status();
}

// The Insert properties are the user's to choose, so they keep their defaults.
void CDravTableTool::InitFromDropInfo(const ToolDropInfo& info) {
  const auto* table = dynamic_cast<const DvDbTable*>(info.entity);
  // Without a table the properties and the template element stay as they are.
  if (!table) return;
  const DvTableFormat format = table->content().tableFormat();
  const DvTableBreak& breaks = table->breakSettings();
  // Switches and directions are stored as integers like the counts, so one loop can set the whole
  // list.
  const std::pair<DISPID, int32_t> integers[] = {
      {DISPID_TABLE_ROWS, table->content().numRows()},
      {DISPID_TABLE_COLUMNS, table->content().numColumns()},
      {DISPID_TABLE_FLOW_DIRECTION, format.flowDirection},
      {DISPID_TABLE_TITLE_SUPPRESSED, format.isTitleSuppressed},
      {DISPID_TABLE_HEADER_SUPPRESSED, format.isHeaderSuppressed},
      {DISPID_TABLE_ENABLE_BREAK, breaks.enabled},
      {DISPID_TABLE_BREAK_FLOW_DIRECTION, breaks.flowDirection},
      {DISPID_TABLE_REPEAT_TOP_LABELS, breaks.repeatTopLabels},
      {DISPID_TABLE_REPEAT_BOTTOM_LABELS, breaks.repeatBottomLabels},
  };
  const std::pair<DISPID, double> lengths[] = {
      {DISPID_TABLE_WIDTH, table->width()},
      {DISPID_TABLE_HEIGHT, table->height()},
      {DISPID_TABLE_VERT_CELL_MARGIN, format.vertCellMargin},
      {DISPID_TABLE_HORZ_CELL_MARGIN, format.horzCellMargin},
      {DISPID_TABLE_BREAK_HEIGHT, breaks.height},
      {DISPID_TABLE_BREAK_SPACING, breaks.spacing},
  };
  for (const auto& [id, value] : integers) Prop(id).SetInt(value);
  for (const auto& [id, value] : lengths) Prop(id).SetDouble(value);

  // The properties above hold only values for the table as a whole. Styles, formats and contents
  // of single rows, columns and cells go into this element, which replaces that of an earlier
  // capture.
  templateElement_ = DvTcCreateXmlElement(kTableTemplateElement);
  CTableFiler::WriteTable(table->createTemplate(), templateElement_);
}
