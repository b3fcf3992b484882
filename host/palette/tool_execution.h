// Running a tool as a command of the current document.
#pragma once

#include "host/catalog/catalog_item.h"
#include "host/editor/commands.h"
#include "host/palette/tool_interfaces.h"

enum ExecuteOption : uint32_t {
  kCallExecuteCommand = 0x2,
  kRunCommandString = 0x4,
  // A palette window would keep the focus in the drawing and offer the tool for repeating.
  kFocusDrawing = 0x8,
  kRepeatable = 0x10,
};

// What a tool calls when it is clicked. The run stands inside one BeginMacro and EndMacro when the
// tool has that reactor.
void DvTpExecuteAsCommand(IDravCommandWrapper* wrapper, uint32_t options);

// The tool whose run this is, for a command that takes its settings from it; else null.
IUnknown* DvTpGetExecutingTool();

// A run that some other module drives, of which it tells the palette with the three calls below.
struct DvTpOutsideRun {
  bool executing = false;
  bool holdsToolForRepeat = false;
  bool playingMacro = false;

  bool operator==(const DvTpOutsideRun&) const = default;
};
const DvTpOutsideRun& DvTpGetOutsideRun();
// Beginning also starts the playback of the tool's macro.
void DvTpSetExecutingFlag(bool begin);
void DvTpSetToolForRepeatExecution(bool begin);
void DvTpPopHandleMenuMacroMessageDuringPlayback();

CommandOutcome ClickTool(DvTcTool& tool);
// A drag into the drawing. A tool that has nothing to drag runs as if it were clicked.
CommandOutcome DragTool(DvTcTool& tool);
