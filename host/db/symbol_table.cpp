#include "host/db/symbol_table.h"

DV_DEFINE_CLASS(DvDbSymbolTableRecord, DvDbObject);
DV_DEFINE_CLASS(DvDbSymbolTable, DvDbObject);

void DvDbSymbolTableRecord::visitFields(DvDbFieldVisitor& visit) {
  visit(L"name", name_);
  DvDbObject::visitFields(visit);
}

DvDbObjectId DvDbSymbolTable::getAt(std::wstring_view name) const {
  if (name.empty()) return {};
  for (const DvDbObjectId id : ownedIds()) {
    const auto* record = Peek<DvDbSymbolTableRecord>(id);
    if (record && EqualsNoCase(record->name(), name)) return id;
  }
  return {};
}

DbPtr<DvDbSymbolTableRecord> DvDbSymbolTable::add(std::unique_ptr<DvDbSymbolTableRecord> record) {
  assertWriteEnabled();
  if (!database()) return eNoDatabase;
  if (record->tableKind() != kind_) return eWrongObjectType;
  if (record->name().IsEmpty() && kind_ != SymbolTableKind::kTextStyles) return eInvalidInput;
  if (has(record->name())) return eDuplicateKey;
  return database()->addDvDbObject(std::move(record), objectId());
}

DvDbObjectId FindRecord(const DvDbDatabase& database, SymbolTableKind table,
                        std::wstring_view name) {
  return Peek<DvDbSymbolTable>(database.symbolTableId(table))->getAt(name);
}

CString RecordName(DvDbObjectId id) {
  const auto* record = Peek<DvDbSymbolTableRecord>(id);
  return record ? record->name() : CString();
}
