// Finding, reading, checking and downloading the block tool's source drawing.
#include "host/util/utilities.h"
#include "platform/user/user.h"
#include "src/framework/source_file.h"
#include "src/manager/block_import.h"
#include "src/manager/download.h"
#include "src/manager/tool_paths.h"
#include "src/pathutil/same_path.h"
#include "src/resources/resource_library.h"
#include "src/tools/block/block_tool.h"

std::optional<CString> CDravBlockTool::ResolveSourceFile() const {
  return DvTcFindFile(SourceFile());
}

std::optional<CString> CDravBlockTool::ResolvePastedSource() const {
  return IsXref() ? DvTcFindContentFile(SourceFile()) : ResolveSourceFile();
}

// The present drawing is kept only if the source still resolves to the same file. A path that no
// longer resolves goes to OpenSourceDatabase, which drops the old drawing and answers
// eFileNotFound.
ErrorStatus CDravBlockTool::GetSourceDatabase() {
  const std::optional<CString> path = ResolveSourceFile();
  const bool cached = source_ && path && HvAreSamePath(*path, source_->getFilename());
  return cached ? eOk : OpenSourceDatabase();
}

ErrorStatus CDravBlockTool::OpenSourceDatabase() {
  const std::optional<CString> path = ResolveSourceFile();
  SideDrawing drawing = path ? OpenDrawingFile(*path) : SideDrawing{.status = eFileNotFound};
  // Assigned whatever the status, so a drawing from an earlier path cannot outlive a failed open
  // and be taken for the current source.
  source_ = std::move(drawing.database);
  return drawing.status;
}

DbPtr<DvDbBlockTableRecord> CDravBlockTool::OpenBlockRecord() {
  // A status that is returned here becomes a pointer that tests false and carries the error, so
  // callers need one check for a missing file and a missing block alike.
  if (const ErrorStatus status = GetSourceDatabase(); status != eOk) return status;
  if (!IsNamedBlock()) return OpenModelSpace(*source_);
  const DvDbObjectId block = GetBlockTableRecordId(BlockName(), *source_);
  if (block.isNull()) return eKeyNotFound;
  return OpenForRead<DvDbBlockTableRecord>(block);
}

// Reads the file afresh, and so leaves the present content for the run that usually follows.
bool CDravBlockTool::FindBlockInSource() {
  // For a whole drawing it is enough that the file is found; it is not read here.
  if (!IsNamedBlock()) return ResolveSourceFile().has_value();
  if (OpenSourceDatabase() != eOk) return false;
  const auto block = OpenBlockRecord();
  // OpenBlockRecord reuses the drawing that was just read. A block that is itself an external
  // reference in the source counts as not found.
  return block && !block->isFromExternalReference();
}

HRESULT CDravBlockTool::ValidateSource() {
  const std::optional<CString> path = ResolvePastedSource();
  if (!path || !FindBlockInSource()) {
    AfxMessageBox(DvTcFormatString(IDS_SOURCE_NOT_FOUND, SourceFile(), BlockName()));
    return E_FAIL;
  }
  return ConfirmSourceLocation(Prop(DISPID_BLOCK_SOURCE_FILE), *path, IDS_SOURCE_MOVED);
}

HRESULT CDravBlockTool::DownloadSource() {
  if (!DvUt::IsUrl(SourceFile())) return E_NOTIMPL;
  std::optional<ERROR_MESSAGE> unwritten;
  const std::optional<CString> copy =
      DvTcDownloadFile(SourceFile(), ToolsManager().GetDownloadFolder(), &unwritten);
  if (unwritten) PrintMessage(*unwritten);
  if (!copy) return E_NOTIMPL;
  // Stored directly and not through PointAt: the copy holds the same drawing, so the block name
  // and the dynamic state stay as they are.
  SetPropertyString(DISPID_BLOCK_SOURCE_FILE, *copy);
  UpdateImages();
  return S_OK;
}
