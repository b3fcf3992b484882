/*
 * Puts a stored drawing's model space into the target drawing. The file is read into a scratch
 * database before the user is asked for anything, so an unreadable file costs no prompt. One
 * matrix built from the picked point, rotation and scale moves the copies, which then take the
 * target's current properties.
 */
#include "host/palette/placement.h"

#include "host/db/block_record.h"
#include "host/db/cloning.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "host/editor/editor.h"

using Descriptor = CONTENT_DROP_DESCRIPTOR;

namespace {

// What a part of a block would inherit from a reference that has the current properties.
void InheritCurrentProperties(DvDbEntity& entity, const DvDbDatabase& drawing) {
  // Only values that defer to the block are replaced: a red entity on layer zero moves to the
  // current layer and stays red.
  if (entity.layer() == kLayerZero) entity.setLayer(drawing.clayer());
  if (entity.color().colorMethod() == DvCmColor::kByBlock) entity.setColor(drawing.cecolor());
  if (entity.lineWeight() == kLnWtByBlock) entity.setLineWeight(drawing.celweight());
  if (dvdbIsReservedString(entity.linetype(), ReservedString::kByBlock)) {
    entity.setLinetype(drawing.celtype());
  }
}

void TakeCurrentProperties(DvDbObjectId id, const DvDbDatabase& drawing, bool isPart) {
  const auto entity = OpenForWrite<DvDbEntity>(id);
  if (!entity) return;
  isPart ? InheritCurrentProperties(*entity, drawing) : entity->setDatabaseDefaults(drawing);
  // Whatever the entity was, what it owns is treated as a part, so an attribute with a colour of
  // its own keeps it.
  for (const DvDbObjectId attribute : entity->ownedIds())
    TakeCurrentProperties(attribute, drawing, true);
}

}  // namespace

std::optional<DvGeMatrix3d> PickPlacement(const Descriptor& descriptor) {
  const auto position = dvedGetPoint(L"Insertion point");
  if (!position) return std::nullopt;
  double rotation = descriptor.rotation;
  if (descriptor.options & Descriptor::kPromptForRotation) {
    const auto towards = dvedGetPoint(L"Rotation");
    if (!towards) return std::nullopt;
    // The direction to the second point replaces the descriptor's rotation: from (1,1) to (1,5) is
    // a quarter turn.
    rotation = (*towards - *position).angle();
  }
  // The rightmost factor applies first. With scale 2, a quarter turn and insertion point (10,10),
  // content point (1,0) becomes (2,0), then (0,2), then (10,12). In another order the insertion
  // point itself would be turned or scaled.
  return DvGeMatrix3d::translation(position->asVector()) * DvGeMatrix3d::rotation(rotation) *
         DvGeMatrix3d::scaling(descriptor.scale);
}

CommandOutcome FailPlacement(std::wstring_view file, std::wstring_view detail) {
  const std::wstring_view stop = detail.empty() || detail.ends_with(L'.') ? L"" : L".";
  dvutPrintf(L"\n\"%s\" could not be inserted. %s%s", file, detail, stop);
  return CommandOutcome::kFailed;
}

CommandOutcome PlaceDrawing(const Descriptor& descriptor, DvDbDatabase& target) {
  const CString& path = descriptor.drawingPath;
  DvDbDatabase content(DvDbDatabase::kEmpty);
  if (content.readFile(path) != eOk) return FailPlacement(path, content.readReport());
  return PlaceEntities(content, descriptor, target);
}

CommandOutcome PlaceEntities(const DvDbDatabase& content, const Descriptor& descriptor,
                             DvDbDatabase& target) {
  const CString& path =
      descriptor.sourcePath.IsEmpty() ? descriptor.drawingPath : descriptor.sourcePath;
  const std::optional<DvGeMatrix3d> placement = PickPlacement(descriptor);
  if (!placement) return CommandOutcome::kCancelled;
  // A scale of 0 flattens the content and leaves the matrix without an inverse, so it is refused
  // before anything is copied.
  if (!placement->inverse()) return FailPlacement(path, kScaleOutOfRange);

  const auto [status, ids] =
      CopyEntities(OpenModelSpace(content)->entityIds(), ModelSpaceId(target), *placement);
  // The copies are refused as invalid when the scale takes them beyond what a drawing can hold.
  if (status != eOk) return FailPlacement(path, status == eInvalidInput ? kScaleOutOfRange : L"");
  for (const DvDbObjectId id : ids) {
    // Exploded content counts as parts of a block, which keep their explicit properties; other
    // entities take all the current ones.
    TakeCurrentProperties(id, target, descriptor.options & Descriptor::kExploded);
  }
  return CommandOutcome::kDone;
}
