#include "host/db/dictionary.h"

#include <algorithm>

#include "host/db/database.h"

DV_DEFINE_CLASS(DvDbDictionary, DvDbObject);
DV_DEFINE_CLASS(DvDbExtensionDictionary, DvDbDictionary);

namespace {

template <class Entries>
bool Holds(Entries& entries, typename Entries::const_iterator place, std::wstring_view key) {
  return place != entries.end() && EqualsNoCase(place->first, key);
}

}  // namespace

// A key that sorts after all the others, as each entry of a file that this host wrote does in
// turn, or one that follows the last one looked for, as in a file numbered by hand, is placed
// without a search, so that reading a large dictionary stays linear.
DvDbDictionary::Entries::const_iterator DvDbDictionary::placeOf(std::wstring_view key) const {
  const LessNoCase less;
  const auto fits = [&](Entries::const_iterator place) {
    return (place == entries_.end() || !less(place->first, key)) &&
           (place == entries_.begin() || less(std::prev(place)->first, key));
  };
  const std::optional<Entries::const_iterator>& near = hint_.place();
  Entries::const_iterator place = entries_.end();
  if (near && fits(*near)) {
    place = *near;
  } else if (near && *near != entries_.end() && fits(std::next(*near))) {
    place = std::next(*near);
  } else if (!fits(place)) {
    place = entries_.lower_bound(key);
  }
  hint_.set(place);
  return place;
}

std::vector<DvDbDictionary::Entry> DvDbDictionary::entries() const {
  std::vector<Entry> living;
  forEachEntry([&](const CString& key, DvDbObjectId id) {
    living.push_back({key, id});
    return true;
  });
  return living;
}

DvDbObjectId DvDbDictionary::getAt(std::wstring_view key) const {
  const auto place = placeOf(key);
  return Holds(entries_, place, key) && place->second.isValid() ? place->second : DvDbObjectId();
}

CString DvDbDictionary::nameAt(DvDbObjectId id) const {
  for (const auto& [key, entry] : entries_) {
    if (entry == id) return key;
  }
  return {};
}

DbPtr<DvDbObject> DvDbDictionary::setAt(std::wstring_view key, std::unique_ptr<DvDbObject> object) {
  if (!database()) return eNoDatabase;
  if (key.empty()) return eInvalidInput;
  DbPtr<DvDbObject> added = database()->addDvDbObject(std::move(object), objectId());
  if (added) setAt(key, added.id());
  return added;
}

ErrorStatus DvDbDictionary::setAt(std::wstring_view key, DvDbObjectId id) {
  if (!database()) return eNoDatabase;
  if (key.empty() || !id.isValid()) return eInvalidInput;
  const auto place = placeOf(key);
  if (!Holds(edit(entries_), place, key)) {
    entries_.emplace_hint(place, key, id);
  } else if (place->second != id) {
    remove(key);
    entries_[key] = id;
  }
  database()->adopt(id, objectId());
  return eOk;
}

void DvDbDictionary::remove(std::wstring_view key) {
  const auto found = edit(entries_).find(key);
  if (found == entries_.end()) return;
  const DvDbObjectId id = found->second;
  hint_.reset();
  entries_.erase(found);
  const auto object = OpenForWrite<DvDbObject>(id);
  if (object && object->ownerId() == objectId() && nameAt(id).IsEmpty()) object->erase();
}

void DvDbDictionary::visitFields(DvDbFieldVisitor& visit) {
  DvDbObject::visitFields(visit);
  visit(L"hard", hard_);
  std::vector<BasicEntry<VisitedKey>> list;
  list.reserve(entries_.size());
  for (const auto& [key, id] : entries_) list.push_back({VisitedKey(key), id});
  visit(L"Entry", list);
  // Most visits only look: the entries are made again only when one has changed.
  const auto same = [](const BasicEntry<VisitedKey>& entry, const auto& held) {
    return entry.key.isKept(held.first) && entry.id == held.second;
  };
  if (std::ranges::equal(list, entries_, same)) return;
  // Made before the old ones go, as the keys that were only looked at still stand there.
  decltype(entries_) made;
  for (auto& entry : list) made.emplace_hint(made.end(), entry.key.take(), entry.id);
  hint_.reset();
  entries_ = std::move(made);
}

DvDbObjectId FindExtensionEntry(const DvDbObject& object, std::wstring_view key) {
  const auto* dictionary = Peek<DvDbDictionary>(object.extensionDictionary());
  return dictionary ? dictionary->getAt(key) : DvDbObjectId();
}

DvDbObjectId FindNamedDictionary(const DvDbDatabase& database, std::wstring_view key) {
  const DvDbObjectId id = Peek<DvDbDictionary>(database.namedObjectsDictionaryId())->getAt(key);
  return Peek<DvDbDictionary>(id) ? id : DvDbObjectId();
}

DvDbObjectId EnsureNamedDictionary(DvDbDatabase& database, std::wstring_view key) {
  if (const DvDbObjectId id = FindNamedDictionary(database, key); !id.isNull()) return id;
  const auto root = OpenForWrite<DvDbDictionary>(database.namedObjectsDictionaryId());
  return root ? root->setAt(key, std::make_unique<DvDbDictionary>()).id() : DvDbObjectId();
}

DbPtr<DvDbObject> AddNamedObject(DvDbDatabase& database, std::wstring_view dictionaryKey,
                                 std::wstring_view name, std::unique_ptr<DvDbObject> object) {
  const auto owner = OpenForWrite<DvDbDictionary>(EnsureNamedDictionary(database, dictionaryKey));
  if (!owner) return owner.status();
  if (owner->has(name)) return eDuplicateKey;
  return owner->setAt(name, std::move(object));
}

CString KeyOf(const DvDbObject& object) {
  const auto* dictionary = Peek<DvDbDictionary>(object.ownerId());
  return dictionary ? dictionary->nameAt(object.objectId()) : CString();
}
