// A block definition: a named list of entities. Model space is one too.
#pragma once

#include <memory>
#include <string_view>

#include "host/db/entity.h"
#include "host/db/symbol_table.h"

inline constexpr std::wstring_view kModelSpace = L"*Model_Space";

class DvDbBlockTableRecord : public DvDbRecordOf<SymbolTableKind::kBlocks> {
  DV_DECLARE_CLASS();

  // The point of the block that lands on the position of a reference.
  const DvGePoint3d& origin() const { return origin_; }
  void setOrigin(const DvGePoint3d& origin) { write(origin_, origin); }
  const CString& comments() const { return comments_; }
  void setComments(std::wstring_view comments) { write(comments_, comments); }

  // In drawing order.
  DvDbObjectIdArray entityIds() const;
  DbPtr<DvDbEntity> appendDvDbEntity(std::unique_ptr<DvDbEntity> entity);

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  DvGePoint3d origin_;
  CString comments_;
};

inline DbPtr<DvDbBlockTableRecord> OpenModelSpace(const DvDbDatabase& database,
                                                  OpenMode mode = kForRead) {
  return OpenRecord<DvDbBlockTableRecord>(database, kModelSpace, mode);
}

template <std::derived_from<DvDbEntity> Entity>
DbPtr<Entity> AppendToModelSpace(DvDbDatabase& database, std::unique_ptr<Entity> entity) {
  const auto modelSpace = OpenModelSpace(database, kForWrite);
  if (!modelSpace) return modelSpace.status();
  return modelSpace->appendDvDbEntity(std::move(entity));
}
