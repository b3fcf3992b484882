/*
 * Runs the parts of a palette tool's life that need no drop handling: identity and site, starting
 * commands, edits and pictures. The public operations fix the order of steps and leave the work to
 * virtual hooks such as DoExecute, OnEndEdit and RefreshImages. SetToolUnknown has to come first,
 * since running, editing and copying start from unknown_. BeginEdit and BeginEditMany turn undo
 * recording off, and it stays off until the matching end call reaches FinishEdit.
 */
#include "src/framework/base_tool.h"

#include "host/db/host_services.h"
#include "host/editor/documents.h"
#include "host/palette/property_interfaces.h"
#include "host/palette/tool_execution.h"
#include "platform/scope_exit.h"
#include "platform/user/user.h"
#include "src/manager/tool_utils.h"

namespace {

constexpr uint32_t kExecuteOptions =
    kCallExecuteCommand | kRunCommandString | kFocusDrawing | kRepeatable;

}  // namespace

ToolPtr::ToolPtr(IUnknown* tool)
    : unknown_(tool), object_(dynamic_cast<CDravBaseTool*>(DvTcGetToolObject(tool))) {}

HRESULT CDravBaseTool::SetToolUnknown(IUnknown* self) {
  return self ? Answer(&unknown_, self) : E_INVALIDARG;
}

HRESULT CDravBaseTool::GetToolUnknown(IUnknown** self) const {
  return self ? QueryInto(unknown_, self) : E_INVALIDARG;
}

HRESULT CDravBaseTool::SetSite(IUnknown* site) {
  return site ? Answer(&site_, ComCast<IDravToolSite>(site)) : E_INVALIDARG;
}

HRESULT CDravBaseTool::GetSite(IUnknown** site) const {
  return site_ ? QueryInto(site_, site) : E_FAIL;
}

DvTcCatalogItem* CDravBaseTool::GetSiteCatalogItem() const {
  DvTcCatalogItem* item = nullptr;
  if (site_) site_->GetCatalogItem(&item);
  return item;
}

bool CDravBaseTool::IsSiteReadOnly() const {
  VARIANT_BOOL readOnly = VARIANT_FALSE;
  if (site_) site_->IsReadOnly(&readOnly);
  return readOnly == VARIANT_TRUE;
}

HRESULT CDravBaseTool::GetToolState(ToolAvailability* state) const {
  if (!HasFlag(kDisabled))
    return Answer(state, HasFlag(kNeedsNoDrawing) ? kToolAvailable : kToolNeedsDrawing);
  MessageBeep(MB_ICONWARNING);
  return Answer(state, kToolDisabled);
}

StringId CDravBaseTool::GetMessageId(MessageCode code) const {
  return code == kMessageLayerHidden ? traits_.layerHiddenMessage
                                     : CMessageSource::GetMessageId(code);
}

// Empty when the tool's unknown offers no IDravStockTool, or when what that creates is not one of
// this module's tools, so callers test the result before using it.
ToolPtr CDravBaseTool::CreateNewTool() const {
  CComPtr<IUnknown> blank;
  if (const auto stockTool = ComCast<IDravStockTool>(unknown_)) stockTool->CreateTool(blank.Out());
  return ToolPtr(blank);
}

HRESULT CDravBaseTool::Load(IXMLDOMNode*) { return ResetTool(); }

HRESULT CDravBaseTool::ResetTool() {
  Reset();
  return S_OK;
}

void CDravBaseTool::Reset() {
  dropDelegate_ = ToolPtr();
  shapeTool_ = ToolPtr();
  shapeApplied_ = false;
}

HRESULT CDravBaseTool::CheckUsable() const {
  if (HasFlag(kDisabled)) {
    MessageBeep(MB_ICONWARNING);
    return E_FAIL;
  }
  // The active drawing must also be the one the host services work on; with no drawing active, or
  // while the two differ, the tool is refused.
  const DvDbDatabase* active = dvActiveDatabase();
  return OkOr(E_FAIL, active && active == dvdbHostApplicationServices()->workingDatabase());
}

HRESULT CDravBaseTool::Execute() {
  const auto wrapper = ComCast<IDravCommandWrapper>(unknown_);
  if (FAILED(CheckUsable()) || !wrapper) return E_FAIL;
  // The flags move one place right to meet the host's bits: kDefaultToolFlags is 0x4 | 0x10 | 0x20
  // = 0x34, which gives 0x1A. The mask drops flags that are no execute options, such as
  // kNeedsNoDrawing, which would arrive as 0x20.
  DvTpExecuteAsCommand(wrapper, traits_.flags >> 1 & kExecuteOptions);
  return S_OK;
}

HRESULT CDravBaseTool::ExecuteCommand() {
  activity_ = Activity::kExecuting;
  // Runs on each way out, the early return below included, so a refused command does not leave
  // IsExecuting true for a later BeginDrop or EndDrop.
  const ScopeExit becomeIdle([this] { activity_ = Activity::kIdle; });
  if (!OnBeforeExecute()) return E_FAIL;
  const bool done = DoExecute();
  OnAfterExecute();
  ToolsManager().ReportErrorMessages(*this);
  return OkOr(E_FAIL, done);
}

HRESULT CDravBaseTool::GetPropertyObjects(VARIANT* objects, VARIANT* managers) const {
  return DvTcBuildObjectSafeArrays({&unknown_, 1}, objects, managers);
}

HRESULT CDravBaseTool::SetPropertiesWindow(HWND window, IUnknown* host) {
  ToolsManager().SetPropertiesWindow(window, ComCast<IPropertiesWindowHost>(host));
  return S_OK;
}

HRESULT CDravBaseTool::BeginEdit() {
  DvTcDisableUndoRecording(true);
  if (unknown_) ToolsManager().AddEditedTool(unknown_);
  return OkOr(E_FAIL, OnBeginEdit(ToolsManager().GetEditMode()));
}

HRESULT CDravBaseTool::BeginEditMany(const VARIANT& tools) {
  DvTcDisableUndoRecording(true);
  ToolsManager().SetEditedTools(tools);
  return OkOr(E_FAIL, OnBeginEdit(ToolsManager().GetEditMode()));
}

HRESULT CDravBaseTool::EndEdit(VARIANT_BOOL cancelled) { return FinishEdit(nullptr, cancelled); }

HRESULT CDravBaseTool::EndEditMany(const VARIANT& tools, VARIANT_BOOL cancelled) {
  return FinishEdit(&tools, cancelled);
}

HRESULT CDravBaseTool::FinishEdit(const VARIANT* tools, bool cancelled) {
  // The list of edited tools may hold the last reference to this one.
  const CComPtr<IUnknown> keepAlive = unknown_;
  CDvTcToolsManager& manager = ToolsManager();
  manager.SetPropertiesWindow(nullptr, nullptr);
  DvTcDisableUndoRecording(false);
  manager.ResumeFloatingWindowsHook();
  // Each tool of a group is told in turn, and the first has emptied the list.
  if (tools) manager.SetEditedTools(*tools);
  // The hook runs before the list is cleared, and OnOperationEnd comes last, so a kind can still
  // use in OnEndEdit what it kept for the edit.
  const bool ended = OnEndEdit(manager.GetEditMode(), cancelled);
  manager.ClearEditedTools();
  OnOperationEnd();
  return OkOr(E_FAIL, ended);
}

HRESULT CDravBaseTool::CustomizeContextMenu(MenuStage stage, HMENU menu, uint32_t) {
  if (stage != kMenuStageRemoveItems || !HasFlag(kHasNoUpdateImageItem)) return S_OK;
  if (!IsMenu(menu)) return E_INVALIDARG;
  DeleteMenu(menu, kUpdateImageMenuItem);
  return S_OK;
}

// The order is set to 0 before the other tool is looked at, so a foreign tool fails with a defined
// value. Keys 3 and 5 give 0 - 1 = -1; kinds that keep the base GetSortKey compare as equal.
HRESULT CDravBaseTool::CompareTools(IUnknown* other, int32_t mode, int32_t* order) const {
  if (FAILED(Answer(order, 0))) return E_POINTER;
  const ToolPtr otherTool(other);
  if (!otherTool) return E_FAIL;
  const int32_t key = GetSortKey(mode);
  const int32_t otherKey = otherTool->GetSortKey(mode);
  return Answer(order, (key > otherKey) - (key < otherKey));
}

// A refresh that leaves the tool without its picture has failed, and the person has been told why.
HRESULT CDravBaseTool::Refresh() {
  // A picture chosen by the user and a kind without pictures both count as no failure. Even then
  // the answer is E_NOTIMPL; S_OK is never returned.
  const ErrorStatus status = UpdateImages();
  return status == eOk || status == eNotApplicable || status == eNotImplemented ? E_NOTIMPL
                                                                                : E_FAIL;
}

// The overlay is refreshed even if the images fail, but an image error outranks its result. Images
// eNotImplemented with overlay eOk gives eOk; images eOk with overlay eNotImplemented gives
// eNotImplemented.
ErrorStatus CDravBaseTool::UpdateImages(uint32_t mode) {
  uint32_t flags = 0;
  if (const auto toolFlags = ComCast<IDravToolFlags>(site_)) toolFlags->GetFlags(&flags);
  if (flags & IDravToolFlags::kCustomImage) return eNotApplicable;
  const ErrorStatus images = RefreshImages(mode);
  const ErrorStatus overlay = RefreshOverlayImage();
  return images == eOk || images == eNotImplemented ? overlay : images;
}
