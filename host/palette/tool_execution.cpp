/*
 * Runs a catalog tool's COM object as a command and remembers which tool is running. Clicks and
 * drags both go through Use, which loads the object, checks its state and source, runs it in a
 * command scope and undoes changes to the catalog tool if the run fails. A running tool can call
 * DvTpExecuteAsCommand, which makes it the executing tool for commands that want its settings.
 */
#include "host/palette/tool_execution.h"

#include "host/palette/drop_interfaces.h"
#include "host/palette/paste.h"
#include "host/palette/tool_objects.h"
#include "host/util/utilities.h"
#include "platform/scope_exit.h"

namespace {

// Holds no reference. DvTpExecuteAsCommand sets it for the length of its own call, during which
// the caller's wrapper must stay alive.
IUnknown* executingTool = nullptr;
DvTpOutsideRun outsideRun;

CommandOutcome OutcomeOf(HRESULT result) {
  return SUCCEEDED(result) ? CommandOutcome::kDone : CommandOutcome::kFailed;
}

CommandOutcome RunCommandString(IDravCommandWrapper& wrapper) {
  CComBSTR macro;
  if (FAILED(wrapper.GetCommandString(macro.Out()))) return CommandOutcome::kFailed;
  return dvedRunMacro(macro.Text());
}

CommandOutcome Click(IDravTool& object, const DvTcTool&) { return OutcomeOf(object.Execute()); }

CommandOutcome Drag(IDravTool& object, const DvTcTool& tool) {
  const auto source = ComCast<IDravToolDragSource>(&object);
  if (!source) return Click(object, tool);
  const auto listOf = [](const GUID& id) {
    return CComVariant::Array(VT_VARIANT, {DvUt::GuidToString(id)});
  };
  const CComVariant tools = listOf(tool.GetID());
  const CComVariant stockTools = listOf(tool.GetClass());
  const CDvTcUiDataSource content;
  IDataObject* data = content.GetDataObject();
  if (FAILED(source->DragIntoDrawing(&tools, &stockTools, data, MK_LBUTTON)))
    return CommandOutcome::kFailed;

  // A drag can succeed without supplying anything in the native format. Nothing is pasted then,
  // and the tool runs as a click once the drag has ended.
  const bool hasContent = OffersFormat(data, NativeClipboardFormat());
  if (hasContent) {
    // Must come before the paste, so that the data already names its tool when it is placed.
    ComCast<IDravDataSource>(data)->SetTool(&object);
    dvedPasteItem(data);
  }
  source->EndDrag();
  return hasContent ? CommandOutcome::kDone : Click(object, tool);
}

// The tool may fetch and check its source first. One that then fails stays as it was.
CommandOutcome Use(DvTcTool& tool, CommandOutcome (*run)(IDravTool&, const DvTcTool&)) {
  const auto object = RequireToolObject(DvTcGetDravToolToExecute(tool), tool);
  // Starts as disabled, so an object that gives no answer does not run. kToolNeedsDrawing does not
  // stop the run here.
  ToolAvailability state = kToolDisabled;
  object->GetToolState(&state);
  if (state == kToolDisabled) return CommandOutcome::kFailed;

  // Taken before the source is fetched, since saving the object below rewrites the tool's data.
  // Each return without Keep restores the snapshot.
  ToolChanges changes(tool);
  const bool downloaded = object->DownloadSource() == S_OK;
  const HRESULT validated = object->ValidateSource();
  if (FAILED(validated) && validated != E_NOTIMPL) return CommandOutcome::kFailed;
  // Either may have pointed the tool at another file. A shape's data is not the flyout's.
  if ((downloaded || validated == S_OK) && !tool.IsFlyoutEnabled()) SaveToolObject(*object, tool);

  const DvEdCommandScope command;
  DvEdCommandScope::report(run(*object, tool));
  // A cancelled run keeps the changes too; only a failed one loses them.
  if (DvEdCommandScope::outcome() != CommandOutcome::kFailed) changes.Keep();
  return DvEdCommandScope::outcome();
}

}  // namespace

void DvTpExecuteAsCommand(IDravCommandWrapper* wrapper, uint32_t options) {
  const DvEdCommandScope command;
  const ScopedValue running(executingTool, wrapper);
  const auto reactor = ComCast<IDravMenuMacroReactor>(wrapper);
  if (reactor) reactor->BeginMacro();
  if (options & kCallExecuteCommand) DvEdCommandScope::report(OutcomeOf(wrapper->ExecuteCommand()));
  if (options & kRunCommandString) DvEdCommandScope::report(RunCommandString(*wrapper));
  if (reactor) reactor->EndMacro();
}

IUnknown* DvTpGetExecutingTool() { return executingTool; }

const DvTpOutsideRun& DvTpGetOutsideRun() { return outsideRun; }

// Ending leaves playingMacro as it is; only the Pop call below clears that.
void DvTpSetExecutingFlag(bool begin) {
  outsideRun.executing = begin;
  if (begin) outsideRun.playingMacro = true;
}

void DvTpSetToolForRepeatExecution(bool begin) { outsideRun.holdsToolForRepeat = begin; }

void DvTpPopHandleMenuMacroMessageDuringPlayback() { outsideRun.playingMacro = false; }

CommandOutcome ClickTool(DvTcTool& tool) { return Use(tool, Click); }

CommandOutcome DragTool(DvTcTool& tool) { return Use(tool, Drag); }
