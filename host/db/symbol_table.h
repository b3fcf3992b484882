// The symbol tables of a drawing and the base of their records. Names ignore letter case.
#pragma once

#include <memory>
#include <string_view>

#include "host/db/database.h"

class DvDbSymbolTableRecord : public DvDbObject {
  DV_DECLARE_CLASS();

  const CString& name() const { return name_; }
  void setName(std::wstring_view name) { write(name_, name); }
  // Comes from an external reference, as the name "drawing|record" shows.
  bool isDependent() const { return name_.Find(L"|") != CString::kNotFound; }

  virtual SymbolTableKind tableKind() const = 0;
  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  CString name_;
};

// Gives a record class its table.
template <SymbolTableKind kKind>
class DvDbRecordOf : public DvDbSymbolTableRecord {
 public:
  static constexpr SymbolTableKind kTableKind = kKind;
  SymbolTableKind tableKind() const final { return kKind; }
};

class DvDbSymbolTable : public DvDbObject {
  DV_DECLARE_CLASS();

  explicit DvDbSymbolTable(SymbolTableKind kind) : kind_(kind) {}

  // Null when there is no such record. Nameless records cannot be looked up.
  DvDbObjectId getAt(std::wstring_view name) const;
  bool has(std::wstring_view name) const { return !getAt(name).isNull(); }

  // Refuses a record of another table and a name that is taken. Only text styles may be nameless.
  DbPtr<DvDbSymbolTableRecord> add(std::unique_ptr<DvDbSymbolTableRecord> record);

 private:
  SymbolTableKind kind_;
};

// The usual ways to one record, for which the table is open only for a moment.

DvDbObjectId FindRecord(const DvDbDatabase& database, SymbolTableKind table,
                        std::wstring_view name);

template <class Record>
DvDbObjectId FindRecord(const DvDbDatabase& database, std::wstring_view name) {
  return FindRecord(database, Record::kTableKind, name);
}

// eKeyNotFound when there is no such record.
template <class Record>
DbPtr<Record> OpenRecord(const DvDbDatabase& database, std::wstring_view name,
                         OpenMode mode = kForRead) {
  const DvDbObjectId id = FindRecord<Record>(database, name);
  if (id.isNull()) return eKeyNotFound;
  return dvdbOpenDvDbObject(id, mode);
}

template <class Record>
DbPtr<Record> AddRecord(DvDbDatabase& database, std::unique_ptr<Record> record) {
  const auto table = OpenForWrite<DvDbSymbolTable>(database.symbolTableId(record->tableKind()));
  if (!table) return table.status();
  return table->add(std::move(record));
}

// Empty when the id names no record.
CString RecordName(DvDbObjectId id);
