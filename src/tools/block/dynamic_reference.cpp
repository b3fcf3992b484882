/*
 * Changes the state of a dynamic block's reference at the block's own size, then fits the hatches
 * to the result. ChangeDynamicState opens the reference, has CUnscaledReference hold its scale
 * off, and runs the caller's change; only a successful change goes on to the hatches. The scale
 * comes back when the scope ends, after a failure too.
 */
#include "src/tools/block/dynamic_reference.h"

#include "host/db/block_record.h"
#include "host/db/hatch/hatch.h"
#include "src/manager/tool_utils.h"

namespace {

ErrorStatus UpdateHatchBoundaries(DvDbObjectId blockId) {
  const auto block = OpenForRead<DvDbBlockTableRecord>(blockId);
  if (!block) return block.status();
  const DvTcWorkingDatabaseGuard working(block->database());
  for (const DvDbObjectId id : block->entityIds()) {
    const auto hatch = OpenForWrite<DvDbHatch>(id);
    const auto loops = hatch ? hatch->traceHatchBoundary() : std::nullopt;
    // Entities that are not hatches, and hatches whose boundary cannot be traced, are passed over
    // without failing the rest.
    if (loops) hatch->updateHatchBoundary(*loops);
  }
  return eOk;
}

}  // namespace

CUnscaledReference::CUnscaledReference(DvDbBlockReference& reference)
    : reference_(reference),
      scale_(reference.scaleFactors()),
      axes_(DvGeMatrix3d::translation(reference.position().asVector()) *
            DvGeMatrix3d::rotation(reference.rotation())) {
  // A factor of 2 is undone by 0.5 here, and the destructor applies the 2 again.
  ScaleBy({1 / scale_.sx, 1 / scale_.sy, 1 / scale_.sz});
}

// Along the reference's own axes: any others would shear one that is turned.
void CUnscaledReference::ScaleBy(const DvGeScale3d& factors) {
  const std::optional<DvGeMatrix3d> toAxes = axes_.inverse();
  if (toAxes && factors != DvGeScale3d()) {
    reference_.transformBy(axes_ * DvGeMatrix3d::scaling(factors) * *toAxes);
  }
}

ErrorStatus ChangeDynamicState(DvDbObjectId id,
                               const std::function<ErrorStatus(DvDbBlockReference&)>& change) {
  const auto reference = OpenForWrite<DvDbBlockReference>(id);
  if (!reference) return reference.status();
  if (!DvDbBlockRefContext(*reference).isEnhancedBlock()) return eWrongObjectType;
  // Declared after the opened reference, so the scale is restored while that is still open, and
  // only after the hatches have been updated.
  const CUnscaledReference unscaled(*reference);
  const ErrorStatus status = change(*reference);
  return status == eOk ? UpdateHatchBoundaries(reference->blockTableRecord()) : status;
}
