// The command that draws a section plane. When a tool runs it, the tool gives the section its look.
#include "host/db/section.h"
#include "host/editor/draw_commands.h"
#include "host/editor/editor.h"
#include "host/palette/tool_execution.h"
#include "platform/com/dispatch.h"

namespace {

const DvEdCommand kSectionPlane(L"SECTIONPLANE", [](DvEdInput& input) {
  const DvGePoint3dArray ends = input.getPoints(2);
  if (ends.size() < 2) return CommandOutcome::kCancelled;
  // The plane stands upright on the line between the points, so two points that meet in plan,
  // even at different heights, give it no direction.
  if ((ends[1] - ends[0]).lengthInPlan() == 0) {
    dvutPrintf(L"The two points of a section plane must differ in plan.\n");
    return CommandOutcome::kFailed;
  }
  auto section = std::make_unique<DvDbSection>(ends[0], ends[1]);
  if (IUnknown* tool = DvTpGetExecutingTool()) {
    InvokeByName(tool, L"ApplyPropertiesTo", DISPATCH_METHOD,
                 {CComVariant::Pointer(static_cast<DvRxObject*>(section.get()))});
  }
  return dvedDrawEntity(std::move(section));
});

}  // namespace
