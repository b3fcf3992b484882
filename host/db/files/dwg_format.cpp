/*
 * Translates between class names and the shorter element names of a drawing file, and indexes a
 * drawing's named objects in both directions. The index is filled once, on construction: first
 * from the symbol tables, then from the named objects dictionary and the dictionaries it owns.
 * That order decides which object a shared name stands for. Lookups by name and by object use the
 * same first match, so a name given out leads back to its object.
 */
#include "host/db/files/dwg_format.h"

#include "host/db/dictionary.h"
#include "host/db/symbol_table.h"

namespace dwg {
namespace {

constexpr std::wstring_view kClassPrefix = L"DvDb";
constexpr std::wstring_view kRecordSuffix = L"TableRecord";

}  // namespace

CString ElementName(const DvRxClass& kind) {
  std::wstring_view name = kind.name();
  // No element's name can start with a digit.
  if (name.find_first_of(L"0123456789") == kClassPrefix.size()) return name;
  if (name.starts_with(kClassPrefix)) name.remove_prefix(kClassPrefix.size());
  if (name.ends_with(kRecordSuffix)) name.remove_suffix(kRecordSuffix.size());
  return name;
}

// "Linetype" is tried as DvDbLinetype, then as DvDbLinetypeTableRecord, then as it stands, which
// finds classes whose names were kept whole.
const DvRxClass* ClassOfElement(std::wstring_view name) {
  const CString prefixed = CString(kClassPrefix) + name;
  if (const DvRxClass* kind = DvRxClass::find(prefixed)) return kind;
  if (const DvRxClass* kind = DvRxClass::find(prefixed + kRecordSuffix)) return kind;
  return DvRxClass::find(name);
}

NameIndex::NameIndex(const DvDbDatabase& database) {
  for (const SymbolTableKind kind : kSymbolTableKinds) {
    for (const DvDbObjectId id : Peek<DvDbObject>(database.symbolTableId(kind))->ownedIds()) {
      add(RecordName(id), id);
    }
  }
  addEntries(database.namedObjectsDictionaryId());
}

void NameIndex::add(const CString& name, DvDbObjectId id) {
  // A name that starts with the sign would be read back as an anchor.
  if (name.IsEmpty() || name.View().starts_with(kAnchorSign)) return;
  DvDbObjectIdArray& sameName = ids_[name];
  sameName.push_back(id);
  names_.try_emplace(id, Named{name, &sameName});
}

void NameIndex::addEntries(DvDbObjectId dictionary) {
  for (const auto& [key, id] : Peek<DvDbDictionary>(dictionary)->entries()) {
    // An object is indexed under its owner only, and under the first of several keys.
    if (dvdbPeekObject(id)->ownerId() != dictionary || names_.contains(id)) continue;
    add(key, id);
    if (Peek<DvDbDictionary>(id)) addEntries(id);
  }
}

namespace {

DvDbObjectId FirstOfKind(const DvDbObjectIdArray& ids, const DvRxClass* kind) {
  for (const DvDbObjectId id : ids) {
    const DvDbObject* object = dvdbPeekObject(id);
    if (object && object->isKindOf(kind)) return id;
  }
  return {};
}

}  // namespace

DvDbObjectId NameIndex::find(std::wstring_view name, const DvRxClass* kind) const {
  const auto found = ids_.find(name);
  return found == ids_.end() ? DvDbObjectId() : FirstOfKind(found->second, kind);
}

std::wstring_view NameIndex::nameOf(DvDbObjectId id, const DvRxClass* kind) const {
  const auto found = names_.find(id);
  if (found == names_.end()) return {};
  const auto& [name, sameName] = found->second;
  return FirstOfKind(*sameName, kind) == id ? name.View() : std::wstring_view();
}

}  // namespace dwg
