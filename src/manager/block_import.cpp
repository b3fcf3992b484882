/*
 * Opens drawing files as side databases and copies blocks from them into a target drawing. Queries
 * and imports that start from a file go through OpenDrawingFile, which reads the file anew outside
 * a OneReadPerDrawing scope and looks in g_kept first inside one. That list is shared by all
 * scopes and stays filled between them. Shared pointers keep a database alive for its users after
 * its entry is dropped.
 */
#include "src/manager/block_import.h"

#include <algorithm>

#include "host/db/arrow.h"
#include "host/db/block_record.h"
#include "host/editor/system_variables.h"
#include "platform/files/file.h"
#include "src/manager/drawing_utils.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tools_manager.h"

DvDbObjectId GetBlockTableRecordId(std::wstring_view name, const DvDbDatabase& database) {
  const DvDbObjectId block = FindRecord<DvDbBlockTableRecord>(database, name);
  return block == ModelSpaceId(database) ? DvDbObjectId() : block;
}

std::optional<CString> GetCurrentDrawingPath() {
  // A variable that cannot be read counts as 0, so no path is given then either.
  if (dvedGetVar(L"DWGTITLED").value_or(ShortValue(0)) == ShortValue(0)) return std::nullopt;
  const auto text = [](std::wstring_view name) { return *dvedGetVar(name)->get<CString>(); };
  return text(L"DWGPREFIX") + text(L"DWGNAME");
}

namespace {

struct KeptDrawing {
  CString path;
  FileVersion version;
  std::shared_ptr<const DvDbDatabase> database;
  bool used = true;
};

std::vector<KeptDrawing> g_kept;
int g_scopes = 0;

SideDrawing ReadDrawingFile(const CString& path) {
  auto database = std::make_shared<DvDbDatabase>(DvDbDatabase::kEmpty);
  const ErrorStatus status = DvTcReadDrawingFile(*database, path);
  if (status != eOk) return {nullptr, status, database->readReport()};
  return {std::move(database), status};
}

void Keep(KeptDrawing drawing) {
  // Registers the cleanup when the list goes from empty to filled. That can happen more than once,
  // and clearing an empty list again does no harm.
  if (g_kept.empty()) ToolsManager().AddCleanup([] { g_kept.clear(); });
  g_kept.push_back(std::move(drawing));
}

}  // namespace

OneReadPerDrawing::OneReadPerDrawing() {
  if (g_scopes++ == 0) {
    // Only the outermost scope starts a new round of marks. If one round uses files A and B and
    // the next only B, A goes when the second round ends.
    for (KeptDrawing& drawing : g_kept) drawing.used = false;
  }
}

OneReadPerDrawing::~OneReadPerDrawing() {
  if (--g_scopes == 0)
    std::erase_if(g_kept, [](const KeptDrawing& drawing) { return !drawing.used; });
}

SideDrawing OpenDrawingFile(const CString& file) {
  const CString path = DvTcExpandToolPathVariables(file);
  if (g_scopes == 0) return ReadDrawingFile(path);
  // Taken before the file is read, so that a change while it is read shows the next time.
  const std::optional<FileVersion> version = GetFileVersion(path);
  const auto known = std::ranges::find(g_kept, path, &KeptDrawing::path);
  if (known != g_kept.end() && version && known->version == *version) {
    known->used = true;
    return {known->database};
  }
  // The old entry goes before the new read, so a path has at most one entry, and a file that now
  // fails to read leaves none.
  if (known != g_kept.end()) g_kept.erase(known);
  SideDrawing read = ReadDrawingFile(path);
  if (read.database && version) Keep({path, *version, read.database});
  return read;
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
  // An arrow already in the target is used as it is, without opening the drawing file.
  const DvDbObjectId present = DvDmUtil::findArrow(target, arrow).block;
  if (!present.isNull()) return present;
  const std::optional<CString> file = DvTcFindFile(drawingFile);
  if (!file) return {};
  drawingFile = *file;
  // The status can be dropped because the lookup below gives null if the block did not arrive.
  DvTcImportBlock(*file, arrow, target);
  return GetBlockTableRecordId(arrow, target);
}
