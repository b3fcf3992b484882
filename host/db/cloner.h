// The machinery behind all cloning. It first plans what is to be copied and what the target already
// has, so that nearly everything that can go wrong does so before the target is changed.
#pragma once

#include <map>
#include <unordered_set>
#include <vector>

#include "host/db/database.h"
#include "host/db/dictionary.h"

class DvDbSymbolTableRecord;

class DvDbCloner {
 public:
  // With a prefix, the records that are brought along get it before their names, and replace the
  // blocks that had those names.
  explicit DvDbCloner(DvDbDatabase& target, std::wstring_view prefix = {})
      : target_(target), prefix_(prefix) {}

  void addEntities(std::span<const DvDbObjectId> entities, DvDbObjectId block);
  void addExtensionDictionary(const DvDbObject& of, DvDbObjectId owner);
  void addRecord(const DvDbSymbolTableRecord& record, DuplicateRecordCloning rule);
  // Has everything that an object of the target owns erased.
  void clear(DvDbObjectId owner);

  ErrorStatus run();
  const DvDbIdMapping& mapping() const { return mapping_; }
  // Hands the mapping over after the run, as it may hold an entry for each of many objects.
  DvDbIdMapping takeMapping() { return std::move(mapping_); }

 private:
  struct Copy {
    const DvDbObject* original;
    DvDbObjectId owner;  // null for the copy of the original's owner
    CString name;        // of a record, or in a dictionary of the target
    DvDbObjectId replaced;
  };

  void plan(Copy copy);
  void bringAlong(DvDbObjectId id);
  void addEntry(const DvDbObject& object, DvDbObjectId dictionary, const CString& key);
  DvDbObjectId sharedDictionary(DvDbObjectId original);
  DvDbObjectId findStandIn(const DvDbSymbolTableRecord& record, std::wstring_view name) const;
  bool wouldContainItself() const;
  void hold(DvDbObjectId id);
  DbPtr<DvDbObject> place(const Copy& copy);
  DvDbObjectId translate(DvDbObjectId id) const;

  DvDbDatabase& target_;
  CString prefix_;
  ErrorStatus status_ = eOk;
  std::vector<Copy> copies_;
  DvDbIdMapping mapping_;  // null for a copy that is only planned
  // What will be changed in the target, open from the plan on.
  std::map<DvDbObjectId, DbPtr<DvDbObject>> held_;
  DvDbObjectIdArray doomed_;
  std::unordered_set<DvDbObjectId> filledBlocks_;
  DvDbObjectIdArray reusedBlocks_;
};
