#include "host/db/block_record.h"

#include <algorithm>

#include "host/db/text.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbBlockTableRecord, DvDbSymbolTableRecord);

DvDbObjectIdArray DvDbBlockTableRecord::entityIds() const {
  DvDbObjectIdArray ids = ownedIds();
  std::erase_if(ids, [](DvDbObjectId id) { return !Peek<DvDbEntity>(id); });
  return ids;
}

bool DvDbBlockTableRecord::hasAttributeDefinitions() const {
  return std::ranges::any_of(ownedIds(),
                             [](DvDbObjectId id) { return Peek<DvDbAttributeDefinition>(id); });
}

DvDbExtents DvDbBlockTableRecord::getGeomExtents() const {
  DvDbExtents extents;
  for (const DvDbObjectId id : entityIds()) {
    extents.addExtents(Peek<DvDbEntity>(id)->getGeomExtents());
  }
  return extents;
}

void DvDbBlockTableRecord::setExternalReference(std::wstring_view path, bool overlaid) {
  write(pathName_, path);
  write(overlaid_, overlaid);
}

DbPtr<DvDbEntity> DvDbBlockTableRecord::appendDvDbEntity(std::unique_ptr<DvDbEntity> entity) {
  assertWriteEnabled();
  if (!database()) return eNoDatabase;
  entity->completeFor(*database());
  return database()->addDvDbObject(std::move(entity), objectId());
}

void DvDbBlockTableRecord::visitFields(DvDbFieldVisitor& visit) {
  DvDbSymbolTableRecord::visitFields(visit);
  visit(L"origin", origin_);
  visit(L"comments", comments_);
  visit(L"explodable", explodable_);
  visit(L"units", insertUnits_);
  visit(L"annotative", annotative_);
  visit(L"path", pathName_);
  visit(L"overlay", overlaid_);
  visit(L"represents", represented_, desc());
}

bool DvDbBlockTableRecord::hasSoundFields() const {
  const auto* original = Peek<DvDbBlockTableRecord>(represented_);
  return !original ||
         (!isModelSpace() && !original->isModelSpace() && original->represented_.isNull());
}

CString NewAnonymousBlockName(const DvDbDatabase& database) {
  const auto* table = Peek<DvDbSymbolTable>(database.symbolTableId(SymbolTableKind::kBlocks));
  for (size_t number = table->ownedIds().size();; ++number) {
    CString name = Format(L"*U%d", number);
    if (!table->has(name)) return name;
  }
}
