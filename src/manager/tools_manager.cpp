#include "src/manager/tools_manager.h"

#include <algorithm>

#include "host/db/host_services.h"
#include "host/editor/current_styles.h"
#include "host/editor/documents.h"
#include "host/editor/editor.h"
#include "host/util/utilities.h"
#include "platform/files/path.h"
#include "platform/scope_exit.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/typelib/tool_interfaces.h"

namespace {

CDvTcToolsManager toolsManager;

// The user may look into other tables, but the drawing keeps its own.
std::optional<CString> AskForPlotStyle() {
  const DvApDocumentLock lock;
  const ScopeExit putBack(
      [table = getCurrentActivePlotStyleTable()] { setCurrentActivePlotStyleTable(table); });
  return RunPlotStyleOtherDialog();
}

}  // namespace

CDvTcToolsManager& ToolsManager() { return toolsManager; }

CDvTcToolsManager::CDvTcToolsManager() {
  commandCatalog_.SetPath(dvdbHostApplicationServices()->supportFile(L"Commands.dtc"));
}

void CDvTcToolsManager::SetPropertiesWindow(HWND window, CComPtr<IUnknown> host) {
  propertiesWindow_ = window;
  propertiesWindowHost_ = std::move(host);
}

void CDvTcToolsManager::AddEditedTool(IUnknown* tool) {
  editMode_ = EditMode::kOneTool;
  editedTools_.emplace_back(tool);
}

void CDvTcToolsManager::SetEditedTools(const VARIANT& tools) {
  if (editMode_ == EditMode::kSeveralTools && ElementsOf(tools).size() == editedTools_.size())
    return;
  editMode_ = EditMode::kSeveralTools;
  editedTools_ = DvUt::CopySafeArrayToUnknownArray(tools);
}

void CDvTcToolsManager::ClearEditedTools() {
  editMode_ = EditMode::kNone;
  editedTools_.clear();
  plotStyleRequests_ = 0;
}

void CDvTcToolsManager::SuspendFloatingWindowsHook() {
  EnableFloatingWindowsHook(false);
  ++floatingHookCount_;
  EnableWindow(propertiesWindow_, true);
}

void CDvTcToolsManager::ResumeFloatingWindowsHook() {
  for (; floatingHookCount_ > 0; --floatingHookCount_) EnableFloatingWindowsHook(true);
}

std::vector<CEditedTool*> CDvTcToolsManager::EditedToolObjects() const {
  std::vector<CEditedTool*> objects;
  for (IUnknown* tool : editedTools_) {
    if (auto* object = dynamic_cast<CEditedTool*>(DvTcGetToolObject(tool)))
      objects.push_back(object);
  }
  return objects;
}

bool CDvTcToolsManager::AllApplyToolsHaveProperty(DISPID id) const {
  const std::vector<CEditedTool*> tools = EditedToolObjects();
  return editMode_ != EditMode::kNone && tools.size() == editedTools_.size() &&
         std::ranges::all_of(tools, [&](const CEditedTool* tool) { return tool->Holds(id); });
}

std::vector<CComVariant> CDvTcToolsManager::CollectApplyToolsValues(DISPID id) const {
  std::vector<CComVariant> values;
  for (const CEditedTool* tool : EditedToolObjects()) {
    if (auto value = tool->GetSpecifiedValue(id)) values.push_back(std::move(*value));
  }
  return values;
}

CommonValue CDvTcToolsManager::GetCommonValue(const VARIANT& tools, DISPID id) {
  return GetCommonValueOfArray(DvUt::CopySafeArrayToUnknownArray(tools), id);
}

CommonValue CDvTcToolsManager::GetCommonValueOfArray(const ToolList& tools, DISPID id) {
  std::optional<CComVariant> common;
  for (IUnknown* unknown : tools) {
    const auto tool = ComCast<IDravPropTool>(unknown);
    if (!tool) continue;
    VARIANT_BOOL exists = VARIANT_FALSE;
    tool->HasProperty(id, &exists);
    if (exists != VARIANT_TRUE) return {common.value_or(CComVariant()), true};
    CComVariant value;
    tool->GetValue(id, value.Out());
    if (common && !VariantEquals(*common, value)) return {value, true};
    common = std::move(value);
  }
  return {common.value_or(CComVariant()), false};
}

bool CDvTcToolsManager::ChoosePlotStyleForApplyTools(DISPID id) {
  if (editMode_ == EditMode::kNone) return false;
  if (++plotStyleRequests_ != editedTools_.size()) return true;
  plotStyleRequests_ = 0;
  const std::optional<CString> name = AskForPlotStyle();
  SuspendFloatingWindowsHook();
  if (!name) return true;
  for (CEditedTool* tool : EditedToolObjects()) tool->StoreText(id, *name);
  return true;
}

bool CDvTcToolsManager::AddErrorMessage(ERROR_MESSAGE message) {
  const auto same = [&](const ERROR_MESSAGE& pending) {
    return pending.code == message.code && pending.arguments == message.arguments;
  };
  if (std::ranges::any_of(messages_, same)) return false;
  messages_.push_back(std::move(message));
  return true;
}

void CDvTcToolsManager::RemoveErrorMessage(MessageCode code) {
  std::erase_if(messages_, [&](const ERROR_MESSAGE& message) { return message.code == code; });
}

bool CDvTcToolsManager::FirstNoticeOfUnreadableValues(const GUID& tool) {
  return toolsWithUnreadableValues_.insert(tool).second;
}

void CDvTcToolsManager::ReportErrorMessages(const CMessageSource& tool) {
  for (const ERROR_MESSAGE& message : std::exchange(messages_, {})) tool.PrintMessage(message);
}

void CDvTcToolsManager::InitReservedStrings() {
  for (int number = 0; number <= static_cast<int>(ReservedString::kModel); ++number) {
    const auto value = static_cast<ReservedString>(number);
    const CString global = dvdbGetReservedString(value, Spelling::kGlobal);
    const CString local = dvdbGetReservedString(value, Spelling::kLocal);
    if (!global.IsEmpty() && !local.IsEmpty()) reservedStrings_.push_back({global, local, value});
  }
}

const std::vector<DVTCTOOLS_RESERVEDSTRING>& CDvTcToolsManager::ReservedStrings() {
  if (reservedStrings_.empty()) InitReservedStrings();
  return reservedStrings_;
}

CString CDvTcToolsManager::GlobalSpelling(std::wstring_view name) {
  for (const auto& reserved : ReservedStrings()) {
    if (EqualsNoCase(reserved.local, name)) return reserved.global;
  }
  return name;
}

CString CDvTcToolsManager::LocalSpelling(std::wstring_view name) {
  for (const auto& reserved : ReservedStrings()) {
    if (EqualsNoCase(reserved.global, name)) return reserved.local;
  }
  return name;
}

CString CDvTcToolsManager::GetDownloadFolder() {
  if (downloadFolder_.IsEmpty()) {
    downloadFolder_ = PathAppendW(DvTcExpandToolPathVariables(L"%RoamableSupportFolder%"),
                                  L"ToolPaletteDownloads");
  }
  return downloadFolder_;
}

void CDvTcToolsManager::AddCleanup(void (*freeTable)()) { cleanups_.push_back(freeTable); }

void CDvTcToolsManager::Cleanup() {
  commandCatalog_.Unload();
  for (const auto freeTable : std::exchange(cleanups_, {})) freeTable();
}
