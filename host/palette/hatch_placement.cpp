#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/hatch/hatch.h"
#include "host/editor/editor.h"
#include "host/palette/placement.h"

namespace {

// The first hatch in a block that is inserted in model space.
const DvDbHatch* FindSample(const DvDbDatabase& content) {
  for (const DvDbObjectId inserted : OpenModelSpace(content)->entityIds()) {
    const auto* reference = Peek<DvDbBlockReference>(inserted);
    const auto* block =
        reference ? Peek<DvDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
    if (!block) continue;
    for (const DvDbObjectId id : block->entityIds()) {
      if (const auto* hatch = Peek<DvDbHatch>(id)) return hatch;
    }
  }
  return nullptr;
}

CommandOutcome FailHatch(std::wstring_view reason) {
  dvutPrintf(L"\nNo hatch was made: %s.", reason);
  return CommandOutcome::kFailed;
}

}  // namespace

// The sample has its pattern's definition, scale and angle in it. So the pattern file is not read
// again, and the hatch variables, which repeat the scale and the angle, are not applied on top.
CommandOutcome PlaceHatch(const CONTENT_DROP_DESCRIPTOR& descriptor, DvDbDatabase& target) {
  const CString& path = descriptor.drawingPath;
  DvDbDatabase content(DvDbDatabase::kEmpty);
  if (content.readFile(path) != eOk) return FailPlacement(path, content.readReport());
  const DvDbHatch* sample = FindSample(content);
  if (!sample) return FailPlacement(path, L"It holds no hatch.");

  const auto from = dvedGetPoint(L"First corner");
  const auto to = from ? dvedGetPoint(L"Opposite corner") : std::nullopt;
  if (!to) return CommandOutcome::kCancelled;
  if (from->x == to->x || from->y == to->y) return FailHatch(L"the boundary encloses nothing");

  std::unique_ptr<DvDbHatch> hatch = Clone(*sample);
  hatch->removeLoops();
  hatch->appendLoop({*from, {to->x, from->y}, *to, {from->x, to->y}});
  if (hatch->evaluateHatch() != eOk)
    return FailHatch(L"it would be too dense for so large an area");
  hatch->setDatabaseDefaults(target);
  const auto added = AppendToModelSpace(target, std::move(hatch));
  if (added.status() == eInvalidInput) return FailHatch(L"it would be too large to draw");
  return added ? CommandOutcome::kDone : FailPlacement(path);
}
