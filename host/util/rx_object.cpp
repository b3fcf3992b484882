/*
 * Keeps the run-time classes findable by name: each record enters itself in one shared dictionary
 * when constructed and leaves it when destroyed, while the parent links answer questions of
 * kinship.
 */
#include "host/util/rx_object.h"

#include <map>

namespace {

// The first record's constructor builds it, so it outlives the static records. Its keys only view
// the names.
std::map<std::wstring_view, const DvRxClass*>& ClassDictionary() {
  static std::map<std::wstring_view, const DvRxClass*> classes;
  return classes;
}

}  // namespace

const DvRxClass DvRxObject::kClass(L"DvRxObject", nullptr, DvRxClass::createAs<DvRxObject>,
                                   DvRxClass::copyAs<DvRxObject>);

DvRxClass::DvRxClass(std::wstring_view name, const DvRxClass* parent, Create create, Copy copy)
    : name_(name), parent_(parent), create_(create), copy_(copy) {
  ClassDictionary()[name] = this;
}

DvRxClass::~DvRxClass() { ClassDictionary().erase(name_); }

const DvRxClass* DvRxClass::find(std::wstring_view name) {
  const auto found = ClassDictionary().find(name);
  return found == ClassDictionary().end() ? nullptr : found->second;
}

bool DvRxClass::isDerivedFrom(const DvRxClass* base) const {
  return this == base || (parent_ && parent_->isDerivedFrom(base));
}

std::unique_ptr<DvRxObject> DvRxClass::create() const { return create_(); }
