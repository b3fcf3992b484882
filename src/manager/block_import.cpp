#include "src/manager/block_import.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/file.h"
#include "platform/files/native_path.h"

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

namespace {

// A file that is written anew shows another identity when it was renamed into place, and another
// time or size when it was written in place.
struct FileVersion {
  friend bool operator==(const FileVersion&, const FileVersion&) = default;

  FileIdentity identity;
  std::filesystem::file_time_type written;
  uintmax_t size = 0;
};

}  // namespace

struct OneReadPerDrawing::Drawing {
  CString path;
  FileVersion version;
  std::shared_ptr<const DvDbDatabase> database;
};

namespace {

OneReadPerDrawing* g_reads = nullptr;

std::optional<FileVersion> VersionOf(const CString& path) {
  const std::optional<std::string> native = NativePath(path);
  const FileHandle file = CreateFileW(path, FILE_QUERY_ONLY, FILE_SHARE_READ);
  const std::optional<FileIdentity> identity =
      file ? GetFileInformationByHandle(file) : std::nullopt;
  if (!native || !identity) return std::nullopt;
  std::error_code failed;
  const auto written = std::filesystem::last_write_time(*native, failed);
  const auto size = failed ? 0 : std::filesystem::file_size(*native, failed);
  if (failed) return std::nullopt;
  return FileVersion{*identity, written, size};
}

SideDrawing ReadDrawingFile(const CString& path) {
  auto database = std::make_shared<DvDbDatabase>(DvDbDatabase::kEmpty);
  const ErrorStatus status = DvTcReadDrawingFile(*database, path);
  return {status == eOk ? std::move(database) : nullptr, status};
}

}  // namespace

OneReadPerDrawing::OneReadPerDrawing() : outer_(std::exchange(g_reads, this)) {}

OneReadPerDrawing::~OneReadPerDrawing() { g_reads = outer_; }

SideDrawing OpenDrawingFile(const CString& file) {
  const CString path = DvTcExpandToolPathVariables(file);
  if (!g_reads) return ReadDrawingFile(path);
  // Read before the file is read, so that a change while it is read shows the next time.
  const std::optional<FileVersion> version = VersionOf(path);
  std::vector<OneReadPerDrawing::Drawing>& drawings = g_reads->drawings_;
  const auto known = std::ranges::find(drawings, path, &OneReadPerDrawing::Drawing::path);
  if (known != drawings.end() && version && known->version == *version) return {known->database};
  SideDrawing read = ReadDrawingFile(path);
  if (known != drawings.end()) drawings.erase(known);
  if (read.database && version) drawings.push_back({path, *version, read.database});
  return read;
}

bool DrawingHasBlock(std::wstring_view name, const CString& file) {
  const SideDrawing drawing = OpenDrawingFile(file);
  if (!drawing.database) return false;
  const auto block = OpenRecord<DvDbBlockTableRecord>(*drawing.database, name);
  return block && !block->isFromExternalReference();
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
