// Objects under names, in the order of the names, whose letter case is ignored.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/db/object.h"

class DvDbDictionary : public DvDbObject {
  DV_DECLARE_CLASS();

  template <class Key>
  struct BasicEntry {
    Key key;
    DvDbObjectId id;

    void visitFields(DvDbFieldVisitor& visit) {
      visit(L"key", key);
      visit(L"object", id);
    }
  };
  using Entry = BasicEntry<CString>;

  // Without those whose objects are erased. The second hands the key and the id of each to
  // `action`, for a reader that needs no list of them, and stops at the first for which `action`
  // answers false; it answers whether it went through them all.
  std::vector<Entry> entries() const;
  template <class Action>
  bool forEachEntry(Action action) const {
    for (const auto& [key, id] : entries_) {
      if (id.isValid() && !action(key, id)) return false;
    }
    return true;
  }
  bool empty() const {
    return forEachEntry([](const CString&, DvDbObjectId) { return false; });
  }
  // Null, or empty, when there is no such entry.
  DvDbObjectId getAt(std::wstring_view key) const;
  CString nameAt(DvDbObjectId id) const;
  bool has(std::wstring_view key) const { return !getAt(key).isNull(); }

  // Both replace what stood under the key. The second takes an object that is already in the
  // drawing, and becomes its owner when it has none.
  DbPtr<DvDbObject> setAt(std::wstring_view key, std::unique_ptr<DvDbObject> object);
  ErrorStatus setAt(std::wstring_view key, DvDbObjectId id);
  void remove(std::wstring_view key);

  // Kept for applications. This host copies a dictionary's own objects with it either way.
  bool isTreatElementsAsHard() const { return hard_; }
  void setTreatElementsAsHard(bool hard) { write(hard_, hard); }

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  // A key as a visit hands it on: it stays where the dictionary keeps it unless the visitor gives
  // it a text, so that the many visits that only look at the ids, as every close after a write
  // does, copy no key.
  class VisitedKey {
   public:
    VisitedKey() = default;
    explicit VisitedKey(const CString& kept) : kept_(&kept) {}

    bool isKept(const CString& key) const { return !given_ && kept_ == &key; }
    CString take() { return given_ ? std::move(*given_) : kept_ ? *kept_ : CString(); }

    friend CString ToFieldText(const VisitedKey& key) {
      return key.given_ ? *key.given_ : key.kept_ ? *key.kept_ : CString();
    }
    friend bool FromFieldText(std::wstring_view text, VisitedKey& key) {
      key.given_ = CString(text);
      return true;
    }

   private:
    const CString* kept_ = nullptr;
    std::optional<CString> given_;
  };

  using Entries = std::map<CString, DvDbObjectId, LessNoCase>;

  // Where the last key was looked for. A dictionary is mostly filled and read in runs of keys that
  // follow one another, so the next key is looked for beside that place before it is searched. A
  // copy of the dictionary has entries of its own, and so starts without a place.
  class Hint {
   public:
    Hint() = default;
    Hint(const Hint& /*other*/) {}
    Hint& operator=(const Hint& /*other*/) {
      place_.reset();
      return *this;
    }

    const std::optional<Entries::const_iterator>& place() const { return place_; }
    void set(Entries::const_iterator place) { place_ = place; }
    void reset() { place_.reset(); }

   private:
    std::optional<Entries::const_iterator> place_;
  };

  // Where the key stands or would stand.
  Entries::const_iterator placeOf(std::wstring_view key) const;

  Entries entries_;
  mutable Hint hint_;
  bool hard_ = false;
};

// Belongs to the object that owns it, and is saved and cloned with it.
class DvDbExtensionDictionary : public DvDbDictionary {
  DV_DECLARE_CLASS();
};

// What stands under a key in an object's extension dictionary; null for nothing.
DvDbObjectId FindExtensionEntry(const DvDbObject& object, std::wstring_view key);

// A dictionary in the drawing's named-objects dictionary. The first answers null for one that is
// missing; the second makes it.
DvDbObjectId FindNamedDictionary(const DvDbDatabase& database, std::wstring_view key);
DvDbObjectId EnsureNamedDictionary(DvDbDatabase& database, std::wstring_view key);

// Adds an object to such a dictionary. Refuses a name that is taken.
DbPtr<DvDbObject> AddNamedObject(DvDbDatabase& database, std::wstring_view dictionaryKey,
                                 std::wstring_view name, std::unique_ptr<DvDbObject> object);

// The key of an object in the dictionary that owns it; empty when none does.
CString KeyOf(const DvDbObject& object);
