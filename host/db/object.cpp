/*
 * Keeps the count of readers and the writer mark of an open object, and finds what the object owns
 * by asking its drawing. A write ends in one place, endWrite, whether the holder closes the object
 * or steps down to reading, so the ids in its fields are checked on both paths.
 */
#include "host/db/object.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/util/faults.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbObject, DvRxObject);

DvDbObjectIdArray DvDbObject::ownedIds() const {
  return database() ? database()->ownedBy(objectId()) : DvDbObjectIdArray();
}

DvDbObjectId DvDbObject::extensionDictionary() const {
  for (const DvDbObjectId id : ownedIds()) {
    if (dvdbPeekObject(id)->isA() == DvDbExtensionDictionary::desc()) return id;
  }
  return {};
}

DvDbObjectId DvDbObject::createExtensionDictionary() {
  assertWriteEnabled();
  // One return for two cases: the dictionary that exists, or a null id when there is no drawing to
  // add one to.
  if (const DvDbObjectId id = extensionDictionary(); !id.isNull() || !database()) return id;
  return database()->addDvDbObject(std::make_unique<DvDbExtensionDictionary>(), objectId()).id();
}

ErrorStatus DvDbObject::upgradeOpen() {
  if (isWriteEnabled()) return eWasOpenForWrite;
  // The single reader has to be the caller; with two, the other would see the object change while
  // reading it.
  if (residence_.readers != 1) return eWasOpenForRead;
  residence_.readers = 0;
  database()->beginWrite(*this);
  return eOk;
}

void DvDbObject::downgradeOpen() {
  // Also leaves alone an object outside any drawing, which is writable without having a writer.
  if (!residence_.writer) return;
  endWrite();
  residence_.readers = 1;
}

void DvDbObject::visitFields(DvDbFieldVisitor&) {}

void DvDbObject::assertWriteEnabled() const {
  if (!isWriteEnabled()) {
    ReportFault(Format(L"a %s was changed without being open for writing", isA()->name()));
  }
}

void DvDbObject::endWrite() {
  ForEachId(*this, [&](DvDbObjectId id) { database()->checkOwnId(id, isA()->name()); });
  residence_.writer = false;
}

void DvDbObject::close() {
  --database()->openObjects_;
  if (residence_.writer) {
    endWrite();
  } else {
    --residence_.readers;
  }
}
