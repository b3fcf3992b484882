/*
 * Keeps the objects of a drawing in numbered slots and hands them out by id, which joins the
 * serial of the drawing to a slot index. An id is resolved through the map of live drawings, so it
 * finds nothing once its drawing is gone. Objects are opened by many readers or one writer, and
 * open() sends each writer through beginWrite. Between beginJournal and endJournal that step saves
 * originals, from which the changes can be taken back.
 */
#include "host/db/database.h"

#include <algorithm>
#include <unordered_map>

#include "host/db/dictionary.h"
#include "host/db/symbol_table.h"
#include "host/util/faults.h"
#include "platform/text/format.h"

namespace {

// Never destroyed, so that a drawing may be a static object.
std::unordered_map<uint32_t, DvDbDatabase*>& LiveDrawings() {
  static auto& drawings = *new std::unordered_map<uint32_t, DvDbDatabase*>;
  return drawings;
}

// Serials count up and are not returned when a drawing goes, so an old id does not resolve to a
// newer drawing.
uint32_t NextSerial() {
  static uint32_t serial = 0;
  return ++serial;
}

}  // namespace

bool DvDbObjectId::isValid() const { return dvdbPeekObject(*this); }

DvDbDatabase* DvDbObjectId::database() const { return DvDbDatabase::find(*this); }

DbPtr<DvDbObject> dvdbOpenDvDbObject(DvDbObjectId id, OpenMode mode) {
  return DvDbDatabase::open(id, mode);
}

// Looks without opening: no reader is counted, and an object that is open for writing is returned
// as well. The pointer does not keep the object in place, so it should not be held across a
// replacement or the end of a journal.
const DvDbObject* dvdbPeekObject(DvDbObjectId id) {
  const DvDbObject* object = DvDbDatabase::objectOf(id);
  return object && !object->isErased() ? object : nullptr;
}

DvDbDatabase::DvDbDatabase(Contents contents) : serial_(NextSerial()) {
  // This has to come first: addDvDbObject opens what it adds, and open() finds the drawing through
  // this map.
  LiveDrawings()[serial_] = this;
  for (const SymbolTableKind kind : kSymbolTableKinds) {
    tables_[size_t(kind)] = addDvDbObject(std::make_unique<DvDbSymbolTable>(kind)).id();
  }
  namedObjects_ = addDvDbObject(std::make_unique<DvDbDictionary>()).id();
  if (contents == kDefaultDrawing) buildDefaultDrawing();
}

DvDbDatabase::~DvDbDatabase() {
  reportOpenObjects();
  // The members are destroyed after this body, when ids of this drawing already resolve to
  // nothing.
  LiveDrawings().erase(serial_);
}

DvDbDatabase* DvDbDatabase::find(DvDbObjectId id) {
  const auto found = LiveDrawings().find(id.drawing_);
  return found == LiveDrawings().end() ? nullptr : found->second;
}

DvDbObject* DvDbDatabase::objectOf(DvDbObjectId id) {
  const DvDbDatabase* database = find(id);
  // Indexing relies on slots_ not shrinking while ids exist; endJournal therefore empties slots
  // and leaves them in place. An emptied slot yields null.
  return database ? database->slots_[id.index_].object.get() : nullptr;
}

// The checks run from the id to the state of the object, and a failure changes no count. With two
// readers, a request to write gets eWasOpenForRead until both have closed.
DbPtr<DvDbObject> DvDbDatabase::open(DvDbObjectId id, OpenMode mode) {
  if (id.isNull()) return eNullObjectId;
  DvDbObject* object = objectOf(id);
  if (!object) return eUnknownObjectId;
  DvDbObject::Place& place = object->residence_;
  if (place.erased) return eWasErased;
  if (place.writer) return eWasOpenForWrite;
  if (mode == kForRead) {
    ++place.readers;
  } else if (place.readers > 0) {
    return eWasOpenForRead;
  } else {
    // The original must be saved before the caller receives a pointer through which it can change
    // the object.
    place.database->beginWrite(*object);
  }
  ++place.database->openObjects_;
  return DbPtr<DvDbObject>(*object);
}

DbPtr<DvDbObject> DvDbDatabase::addDvDbObject(std::unique_ptr<DvDbObject> object,
                                              DvDbObjectId owner) {
  if (!object) return eNullObjectPointer;
  const DvDbObjectId id(serial_, static_cast<uint32_t>(slots_.size()));
  object->residence_ = DvDbObject::Place{.database = this, .id = id};
  slots_.push_back({.object = std::move(object)});
  // The slot is filled by now, as adopt looks the object up by id. If adopt declines the owner,
  // the object is still added, without one.
  adopt(id, owner);
  return open(id, kForWrite);
}

// Declines silently when either id is of another drawing, when the object already has an owner, or
// when a loop would arise. If A owns B, giving A to B climbs from B to A and stops there.
void DvDbDatabase::adopt(DvDbObjectId id, DvDbObjectId owner) {
  if (id.drawing_ != serial_ || owner.drawing_ != serial_) return;
  DvDbObject* object = objectOf(id);
  if (!object || !object->ownerId().isNull()) return;
  // Ownership stays a tree, whatever loops the references make.
  for (const DvDbObject* above = objectOf(owner); above; above = objectOf(above->ownerId())) {
    if (above == object) return;
  }
  object->residence_.owner = owner;
  slots_[owner.index_].owned.push_back(id);
}

DbPtr<DvDbObject> DvDbDatabase::replaceObject(DbPtr<DvDbObject> old,
                                              std::unique_ptr<DvDbObject> object) {
  if (!old || !object || old->database() != this) return eInvalidInput;
  old->assertWriteEnabled();
  const DvDbObjectId id = old.id();
  // With the same id and owner, references to the object and its place in the owner's list stay
  // good. What it owns is listed in the slot and remains too.
  object->residence_ = DvDbObject::Place{.database = this, .id = id, .owner = old->ownerId()};
  // The old handle is released while its object still exists; the next line destroys that object.
  old = {};
  slots_[id.index_].object = std::move(object);
  return open(id, kForWrite);
}

DvDbObjectIdArray DvDbDatabase::ownedBy(DvDbObjectId owner) const {
  DvDbObjectIdArray ids;
  for (const DvDbObjectId id : slots_[owner.index_].owned) {
    // Relies on each listed slot holding an object, which is why endJournal takes the objects it
    // removes out of their owners' lists.
    if (!slots_[id.index_].object->isErased()) ids.push_back(id);
  }
  return ids;
}

void DvDbDatabase::beginWrite(DvDbObject& object) {
  const uint32_t index = object.objectId().index_;
  // Just the first write to an object in a journal saves a copy, so the copy shows the state at
  // the beginning. Objects added since have an index of slotCount or more and need none, as taking
  // back removes them.
  if (journal_ && index < journal_->slotCount && !journal_->originals.contains(index)) {
    const auto& original = journal_->originals[index] = Clone(object);
    original->residence_ =
        DvDbObject::Place{.database = this, .id = object.objectId(), .owner = object.ownerId()};
  }
  object.residence_.writer = true;
}

bool DvDbDatabase::checkOwnId(DvDbObjectId id, std::wstring_view holder) const {
  if (id.isNull() || id.drawing_ == serial_) return true;
  ReportFault(Format(L"an id of another drawing was stored in a %s", holder));
  return false;
}

void DvDbDatabase::reportOpenObjects() const {
  if (openObjects_ == 0) return;
  for (const Slot& slot : slots_) {
    if (slot.object && (slot.object->residence_.writer || slot.object->residence_.readers > 0)) {
      ReportFault(Format(L"a %s was left open", slot.object->isA()->name()));
    }
  }
}

// Journals do not nest: beginning another discards the originals saved so far.
void DvDbDatabase::beginJournal() { journal_ = {.header = header_, .slotCount = slots_.size()}; }

void DvDbDatabase::endJournal(bool takeBack) {
  std::optional<Journal> journal = std::exchange(journal_, std::nullopt);
  reportOpenObjects();
  // With an object still open nothing is taken back, because restoring would destroy objects that
  // handles still point to.
  if (!takeBack || !journal || openObjects_ > 0) return;
  // New slots are emptied but stay, so that their ids are never given out again.
  for (size_t index = slots_.size(); index-- > journal->slotCount;) {
    const Slot gone = std::exchange(slots_[index], {});
    if (!gone.object || gone.object->ownerId().isNull()) continue;
    DvDbObjectIdArray& siblings = slots_[gone.object->ownerId().index_].owned;
    const auto place = std::find(siblings.rbegin(), siblings.rend(), gone.object->objectId());
    // Turns the reverse iterator into a forward one to the same element; base() alone would point
    // one past it.
    if (place != siblings.rend()) siblings.erase(std::next(place).base());
  }
  for (auto& [index, original] : journal->originals) slots_[index].object = std::move(original);
  header_ = std::move(journal->header);
}
