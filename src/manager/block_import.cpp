#include "src/manager/block_import.h"

#include "host/db/arrow.h"
#include "host/db/block_record.h"
#include "host/editor/system_variables.h"
#include "src/manager/drawing_utils.h"
#include "src/manager/tool_paths.h"

DvDbObjectId GetBlockTableRecordId(std::wstring_view name, const DvDbDatabase& database) {
  const DvDbObjectId block = FindRecord<DvDbBlockTableRecord>(database, name);
  return block == ModelSpaceId(database) ? DvDbObjectId() : block;
}

std::optional<CString> GetCurrentDrawingPath() {
  if (dvedGetVar(L"DWGTITLED").value_or(ShortValue(0)) == ShortValue(0)) return std::nullopt;
  const auto text = [](std::wstring_view name) { return *dvedGetVar(name)->get<CString>(); };
  return text(L"DWGPREFIX") + text(L"DWGNAME");
}

SideDrawing OpenDrawingFile(const CString& file) {
  auto database = std::make_unique<DvDbDatabase>(DvDbDatabase::kEmpty);
  const ErrorStatus status = DvTcReadDrawingFile(*database, DvTcExpandToolPathVariables(file));
  if (status != eOk) return {nullptr, status, database->readReport()};
  return {std::move(database), status};
}

bool DatabaseHasBlock(std::wstring_view name, const DvDbDatabase& database) {
  const auto block = OpenRecord<DvDbBlockTableRecord>(database, name);
  return block && !block->isFromExternalReference();
}

bool DrawingHasBlock(std::wstring_view name, const CString& file) {
  const SideDrawing drawing = OpenDrawingFile(file);
  return drawing.database && DatabaseHasBlock(name, *drawing.database);
}

ErrorStatus DvTcImportBlock(const CString& file, std::wstring_view name, DvDbDatabase& target) {
  const SideDrawing source = OpenDrawingFile(file);
  if (!source.database) return source.status;
  const DvDbObjectId block = GetBlockTableRecordId(name, *source.database);
  if (block.isNull()) return eKeyNotFound;
  return DvTcWblockCloneWithSortEnts(*source.database, target, block, /*ignoreDuplicates=*/true);
}

DvDbObjectId DvTcLoadArrowBlock(std::wstring_view arrow, CString& drawingFile,
                                DvDbDatabase& target) {
  if (arrow.empty()) return {};
  const DvDbObjectId present = DvDmUtil::findArrow(target, arrow).block;
  if (!present.isNull()) return present;
  const std::optional<CString> file = DvTcFindFile(drawingFile);
  if (!file) return {};
  drawingFile = *file;
  DvTcImportBlock(*file, arrow, target);
  return GetBlockTableRecordId(arrow, target);
}
