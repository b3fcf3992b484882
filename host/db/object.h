// DvDbObject, the base of everything in a drawing, and DbPtr, which holds one open.
// An object outside any drawing can always be written. Inside one it is open to many readers or
// to one writer, and a write through an object that is not open for writing is a fault.
#pragma once

#include <concepts>
#include <cstdint>
#include <utility>

#include "host/db/field_visitor.h"
#include "host/db/object_id.h"
#include "host/util/error_status.h"
#include "host/util/rx_object.h"

enum OpenMode : int32_t { kForRead = 0, kForWrite = 1 };

class DvDbObject : public DvRxObject {
  DV_DECLARE_CLASS();

  DvDbObjectId objectId() const { return residence_.id; }
  DvDbObjectId ownerId() const { return residence_.owner; }
  DvDbDatabase* database() const { return residence_.database; }
  // What this object owns and is not erased, oldest first: a table's records, a block's entities.
  DvDbObjectIdArray ownedIds() const;

  // Where applications keep their own data with an object; null until one is created.
  DvDbObjectId extensionDictionary() const;
  // Answers the one that the object has, if it has one. Null for an object outside any drawing.
  DvDbObjectId createExtensionDictionary();

  bool isWriteEnabled() const { return !database() || residence_.writer; }
  // Between reading and writing, for the only holder.
  ErrorStatus upgradeOpen();
  void downgradeOpen();

  bool isErased() const { return residence_.erased; }
  void erase() { write(residence_.erased, true); }

  virtual void visitFields(DvDbFieldVisitor& visit);
  // Asked of every object that a file has filled, before anything is drawn. False refuses the file.
  virtual bool hasSoundFields() const { return true; }
  // Whether this object may serve in place of one of the same name that comes from another drawing.
  virtual bool canStandInFor(const DvDbObject& other) const { return isA() == other.isA(); }

 protected:
  DvDbObject() = default;

  void assertWriteEnabled() const;

  // What every setter does.
  template <class Field, class Value>
  void write(Field& field, Value&& value) {
    edit(field) = std::forward<Value>(value);
  }

  template <class Field>
  Field& edit(Field& field) {
    assertWriteEnabled();
    return field;
  }

 private:
  friend class DvDbDatabase;
  template <class>
  friend class DbPtr;

  struct Place {
    DvDbDatabase* database = nullptr;
    DvDbObjectId id;
    DvDbObjectId owner;
    int readers = 0;
    bool writer = false;
    bool erased = false;
  };

  // An object's place is not part of its value: a copy belongs to no drawing, and an object that is
  // assigned to stays where it is.
  struct Residence : Place {
    Residence() = default;
    Residence(const Residence&) {}
    Residence& operator=(const Residence&) { return *this; }
    using Place::operator=;
  };

  void endWrite();
  void close();

  Residence residence_;
};

// An open object, or the reason why there is none.
template <class Class>
class [[nodiscard]] DbPtr {
 public:
  DbPtr(ErrorStatus failure = eNullObjectPointer) : status_(failure) {}
  DbPtr(DbPtr&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), status_(other.status_) {}

  // Between related classes. An object of another kind is closed and gives eWrongObjectType.
  template <class Other>
  DbPtr(DbPtr<Other>&& other) : object_(DvRxCast<Class>(other.object_)), status_(other.status_) {
    if (other.object_ && !object_) {
      status_ = eWrongObjectType;
      other = {};
    }
    other.object_ = nullptr;
  }

  DbPtr& operator=(DbPtr other) noexcept {
    std::swap(object_, other.object_);
    status_ = other.status_;
    return *this;
  }

  ~DbPtr() {
    if (object_) static_cast<DvDbObject*>(object_)->close();
  }

  explicit operator bool() const { return object_; }
  Class* get() const { return object_; }
  Class* operator->() const { return object_; }
  Class& operator*() const { return *object_; }

  ErrorStatus status() const { return status_; }
  // Null when nothing is open.
  DvDbObjectId id() const { return object_ ? object_->objectId() : DvDbObjectId(); }

 private:
  friend class DvDbDatabase;
  template <class>
  friend class DbPtr;

  explicit DbPtr(Class& opened) : object_(&opened), status_(eOk) {}

  Class* object_ = nullptr;
  ErrorStatus status_;
};

DbPtr<DvDbObject> dvdbOpenDvDbObject(DvDbObjectId id, OpenMode mode);

template <std::derived_from<DvDbObject> Class>
DbPtr<Class> OpenForRead(DvDbObjectId id) {
  return dvdbOpenDvDbObject(id, kForRead);
}

template <std::derived_from<DvDbObject> Class>
DbPtr<Class> OpenForWrite(DvDbObjectId id) {
  return dvdbOpenDvDbObject(id, kForWrite);
}

// For the host's own lookups, which must work whoever holds the object open. Null for an object
// that is gone, erased or of another kind.
const DvDbObject* dvdbPeekObject(DvDbObjectId id);

template <std::derived_from<DvDbObject> Class>
const Class* Peek(DvDbObjectId id) {
  return DvRxCast<const Class>(dvdbPeekObject(id));
}

// For looking only: listing the ids among an object's fields changes nothing.
template <class Action>
void ForEachIdOf(const DvDbObject& object, Action action) {
  ForEachId(const_cast<DvDbObject&>(object), [&](DvDbObjectId id) { action(id); });
}
