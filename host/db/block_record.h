// A block definition: a named list of entities. Model space is one too.
#pragma once

#include <memory>
#include <string_view>

#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/db/units.h"

inline constexpr std::wstring_view kModelSpace = L"*Model_Space";

class DvDbBlockTableRecord : public DvDbRecordOf<SymbolTableKind::kBlocks> {
  DV_DECLARE_CLASS();

  // The point of the block that lands on the position of a reference.
  const DvGePoint3d& origin() const { return origin_; }
  void setOrigin(const DvGePoint3d& origin) { write(origin_, origin); }
  const CString& comments() const { return comments_; }
  void setComments(std::wstring_view comments) { write(comments_, comments); }
  bool explodable() const { return explodable_; }
  void setExplodable(bool explodable) { write(explodable_, explodable); }
  int16_t blockInsertUnits() const { return insertUnits_; }
  void setBlockInsertUnits(int16_t units) { write(insertUnits_, units); }
  // References to an annotative block are sized for the paper, not in drawing units.
  bool annotative() const { return annotative_; }
  void setAnnotative(bool annotative) { write(annotative_, annotative); }

  bool isModelSpace() const { return EqualsNoCase(name(), kModelSpace); }
  // Made by the host for one use. Its name means nothing in another drawing.
  bool isAnonymous() const { return name().View().starts_with(L'*') && !isModelSpace(); }
  // The dynamic block that this one shows in one of its states; null for any other block.
  DvDbObjectId representedBlock() const { return represented_; }
  void setRepresentedBlock(DvDbObjectId block) { write(represented_, block); }

  // An external reference shows the model space of another file. An overlaid one is left behind
  // when its drawing becomes an external reference itself.
  bool isFromExternalReference() const { return !pathName_.IsEmpty(); }
  bool isFromOverlayReference() const { return isFromExternalReference() && overlaid_; }
  const CString& pathName() const { return pathName_; }
  void setExternalReference(std::wstring_view path, bool overlaid);

  // In drawing order.
  DvDbObjectIdArray entityIds() const;
  // Whether an entity defines an attribute, which a new reference is then to be given.
  bool hasAttributeDefinitions() const;
  DvDbExtents getGeomExtents() const;
  DbPtr<DvDbEntity> appendDvDbEntity(std::unique_ptr<DvDbEntity> entity);

  void visitFields(DvDbFieldVisitor& visit) override;
  bool hasSoundFields() const override;

 private:
  DvGePoint3d origin_;
  CString comments_;
  bool explodable_ = true;
  int16_t insertUnits_ = kUnitsUndefined;
  bool annotative_ = false;
  CString pathName_;
  bool overlaid_ = false;
  DvDbObjectId represented_;
};

CString NewAnonymousBlockName(const DvDbDatabase& database);

inline DvDbObjectId ModelSpaceId(const DvDbDatabase& database) {
  return FindRecord<DvDbBlockTableRecord>(database, kModelSpace);
}

inline DbPtr<DvDbBlockTableRecord> OpenModelSpace(const DvDbDatabase& database,
                                                  OpenMode mode = kForRead) {
  return OpenRecord<DvDbBlockTableRecord>(database, kModelSpace, mode);
}

// Model space is what the user sees, lists and plots, so an entity that it cannot hold
// (`dvdbCanHold`) is refused there as invalid input, and the drawing stays as it was.
template <std::derived_from<DvDbEntity> Entity>
DbPtr<Entity> AppendToModelSpace(DvDbDatabase& database, std::unique_ptr<Entity> entity) {
  const auto modelSpace = OpenModelSpace(database, kForWrite);
  if (!modelSpace) return modelSpace.status();
  // What it is drawn with can depend on the records that the drawing gives it.
  entity->completeFor(database);
  if (!dvdbCanHold(*entity)) return eInvalidInput;
  return modelSpace->appendDvDbEntity(std::move(entity));
}
