// The exports through which other modules of the host run with a tool's properties.
#include "host/palette/tool_execution.h"
#include "host/palette/tool_objects.h"
#include "src/framework/base_tool.h"
#include "src/module/exports.h"

namespace {

// From the call that begins to the one that ends.
CComPtr<IDravTool> appliedTool;

}  // namespace

BOOL SetPropertiesInDatabase(IDravTool* tool, BOOL apply, BOOL begin) {
  const ToolPtr object(tool);
  if (!object) return false;
  return begin && apply ? object->ApplyUnderLock().ok : object->RestoreUnderLock();
}

void dvedSetPropertiesInDatabase(const GUID* toolId, BOOL begin) {
  if (begin) {
    DvTcTool* item = toolId ? DvTcFindTool(*toolId) : nullptr;
    if (!item) return;
    appliedTool = DvTcGetDravToolToExecute(*item);
  }
  if (!appliedTool) return;
  DvTpSetExecutingFlag(begin);
  SetPropertiesInDatabase(appliedTool, true, begin);
  DvTpSetToolForRepeatExecution(begin);
  if (begin) return;
  DvTpPopHandleMenuMacroMessageDuringPlayback();
  appliedTool = nullptr;
}
