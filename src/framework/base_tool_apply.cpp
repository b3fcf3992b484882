// While a tool puts something into the drawing, its properties are the drawing's current settings.
// The host brackets that time with the drop hook for a paste, and the macro reactor for a command.
#include "host/catalog/catalog_manager.h"
#include "host/db/block_record.h"
#include "host/editor/documents.h"
#include "host/util/utilities.h"
#include "platform/files/path.h"
#include "src/framework/base_tool.h"
#include "src/framework/paste_drawing.h"
#include "src/manager/tool_utils.h"

namespace {

// A host may paste a drawing file by way of a block that is named after it.
void ErasePasteBlock(DvDbDatabase& drawing) {
  const CString name = PathRemoveExtensionW(kPasteDrawingName);
  if (const auto block = OpenRecord<DvDbBlockTableRecord>(drawing, name, kForWrite)) block->erase();
}

}  // namespace

HRESULT CDravBaseTool::SetFlyoutShapes(const VARIANT& ids) {
  flyoutShapeIds_.clear();
  for (const VARIANT& id : ElementsOf(ids)) flyoutShapeIds_.push_back(TextOf(id).value_or(L""));
  return S_OK;
}

DvTcTool* CDravBaseTool::FindShapeCatalogItem() const {
  const auto id =
      flyoutShapeIds_.empty() ? std::nullopt : DvUt::StringToGuid(flyoutShapeIds_.front());
  if (!id) return nullptr;
  const DvTcCatalogItem* own = GetSiteCatalogItem();
  DvTcScheme* scheme = own ? own->GetScheme() : DvTcGetManager();
  DvTcCatalogItem* item = scheme ? scheme->FindItem(*id) : nullptr;
  return item ? item->AsTool() : nullptr;
}

void CDravBaseTool::AttachShapeTool(DvTcTool* flyout) {
  // A shape tool that has been applied is the only one that knows what to put back.
  if (!flyout || shapeApplied_) return;
  shapeTool_ = CreateNewTool();
  if (shapeTool_) shapeTool_->Load(flyout->GetToolData());
}

ApplyResult CDravBaseTool::ApplyPropertiesToCurrentDatabase() {
  if (shapeTool_) {
    shapeApplied_ = true;
    return shapeTool_->ApplyPropertiesToCurrentDatabase();
  }
  return dvCurrentDatabase() ? ApplyPropertiesToDatabase(*dvCurrentDatabase()) : false;
}

bool CDravBaseTool::RestorePropertiesInCurrentDatabase() {
  shapeApplied_ = false;
  if (shapeTool_) return shapeTool_->RestorePropertiesInCurrentDatabase();
  return dvCurrentDatabase() && RestorePropertiesInDatabase(*dvCurrentDatabase());
}

ApplyResult CDravBaseTool::ApplyUnderLock() {
  AttachShapeTool(FindShapeCatalogItem());
  const DvApDocumentLock lock;
  return ApplyPropertiesToCurrentDatabase();
}

bool CDravBaseTool::RestoreUnderLock() {
  const DvApDocumentLock lock;
  return RestorePropertiesInCurrentDatabase();
}

HRESULT CDravBaseTool::BeginDrop(VARIANT_BOOL* cancel) {
  if (!cancel) return E_POINTER;
  ToolsManager().ClearErrorMessages();
  if (dropDelegate_) {
    dropDelegate_->AttachShapeTool(FindShapeCatalogItem());
    return dropDelegate_->BeginDrop(cancel);
  }
  if (IsExecuting()) DvTcDisableUndoRecording(true);
  return Answer(cancel, ToVariantBool(ApplyUnderLock().stop));
}

void CDravBaseTool::OnEndDrop(bool) { RestoreUnderLock(); }

HRESULT CDravBaseTool::EndDrop(VARIANT_BOOL completedFlag) {
  if (dropDelegate_) return dropDelegate_->EndDrop(completedFlag);
  const bool completed = completedFlag == VARIANT_TRUE;
  OnEndDrop(completed);
  if (IsExecuting()) DvTcDisableUndoRecording(false);
  if (DvDbDatabase* drawing = dvCurrentDatabase()) {
    const DvApDocumentLock lock;
    if (IsExecuting() && !completed) drawing->undoController()->abandonCommand(true);
    ErasePasteBlock(*drawing);
  }
  // Nothing was drawn, so nothing is hidden.
  if (!completed) ToolsManager().RemoveErrorMessage(kMessageLayerHidden);
  ToolsManager().ReportErrorMessages(*this);
  OnOperationEnd();
  return S_OK;
}

HRESULT CDravBaseTool::BeginMacro() {
  ToolsManager().ClearErrorMessages();
  static_cast<void>(ApplyUnderLock());
  return S_OK;
}

HRESULT CDravBaseTool::EndMacro() {
  RestoreUnderLock();
  ToolsManager().ReportErrorMessages(*this);
  return S_OK;
}
