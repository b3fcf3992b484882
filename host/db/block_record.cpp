#include "host/db/block_record.h"

#include "host/db/records.h"
#include "host/db/reserved_strings.h"

DV_DEFINE_CLASS(DvDbBlockTableRecord, DvDbSymbolTableRecord);

DvDbObjectIdArray DvDbBlockTableRecord::entityIds() const {
  DvDbObjectIdArray ids = ownedIds();
  std::erase_if(ids, [](DvDbObjectId id) { return !Peek<DvDbEntity>(id); });
  return ids;
}

DbPtr<DvDbEntity> DvDbBlockTableRecord::appendDvDbEntity(std::unique_ptr<DvDbEntity> entity) {
  assertWriteEnabled();
  if (!database()) return eNoDatabase;
  if (entity->layerId().isNull()) {
    entity->setLayer(FindRecord<DvDbLayerTableRecord>(*database(), kLayerZero));
  }
  if (entity->linetypeId().isNull()) {
    entity->setLinetype(FindRecord<DvDbLinetypeTableRecord>(
        *database(), dvdbGetReservedString(ReservedString::kByLayer)));
  }
  return database()->addDvDbObject(std::move(entity), objectId());
}

void DvDbBlockTableRecord::visitFields(DvDbFieldVisitor& visit) {
  DvDbSymbolTableRecord::visitFields(visit);
  visit(L"origin", origin_);
  visit(L"comments", comments_);
}
