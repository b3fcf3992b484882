/*
 * Gives each dynamic reference an anonymous block of its own and fills it from the block as drawn.
 * Creation only adds an empty record and points the reference at it; a refresh then clears that
 * record, clones the original's entities into it, lets the parameters act on the clones and
 * realigns the attributes. The free functions search the whole drawing for references that need
 * this, and also retrace hatches after each refresh that succeeds.
 */
#include "host/db/dynamic/representation.h"

#include <algorithm>

#include "host/db/block_record.h"
#include "host/db/cloner.h"
#include "host/db/dynamic/block_state.h"
#include "host/db/hatch/hatch.h"

namespace {

// What reading one file may evaluate.
constexpr size_t kMostMissing = 2'000;
constexpr size_t kMostCopies = 500'000;

DvDbObjectIdArray BlocksOf(const DvDbDatabase& database) {
  return Peek<DvDbObject>(database.symbolTableId(SymbolTableKind::kBlocks))->ownedIds();
}

template <class Predicate>
DvDbObjectIdArray FindReferences(const DvDbDatabase& database, Predicate matches) {
  // Ids are gathered before anything changes, so callers can add records and clear blocks while
  // they walk the result.
  DvDbObjectIdArray found;
  for (const DvDbObjectId block : BlocksOf(database)) {
    for (const DvDbObjectId id : dvdbPeekObject(block)->ownedIds()) {
      const auto* reference = Peek<DvDbBlockReference>(id);
      if (reference && matches(*reference)) found.push_back(id);
    }
  }
  return found;
}

// A copy of a reference within its drawing shows the same representation.
bool IsShared(const DvDbDatabase& database, DvDbObjectId representation) {
  // The reference being asked about is itself among the matches, so a count of one means that it
  // is unshared.
  return FindReferences(database, [&](const DvDbBlockReference& reference) {
           return reference.blockTableRecord() == representation;
         }).size() > 1;
}

ErrorStatus AddRepresentation(DvDbBlockReference& reference) {
  auto record = std::make_unique<DvDbBlockTableRecord>();
  record->setName(NewAnonymousBlockName(*reference.database()));
  // Taken from the original and not from the block now shown, so that a reference leaving a shared
  // representation is linked to the drawn block and not to another anonymous one.
  record->setRepresentedBlock(reference.originalBlockTableRecord());
  const auto added = AddRecord(*reference.database(), std::move(record));
  // Redirected only once the record is in the drawing; on failure the reference goes on showing
  // what it did.
  if (added) reference.setBlockTableRecord(added.id());
  return added.status();
}

void PlaceAttributes(const DvDbBlockReference& reference, const DvDbBlockTableRecord& block) {
  // Tags may repeat, and equal keys keep their insertion order. Each match is extracted, so with
  // two definitions tagged A the first attribute A takes the first, the second takes the other,
  // and a third is left where it is.
  std::multimap<CString, const DvDbAttributeDefinition*> definitions;
  for (const DvDbObjectId id : block.entityIds()) {
    const auto* definition = Peek<DvDbAttributeDefinition>(id);
    if (definition && !definition->isConstant()) {
      definitions.emplace(definition->settings().tag, definition);
    }
  }
  for (const DvDbObjectId id : reference.attributeIds()) {
    const auto attribute = OpenForWrite<DvDbAttribute>(id);
    if (!attribute || !definitions.contains(attribute->tag())) continue;
    // A scratch attribute takes everything from the definition, and only its placement is carried
    // over, so the text of the real one survives.
    DvDbAttribute placed;
    placed.setAttributeFromBlock(
        *definitions.extract(definitions.lower_bound(attribute->tag())).mapped(),
        reference.blockTransform());
    attribute->setPosition(placed.position());
    attribute->setRotation(placed.rotation());
    attribute->setHeight(placed.height());
  }
}

// No application takes part in these refreshes, so the host traces the hatches itself.
void RefreshWithHatches(DvDbBlockReference& reference) {
  if (DvDbBlockRepresentation(reference).refreshRepresentation() != eOk) return;
  for (const DvDbObjectId id : dvdbPeekObject(reference.blockTableRecord())->ownedIds()) {
    const auto hatch = OpenForWrite<DvDbHatch>(id);
    const auto loops = hatch ? hatch->traceHatchBoundary() : std::nullopt;
    if (loops) hatch->updateHatchBoundary(*loops);
  }
}

}  // namespace

ErrorStatus DvDbBlockRepresentation::createRepresentation() {
  if (!reference_.database()) return eNoDatabase;
  if (!dvdbParametersOf(reference_)) return eWrongObjectType;
  // A reference that is a copy of another gets a new record here, while the other keeps the old
  // one.
  if (hasRepresentation() && !IsShared(*reference_.database(), reference_.blockTableRecord())) {
    return eOk;
  }
  return AddRepresentation(reference_);
}

ErrorStatus DvDbBlockRepresentation::refreshRepresentation() {
  // Without a representation both ids name the drawn block, and the clearing below would empty the
  // original itself.
  if (!hasRepresentation()) return eNotApplicable;
  const auto* original = Peek<DvDbBlockTableRecord>(reference_.originalBlockTableRecord());
  const auto block = OpenForWrite<DvDbBlockTableRecord>(reference_.blockTableRecord());
  if (!block) return block.status();

  DvDbCloner cloner(*block->database());
  // Emptied first, so that repeated refreshes replace the copies instead of piling them up.
  cloner.clear(block.id());
  cloner.addEntities(original->entityIds(), block.id());
  if (const ErrorStatus status = cloner.run(); status != eOk) return status;
  block->setOrigin(original->origin());
  block->setExplodable(original->explodable());
  block->setBlockInsertUnits(original->blockInsertUnits());
  block->setAnnotative(original->annotative());

  const DvDbBlockState state(reference_);
  for (const DvDbObjectId id : dvdbParametersOf(reference_).value_or(DvDbObjectIdArray())) {
    const auto* parameter = Peek<DvDbBlockParameter>(id);
    if (const auto motion = state.motionOf(*parameter)) {
      // The mapping leads from the original's entities to their clones, so the motion lands on the
      // clones and the drawn block stays as it is.
      parameter->actions().apply(*motion, cloner.mapping());
    }
  }
  // Last, since the actions may have moved the attribute definitions in the block.
  PlaceAttributes(reference_, *block);
  return eOk;
}

void dvdbRefreshRepresentationsOf(DvDbObjectId block) {
  if (!Peek<DvDbBlockTableRecord>(block)) return;
  const auto represents = [&](const DvDbBlockReference& reference) {
    return reference.blockTableRecord() != block && reference.originalBlockTableRecord() == block;
  };
  for (const DvDbObjectId id : FindReferences(*block.database(), represents)) {
    if (const auto reference = OpenForWrite<DvDbBlockReference>(id)) RefreshWithHatches(*reference);
  }
}

bool dvdbCreateMissingRepresentations(DvDbDatabase& database) {
  DvDbObjectIdArray missing = FindReferences(database, [](const DvDbBlockReference& one) {
    return one.blockTableRecord() == one.originalBlockTableRecord() &&
           !DvDbBlockState(one).isEmpty() && dvdbParametersOf(one);
  });
  if (missing.size() > kMostMissing) return false;
  // Those inside blocks come first, as they may be copied into the representations of the others.
  std::stable_partition(missing.begin(), missing.end(),
                        [modelSpace = ModelSpaceId(database)](DvDbObjectId id) {
                          return dvdbPeekObject(id)->ownerId() != modelSpace;
                        });
  size_t copies = 0;
  for (const DvDbObjectId id : missing) {
    const auto reference = OpenForWrite<DvDbBlockReference>(id);
    // Counted while the reference still shows the drawn block, before any copying. For 1,000
    // references to a block of 600 objects the sum reaches 500,400 at the 834th, and the answer is
    // false with 833 already handled, so the caller must discard the drawing's changes.
    copies += dvdbPeekObject(reference->blockTableRecord())->ownedIds().size();
    if (copies > kMostCopies) return false;
    if (AddRepresentation(*reference) == eOk) RefreshWithHatches(*reference);
  }
  return true;
}
