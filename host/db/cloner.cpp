#include "host/db/cloner.h"

#include <algorithm>

#include "host/db/block_record.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "platform/text/format.h"

namespace {

bool IsInEveryDrawing(std::wstring_view name) {
  using enum ReservedString;
  return name == kLayerZero || EqualsNoCase(name, kModelSpace) ||
         std::ranges::any_of(std::array{kByLayer, kByBlock, kContinuous, kStandard},
                             [&](auto reserved) { return dvdbIsReservedString(name, reserved); });
}

// For that many more items, growing at least twice as large, so that many small additions still
// cost linear time.
template <class Container>
void MakeRoom(Container& items, size_t more) {
  const size_t needed = items.size() + more;
  if (needed > items.capacity()) items.reserve(std::max(needed, 2 * items.capacity()));
}

}  // namespace

void DvDbCloner::addEntities(std::span<const DvDbObjectId> entities, DvDbObjectId block) {
  const auto* record = Peek<DvDbBlockTableRecord>(block);
  if (!record) {
    status_ = eInvalidInput;
    return;
  }
  if (!record->isModelSpace()) filledBlocks_.insert(block);
  for (const DvDbObjectId id : entities) {
    if (const auto* entity = Peek<DvDbEntity>(id)) {
      plan({.original = entity, .owner = block});
    } else {
      status_ = eInvalidInput;
    }
  }
}

void DvDbCloner::addExtensionDictionary(const DvDbObject& of, DvDbObjectId owner) {
  if (const DvDbObject* dictionary = dvdbPeekObject(of.extensionDictionary())) {
    plan({.original = dictionary, .owner = owner});
  }
}

void DvDbCloner::addRecord(const DvDbSymbolTableRecord& record, DuplicateRecordCloning rule) {
  const auto* block = dynamic_cast<const DvDbBlockTableRecord*>(&record);
  const bool prefixed =
      !prefix_.IsEmpty() && !record.name().IsEmpty() && !IsInEveryDrawing(record.name());
  const CString name = prefixed ? prefix_ + record.name() : record.name();
  const bool anonymous = block && block->isAnonymous() && !prefixed;
  const DvDbObjectId existing = anonymous ? DvDbObjectId() : findStandIn(record, name);

  if (!existing.isNull() && rule == kDrcIgnore && !(block && prefixed)) {
    mapping_[record.objectId()] = existing;
    if (block) reusedBlocks_.push_back(existing);
    return;
  }
  if (!existing.isNull()) {
    hold(existing);
    clear(existing);
    filledBlocks_.insert(existing);
  }
  plan({&record, target_.symbolTableId(record.tableKind()), name, existing});
}

void DvDbCloner::clear(DvDbObjectId owner) {
  for (const DvDbObjectId id : Peek<DvDbObject>(owner)->ownedIds()) {
    hold(id);
    doomed_.push_back(id);
  }
}

DvDbObjectId DvDbCloner::findStandIn(const DvDbSymbolTableRecord& record,
                                     std::wstring_view name) const {
  for (const DvDbObjectId id :
       Peek<DvDbObject>(target_.symbolTableId(record.tableKind()))->ownedIds()) {
    const auto* candidate = Peek<DvDbSymbolTableRecord>(id);
    if (EqualsNoCase(candidate->name(), name) &&
        (!name.empty() || candidate->canStandInFor(record))) {
      return id;
    }
  }
  return {};
}

void DvDbCloner::plan(Copy copy) {
  const DvDbObject& original = *copy.original;
  if (!mapping_.try_emplace(original.objectId()).second) return;
  copies_.push_back(std::move(copy));
  // A block brings all of its entities at once, so the lists make room for them at once.
  const DvDbObjectIdArray owned = original.ownedIds();
  MakeRoom(copies_, owned.size());
  MakeRoom(mapping_, owned.size());
  for (const DvDbObjectId id : owned) plan({.original = dvdbPeekObject(id)});
}

void DvDbCloner::bringAlong(DvDbObjectId id) {
  // Most ids are of records that the entities before already brought.
  if (mapping_.contains(id)) return;
  const DvDbObject* object = dvdbPeekObject(id);
  if (!object) return;
  if (object->database() == &target_) {
    if (Peek<DvDbBlockTableRecord>(id)) reusedBlocks_.push_back(id);
  } else if (const auto* record = dynamic_cast<const DvDbSymbolTableRecord*>(object)) {
    addRecord(*record, kDrcIgnore);
  } else if (const DvDbObjectId same = sharedDictionary(id); !same.isNull()) {
    mapping_[id] = same;
  } else if (const DvDbObjectId owner = sharedDictionary(object->ownerId()); !owner.isNull()) {
    addEntry(*object, owner, KeyOf(*object));
  } else if (!object->isKindOf(DvDbEntity::desc())) {
    bringAlong(object->ownerId());
  }
}

// When the key belongs to something else in the target, the copy gets a number after it.
void DvDbCloner::addEntry(const DvDbObject& object, DvDbObjectId dictionary, const CString& key) {
  if (key.IsEmpty()) return;
  const auto isPlanned = [&](const CString& name) {
    return std::ranges::any_of(copies_, [&](const Copy& copy) {
      return copy.owner == dictionary && EqualsNoCase(copy.name, name);
    });
  };
  for (int attempt = 1;; ++attempt) {
    const CString name = attempt == 1 ? key : Format(L"%s_%d", key, attempt);
    const DvDbObject* holder = dvdbPeekObject(Peek<DvDbDictionary>(dictionary)->getAt(name));
    if (holder && holder->canStandInFor(object)) {
      mapping_[object.objectId()] = holder->objectId();
      return;
    }
    if (holder || isPlanned(name)) continue;
    hold(dictionary);
    plan({&object, dictionary, name});
    return;
  }
}

// The target's dictionary at the same path from the named-objects dictionary, made when missing.
// Null for anything that has no such path.
DvDbObjectId DvDbCloner::sharedDictionary(DvDbObjectId original) {
  const auto* dictionary = Peek<DvDbDictionary>(original);
  if (!dictionary) return {};
  if (original == dictionary->database()->namedObjectsDictionaryId()) {
    return target_.namedObjectsDictionaryId();
  }
  const DvDbObjectId parent = sharedDictionary(dictionary->ownerId());
  if (parent.isNull()) return {};
  const CString key = KeyOf(*dictionary);
  if (const DvDbObjectId id = Peek<DvDbDictionary>(parent)->getAt(key); !id.isNull()) {
    return Peek<DvDbDictionary>(id) ? id : DvDbObjectId();
  }
  hold(parent);
  auto* writable = dynamic_cast<DvDbDictionary*>(held_[parent].get());
  return writable ? writable->setAt(key, std::make_unique<DvDbDictionary>()).id() : DvDbObjectId();
}

// The source has no loops, so a new one must run through a block that the target already had.
bool DvDbCloner::wouldContainItself() const {
  if (filledBlocks_.empty()) return false;
  std::unordered_set<DvDbObjectId> seen;
  DvDbObjectIdArray pending = reusedBlocks_;
  while (!pending.empty()) {
    const DvDbObjectId id = pending.back();
    pending.pop_back();
    if (filledBlocks_.contains(id)) return true;
    const auto* block = Peek<DvDbBlockTableRecord>(id);
    if (!block || block->isModelSpace() || !seen.insert(id).second) continue;
    for (const DvDbObjectId entity : block->entityIds()) {
      ForEachIdOf(*dvdbPeekObject(entity), [&](DvDbObjectId used) { pending.push_back(used); });
    }
  }
  return false;
}

void DvDbCloner::hold(DvDbObjectId id) {
  if (held_.contains(id)) return;
  const auto& object = held_[id] = dvdbOpenDvDbObject(id, kForWrite);
  if (!object) status_ = object.status();
}

DbPtr<DvDbObject> DvDbCloner::place(const Copy& copy) {
  std::unique_ptr<DvDbObject> clone = Clone(*copy.original);
  // Most clones are entities, which the class's own record tells from records at once.
  if (clone && clone->isKindOf(DvDbSymbolTableRecord::desc())) {
    if (auto* record = dynamic_cast<DvDbSymbolTableRecord*>(clone.get()))
      record->setName(copy.name);
    if (auto* block = dynamic_cast<DvDbBlockTableRecord*>(clone.get());
        block && block->isAnonymous()) {
      block->setName(NewAnonymousBlockName(target_));
    }
  }
  if (!copy.replaced.isNull()) {
    return target_.replaceObject(std::move(held_[copy.replaced]), std::move(clone));
  }
  if (!copy.name.IsEmpty() && Peek<DvDbDictionary>(copy.owner)) {
    return static_cast<DvDbDictionary&>(*held_[copy.owner]).setAt(copy.name, std::move(clone));
  }
  return target_.addDvDbObject(
      std::move(clone), copy.owner.isNull() ? translate(copy.original->ownerId()) : copy.owner);
}

DvDbObjectId DvDbCloner::translate(DvDbObjectId id) const {
  if (const auto found = mapping_.find(id); found != mapping_.end()) return found->second;
  return id.database() == &target_ ? id : DvDbObjectId();
}

ErrorStatus DvDbCloner::run() {
  // The list grows as it is walked.
  for (size_t next = 0; next < copies_.size(); ++next) {
    ForEachIdOf(*copies_[next].original, [this](DvDbObjectId id) { bringAlong(id); });
  }
  if (status_ == eOk && wouldContainItself()) status_ = eSelfReference;
  if (status_ == eOk) {
    for (const DvDbObjectId id : doomed_) held_[id]->erase();
    // The clones stay open until they hold no id of the source any more.
    std::vector<DbPtr<DvDbObject>> clones;
    clones.reserve(copies_.size());
    for (const Copy& copy : copies_) {
      mapping_[copy.original->objectId()] = clones.emplace_back(place(copy)).id();
    }
    // Each is closed as soon as it holds none, while it is still at hand.
    for (DbPtr<DvDbObject>& clone : clones) {
      ForEachId(*clone, [this](DvDbObjectId& id) { id = translate(id); });
      clone = {};
    }
  }
  held_.clear();
  return status_;
}
