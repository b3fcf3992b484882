// How the table tool makes its table, in the drawing that the host then pastes.
#include "host/db/block_record.h"
#include "host/editor/documents.h"
#include "src/manager/tool_utils.h"
#include "src/styles/prop_table_style.h"
#include "src/tools/table/legacy_layout.h"
#include "src/tools/table/table_filer.h"
#include "src/tools/table/table_tool.h"

namespace {

// What is left out while a property is off.
constexpr std::pair<DISPID, TableCopyOption> kCopyOptions[] = {
    {DISPID_TABLE_INSERT_LABEL_CELLS, kTableCopySkipLabelCells},
    {DISPID_TABLE_INSERT_DATA_CELLS, kTableCopySkipDataCells},
    {DISPID_TABLE_INSERT_BLOCKS, kTableCopySkipBlocks},
    {DISPID_TABLE_INSERT_DATA_LINKS, kTableCopySkipDataLinks},
    {DISPID_TABLE_INSERT_FIELDS, kTableCopySkipFields},
    {DISPID_TABLE_INSERT_FORMULAS, kTableCopySkipFormulas},
    {DISPID_TABLE_RETAIN_CELL_STYLES, kTableCopySkipCellStyles},
};

}  // namespace

// The table is made even when the caller passes no descriptor. The descriptor's kind is set only
// after success, so on failure it keeps what it had; a missing database is refused without a
// message.
ErrorStatus CDravTableTool::BuildDropDescriptor(DvDbDatabase* database,
                                                CONTENT_DROP_DESCRIPTOR* descriptor,
                                                uint32_t mode) {
  if (!database) return eInvalidInput;
  const ErrorStatus status = CreateTableInDatabase(*database);
  if (status != eOk) {
    PrintMessage({kMessageTableFailed}, mode & kRenderForDrag);
  } else if (descriptor) {
    descriptor->kind = CONTENT_DROP_DESCRIPTOR::kTable;
  }
  return status;
}

ErrorStatus CDravTableTool::CreateTableInDatabase(DvDbDatabase& database) {
  // Declared first so that it lasts until the function returns and covers the styles, the template
  // and the append alike.
  const DvTcWorkingDatabaseGuard working(&database);
  // The style has to be applied before the template is read, because its id is an input of
  // ReadTemplate.
  std::optional<DvDbTableTemplate> source = ReadTemplate(database, ApplyTableStyle(database));
  if (!source) return eInvalidInput;
  // The options act while the template is copied into the table, so what they skip is already gone
  // when ShapeTable runs.
  auto table = std::make_unique<DvDbTable>(std::move(*source), CopyOptions());
  ShapeTable(*table);
  table->updateDataLink();
  // The table changes owner here and must not be used afterwards; the status of the append is the
  // result of the whole function.
  return AppendToModelSpace(database, std::move(table)).status();
}

// The tool's own style or, when it leaves that open, the one that is current where the table goes.
DvDbObjectId CDravTableTool::ApplyTableStyle(DvDbDatabase& database) {
  // Declared out here because the reference chosen below may refer to it until the end.
  CPropTableStyle current;
  CProp& own = Prop(DISPID_TABLE_STYLE);
  if (own.IsUnspecified()) {
    const DvDbDatabase* drawing = dvCurrentDatabase();
    // The null id returned here is no error for the caller: ReadTemplate then builds the table
    // without a chosen style.
    if (!drawing || !current.CaptureFromObjectId(drawing->tablestyle())) return {};
  }
  CProp& style = own.IsUnspecified() ? current : own;
  return style.ApplyToDatabase(&database, APPLY_CREATE | APPLY_MAKE_CURRENT).id;
}

std::optional<DvDbTableTemplate> CDravTableTool::ReadTemplate(DvDbDatabase& database,
                                                              DvDbObjectId style) const {
  const int32_t rows = Prop(DISPID_TABLE_ROWS).Integer();
  const int32_t columns = Prop(DISPID_TABLE_COLUMNS).Integer();
  // Refused before anything is read, so both ways below can rely on a valid size.
  if (!DvDbTableTemplate::isValidSize(rows, columns)) return std::nullopt;

  DvDbTableTemplate table;
  table.setTableStyleId(style);
  // The old layout is read into a table that already has its size, while a template brings its own
  // size and is fitted afterwards.
  if (legacyElement_) {
    table.setSize(rows, columns);
    ReadLegacyTable(database, table, legacyElement_);
    return table;
  }
  // Whatever could be read makes a table, but that needs at least a size.
  CTableFiler::ReadTable(database, table, templateElement_);
  // Has to come before setSize, which would replace the count that tells whether anything was
  // read. A template of 3 rows with the rows property at 5 passes here and then gets 5 rows.
  if (table.numRows() == 0) return std::nullopt;
  table.setSize(rows, columns);
  // A style that was chosen for the tool counts for more than the one that the template names.
  if (!Prop(DISPID_TABLE_STYLE).IsUnspecified() && !style.isNull()) table.setTableStyleId(style);
  return table;
}

// The switches say what to take, the bits what to skip, so the sense is turned round: all on gives
// 0, and only the fields off gives kTableCopySkipFields. With the initial values all but the cell
// styles are skipped.
uint32_t CDravTableTool::CopyOptions() const {
  uint32_t options = 0;
  for (const auto& [id, skip] : kCopyOptions) {
    if (!IsOn(id)) options |= skip;
  }
  return options;
}

void CDravTableTool::ShapeTable(DvDbTable& table) const {
  DvTableFormat& format = table.editContent().editTableFormat();
  format.set(&DvTableFormat::flowDirection,
             FlowDirection{Prop(DISPID_TABLE_FLOW_DIRECTION).Integer()});
  format.set(&DvTableFormat::vertCellMargin, Prop(DISPID_TABLE_VERT_CELL_MARGIN).Number());
  format.set(&DvTableFormat::horzCellMargin, Prop(DISPID_TABLE_HORZ_CELL_MARGIN).Number());
  format.set(&DvTableFormat::isTitleSuppressed, IsOn(DISPID_TABLE_TITLE_SUPPRESSED));
  format.set(&DvTableFormat::isHeaderSuppressed, IsOn(DISPID_TABLE_HEADER_SUPPRESSED));
  table.setWidth(Prop(DISPID_TABLE_WIDTH).Number());
  table.setHeight(Prop(DISPID_TABLE_HEIGHT).Number());
  // With breaks off, the table keeps the break settings it already has.
  if (!IsOn(DISPID_TABLE_ENABLE_BREAK)) return;
  // Replaces the settings as a whole, so a member not named here falls back to its default.
  table.editBreakSettings() = {
      .enabled = true,
      .flowDirection = DvTableBreak::Direction{Prop(DISPID_TABLE_BREAK_FLOW_DIRECTION).Integer()},
      .repeatTopLabels = IsOn(DISPID_TABLE_REPEAT_TOP_LABELS),
      .repeatBottomLabels = IsOn(DISPID_TABLE_REPEAT_BOTTOM_LABELS),
      .height = Prop(DISPID_TABLE_BREAK_HEIGHT).Number(),
      .spacing = Prop(DISPID_TABLE_BREAK_SPACING).Number()};
}
