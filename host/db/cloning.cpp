#include "host/db/cloning.h"

#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/cloner.h"
#include "host/db/dynamic/representation.h"
#include "host/db/files/soundness.h"
#include "host/db/host_services.h"
#include "platform/files/file.h"
#include "platform/last_error.h"

namespace {

DvDbObjectIdArray ModelSpaceEntities(const DvDbDatabase& database) {
  const auto* modelSpace = Peek<DvDbBlockTableRecord>(ModelSpaceId(database));
  return modelSpace ? modelSpace->entityIds() : DvDbObjectIdArray();
}

bool IsOverlay(DvDbObjectId entity) {
  const auto* reference = Peek<DvDbBlockReference>(entity);
  const auto* block =
      reference ? Peek<DvDbBlockTableRecord>(reference->blockTableRecord()) : nullptr;
  return block && block->isFromOverlayReference();
}

// Makes the entities of another drawing the whole content of a block, which is new if need be.
DbPtr<DvDbBlockTableRecord> DefineBlock(DvDbDatabase& target, std::wstring_view name,
                                        const DvDbDatabase& source,
                                        std::span<const DvDbObjectId> entities,
                                        std::wstring_view prefix = {}) {
  if (&source == &target || name.starts_with(L'*')) return eInvalidInput;
  DbPtr<DvDbBlockTableRecord> block = OpenRecord<DvDbBlockTableRecord>(target, name, kForWrite);
  const bool isNew = block.status() == eKeyNotFound;
  if (isNew) {
    auto record = std::make_unique<DvDbBlockTableRecord>();
    record->setName(name);
    block = AddRecord(target, std::move(record));
  }
  if (!block) return block;

  DvDbCloner cloner(target, prefix);
  cloner.clear(block.id());
  cloner.addEntities(entities, block.id());
  if (const DvDbObject* modelSpace = dvdbPeekObject(ModelSpaceId(source))) {
    cloner.addExtensionDictionary(*modelSpace, block.id());
  }
  if (const ErrorStatus status = cloner.run(); status != eOk) {
    if (isNew) block->erase();
    return status;
  }
  block->setOrigin(source.insbase());
  block->setBlockInsertUnits(source.insunits());
  return block;
}

DbPtr<DvDbBlockTableRecord> LoadXref(DvDbDatabase& target, const CString& name,
                                     const DvDbDatabase& source) {
  DvDbObjectIdArray entities = ModelSpaceEntities(source);
  std::erase_if(entities, IsOverlay);
  return DefineBlock(target, name, source, entities, name + L"|");
}

// Empty when it cannot be found.
CString FileOf(const DvDbBlockTableRecord& block) {
  return FindReferencedFile(block.database(), block.pathName()).value_or(CString());
}

}  // namespace

CopiedEntities CopyEntities(std::span<const DvDbObjectId> entities, DvDbObjectId block,
                            const DvGeMatrix3d& transform) {
  if (!block.database()) return {eNoDatabase};
  DvDbCloner cloner(*block.database());
  cloner.addEntities(entities, block);
  CopiedEntities copied{cloner.run()};
  if (copied.status != eOk) return copied;
  for (const DvDbObjectId id : entities) {
    copied.ids.push_back(cloner.mapping().at(id));
    if (transform == DvGeMatrix3d()) continue;
    const auto entity = OpenForWrite<DvDbEntity>(copied.ids.back());
    entity->transformBy(transform);
    // A large scale can take finite numbers beyond what the drawing can hold.
    if (!dvdbCanHold(*entity)) return {eInvalidInput};
  }
  return copied;
}

ErrorStatus DvDbDatabase::wblockCloneObjects(std::span<const DvDbObjectId> ids, DvDbObjectId owner,
                                             DvDbIdMapping& mapping,
                                             DuplicateRecordCloning rule) const {
  DvDbDatabase* target = owner.database();
  if (!target || target == this) return eInvalidInput;
  DvDbCloner cloner(*target);
  for (const DvDbObjectId& id : ids) {
    if (id.database() != this) return eInvalidInput;
    if (const auto* record = Peek<DvDbSymbolTableRecord>(id)) {
      if (owner != target->symbolTableId(record->tableKind())) return eWrongObjectType;
      if (id == ModelSpaceId(*this)) return eInvalidInput;
      cloner.addRecord(*record, rule);
    } else {
      cloner.addEntities({&id, 1}, owner);
    }
  }
  if (const ErrorStatus status = cloner.run(); status != eOk) return status;
  mapping = cloner.takeMapping();
  if (rule == kDrcReplace) {
    for (const DvDbObjectId id : ids) dvdbRefreshRepresentationsOf(mapping.at(id));
  }
  return eOk;
}

ErrorStatus DvDbDatabase::wblock(std::unique_ptr<DvDbDatabase>& drawing, DvDbObjectId block) const {
  const auto* record = Peek<DvDbBlockTableRecord>(block);
  if (!record || record->database() != this) return eInvalidInput;
  auto made = std::make_unique<DvDbDatabase>();
  made->header_.insbase = record->origin();
  made->header_.insunits = record->blockInsertUnits() > 0 ? record->blockInsertUnits() : insunits();
  made->header_.annotativeDwg = record->annotative();
  DvDbCloner cloner(*made);
  cloner.addEntities(record->entityIds(), ModelSpaceId(*made));
  cloner.addExtensionDictionary(*record, ModelSpaceId(*made));
  const ErrorStatus status = cloner.run();
  if (status == eOk) drawing = std::move(made);
  return status;
}

ErrorStatus DvDbDatabase::insert(DvDbObjectId& block, std::wstring_view name,
                                 const DvDbDatabase& source) {
  const auto* existing = Peek<DvDbBlockTableRecord>(FindRecord<DvDbBlockTableRecord>(*this, name));
  if (existing && existing->isFromExternalReference()) return eExternalReference;
  const auto defined = DefineBlock(*this, name, source, ModelSpaceEntities(source));
  block = defined.id();
  if (existing) dvdbRefreshRepresentationsOf(block);
  return defined.status();
}

ErrorStatus dvdbAttachXref(DvDbObjectId& block, DvDbDatabase& target, std::wstring_view name,
                           const DvDbDatabase& source, bool overlaid) {
  const CString& path = source.getFilename();
  if (path.IsEmpty()) return eInvalidInput;
  if (IsSameFile(path, target.getFilename())) return eSelfReference;
  const auto* existing = Peek<DvDbBlockTableRecord>(FindRecord<DvDbBlockTableRecord>(target, name));
  if (existing && !IsSameFile(FileOf(*existing), path)) return eDuplicateKey;
  const auto loaded = LoadXref(target, name, source);
  if (loaded) loaded->setExternalReference(path, overlaid);
  block = loaded.id();
  return loaded.status();
}

namespace {

// Why the file of an external reference gives no content; nothing when it gave some.
std::optional<CString> ReloadXref(DvDbDatabase& database, const DvDbBlockTableRecord& block) {
  const CString file = FileOf(block);
  if (file.IsEmpty()) return SystemErrorText(ERROR_FILE_NOT_FOUND);
  if (IsSameFile(file, database.getFilename())) return CString(kXrefIsThisDrawing);
  DvDbDatabase source(DvDbDatabase::kEmpty);
  if (source.readFile(file) != eOk) return source.readReport();
  const ErrorStatus status = LoadXref(database, block.name(), source).status();
  if (status == eSelfReference) return CString(kXrefContainsItself);
  if (status != eOk) return CString(L"Its content cannot be copied into this drawing");
  return std::nullopt;
}

}  // namespace

DvDbReloadedXrefs dvdbReloadXrefs(DvDbDatabase& database) {
  std::vector<DvDbMissingXref> missing;
  bool changed = false;
  for (const DvDbObjectId id :
       Peek<DvDbObject>(database.symbolTableId(SymbolTableKind::kBlocks))->ownedIds()) {
    const auto* block = Peek<DvDbBlockTableRecord>(id);
    if (!block->isFromExternalReference() || block->isDependent()) continue;
    if (std::optional<CString> reason = ReloadXref(database, *block)) {
      missing.push_back({block->pathName(), std::move(*reason)});
    } else {
      changed = true;
    }
  }
  return {std::move(missing), changed ? FindNestingProblem(database) : CString()};
}
