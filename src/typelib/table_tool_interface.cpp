/*
 * Describes the table tool for automation: its size and margins, how a long table is broken, and
 * which kinds of cell content are inserted. Each row ties a name and a DISPID to a getter and a
 * setter. The text and table styles are not among the rows, since they come from IDravExtPropTool.
 */
#include "src/typelib/table_tool_interface.h"

namespace {

// There are 19 rows for 22 ids, as the ones for title suppression, header suppression and
// inserting blocks have no accessors to point at. A row for one of them would not compile until
// the interface had its get_ and put_ methods.
constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(IDravTableTool, Rows, DISPID_TABLE_ROWS),
    DISPATCH_PROPERTY(IDravTableTool, Columns, DISPID_TABLE_COLUMNS),
    DISPATCH_PROPERTY(IDravTableTool, FlowDirection, DISPID_TABLE_FLOW_DIRECTION),
    DISPATCH_PROPERTY(IDravTableTool, Width, DISPID_TABLE_WIDTH),
    DISPATCH_PROPERTY(IDravTableTool, Height, DISPID_TABLE_HEIGHT),
    DISPATCH_PROPERTY(IDravTableTool, VertCellMargin, DISPID_TABLE_VERT_CELL_MARGIN),
    DISPATCH_PROPERTY(IDravTableTool, HorzCellMargin, DISPID_TABLE_HORZ_CELL_MARGIN),
    DISPATCH_PROPERTY(IDravTableTool, EnableBreak, DISPID_TABLE_ENABLE_BREAK),
    DISPATCH_PROPERTY(IDravTableTool, BreakFlowDirection, DISPID_TABLE_BREAK_FLOW_DIRECTION),
    DISPATCH_PROPERTY(IDravTableTool, RepeatTopLabels, DISPID_TABLE_REPEAT_TOP_LABELS),
    DISPATCH_PROPERTY(IDravTableTool, RepeatBottomLabels, DISPID_TABLE_REPEAT_BOTTOM_LABELS),
    DISPATCH_PROPERTY(IDravTableTool, BreakHeight, DISPID_TABLE_BREAK_HEIGHT),
    DISPATCH_PROPERTY(IDravTableTool, BreakSpacing, DISPID_TABLE_BREAK_SPACING),
    DISPATCH_PROPERTY(IDravTableTool, InsertLabelCells, DISPID_TABLE_INSERT_LABEL_CELLS),
    DISPATCH_PROPERTY(IDravTableTool, InsertDataCells, DISPID_TABLE_INSERT_DATA_CELLS),
    DISPATCH_PROPERTY(IDravTableTool, InsertDataLinks, DISPID_TABLE_INSERT_DATA_LINKS),
    DISPATCH_PROPERTY(IDravTableTool, InsertFields, DISPID_TABLE_INSERT_FIELDS),
    DISPATCH_PROPERTY(IDravTableTool, InsertFormulas, DISPID_TABLE_INSERT_FORMULAS),
    DISPATCH_PROPERTY(IDravTableTool, RetainCellStyles, DISPID_TABLE_RETAIN_CELL_STYLES),
};

}  // namespace

// IDravExtPropTool must be the base here as it is in the struct, or the two would disagree about
// which members are inherited.
const ITypeInfo IDravTableTool::kTypeInfo = {L"IDravTableTool", &IDravExtPropTool::kTypeInfo,
                                             kMembers};
