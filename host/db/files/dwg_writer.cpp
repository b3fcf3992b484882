// Writes only what a reader would not assume. To learn what that is, each object's fields are
// played into the object that a reader would start from, and those that change nothing there are
// dropped.
#include <algorithm>
#include <list>

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/files/dwg_format.h"
#include "host/util/faults.h"
#include "platform/scope_exit.h"
#include "platform/text/format.h"
#include "platform/xml/xml_text.h"

namespace {

// The names of fields are constants, so they need no copy.
struct Attribute {
  std::wstring_view name;
  CString text;
};

// Both names of a field come from where its object names it, so they are mostly the same text in
// the same place, and are told apart without comparing their characters.
bool IsSameName(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && (a.data() == b.data() || (!a.empty() && a[0] == b[0] && a == b));
}

struct Element {
  std::wstring_view name;  // of a field, or one that the writer keeps for the class
  std::vector<Attribute> attributes;
  std::list<Element> children;
  DvDbObjectId object;
  // A reader has it without being told; its first attribute says which one it is.
  bool isStandard = false;
};

// Spells the references into one drawing.
class References {
 public:
  explicit References(const DvDbDatabase& database) : database_(database), names_(database) {}

  CString text(DvDbObjectId id, const DvRxClass* target) {
    if (const std::wstring_view name = names_.nameOf(id, target); !name.empty()) return name;
    if (!isSaved(id)) return {};
    const size_t number = anchors_.try_emplace(id, anchors_.size() + 1).first->second;
    return Format(L"%s%d", dwg::kAnchorSign, number);
  }

  CString anchorOf(DvDbObjectId id) const {
    const auto found = anchors_.find(id);
    return found == anchors_.end() ? CString() : ToFieldText(found->second);
  }

 private:
  bool isSaved(DvDbObjectId id) const {
    const DvDbObject* object = dvdbPeekObject(id);
    if (!object) return false;
    const DvDbObjectId owner = object->ownerId();
    if (owner == database_.namedObjectsDictionaryId()) return true;
    return Peek<DvDbSymbolTable>(owner) || isSaved(owner);
  }

  const DvDbDatabase& database_;
  dwg::NameIndex names_;
  std::unordered_map<DvDbObjectId, size_t> anchors_;
};

class FieldCollector final : public DvDbFieldVisitor {
 public:
  FieldCollector(Element& element, bool isDictionary, References& references)
      : element_(&element), isDictionary_(isDictionary), references_(references) {}

 private:
  void add(std::wstring_view name, CString text) {
    if (name == dwg::kEntry || name == dwg::kAnchor ||
        std::ranges::any_of(element_->attributes,
                            [&](const Attribute& other) { return IsSameName(other.name, name); })) {
      ReportFault(Format(L"the field name \"%s\" of a %s is taken", name, element_->name));
    }
    element_->attributes.push_back({name, std::move(text)});
  }

  void visitId(std::wstring_view name, DvDbObjectId& id, const DvRxClass* target) override {
    add(name, references_.text(id, target));
  }

  void visitValue(std::wstring_view name, const DvDbValueField& field) override {
    add(name, field.text());
  }

  void visitGroup(std::wstring_view name, const std::function<void()>& visitMembers) override {
    if (isDictionary_ && name == dwg::kEntryList) return;
    const ScopedValue inner(element_, &element_->children.emplace_back(Element{name}));
    visitMembers();
  }

  Element* element_;
  bool isDictionary_;
  References& references_;
};

// Visits the reader's starting point beside the collected fields.
class DefaultsDropper final : public DvDbFieldVisitor {
 public:
  DefaultsDropper(Element& element, bool isDictionary, const dwg::NameIndex& defaultNames)
      : level_{&element}, isDictionary_(isDictionary), defaultNames_(defaultNames) {}

  // False when a value does not read back.
  bool finish() {
    std::erase_if(level_.element->attributes,
                  [](const Attribute& item) { return item.name.empty(); });
    std::list<Element>& children = level_.element->children;
    // An item that says nothing still holds its place in a list that says something.
    for (const auto& [name, group] : level_.groups) {
      if (!group.differs)
        std::erase_if(children, [&, &name = name](auto& child) { return child.name == name; });
    }
    return readable_;
  }

 private:
  struct Group {
    std::list<Element>::iterator next;
    bool differs = false;
  };

  struct Level {
    Element* element;
    std::map<std::wstring_view, Group> groups;
    size_t nextAttribute = 0;
  };

  Group& group(std::wstring_view name) {
    return level_.groups.try_emplace(name, Group{level_.element->children.begin()}).first->second;
  }

  // Answers the text that stays, if one does. The fields come in the order in which they were
  // collected, so each is looked for after the last one that was found. One that is dropped loses
  // its name, and the list closes up when the level is finished.
  template <class IsAssumed>
  const CString* dropIfAssumed(std::wstring_view name, const IsAssumed& isAssumed) {
    std::vector<Attribute>& attributes = level_.element->attributes;
    const auto from = attributes.begin() + std::min(level_.nextAttribute, attributes.size());
    const auto isNamed = [&](const Attribute& attribute) {
      return IsSameName(attribute.name, name);
    };
    auto found = std::find_if(from, attributes.end(), isNamed);
    if (found == attributes.end()) found = std::ranges::find_if(attributes, isNamed);
    if (found == attributes.end()) return nullptr;
    level_.nextAttribute = static_cast<size_t>(found - attributes.begin()) + 1;
    if (name == std::exchange(optional_, {}) || !isAssumed(found->text)) return &found->text;
    found->name = {};
    return nullptr;
  }

  bool isPresent(std::wstring_view name, bool) override {
    const auto isNamed = [&](const auto& item) { return item.name == name; };
    const bool written = std::ranges::any_of(level_.element->attributes, isNamed);
    optional_ = written ? name : std::wstring_view();
    return written || std::ranges::any_of(level_.element->children, isNamed);
  }

  void visitId(std::wstring_view name, DvDbObjectId& id, const DvRxClass* target) override {
    const std::wstring_view assumed = defaultNames_.nameOf(id, target);
    if (id.isNull() || !assumed.empty()) {
      dropIfAssumed(name, [&](const CString& text) { return text == assumed; });
    }
  }

  void visitValue(std::wstring_view name, const DvDbValueField& field) override {
    const auto isAssumed = [&](const CString& text) { return field.hasText(text); };
    if (const CString* text = dropIfAssumed(name, isAssumed)) readable_ &= field.setText(*text);
  }

  void visitGroup(std::wstring_view name, const std::function<void()>& visitMembers) override {
    if (isDictionary_ && name == dwg::kEntryList) return;
    Group& same = group(name);
    const auto end = level_.element->children.end();
    same.next = std::ranges::find(same.next, end, name, &Element::name);
    if (same.next == end) return;
    Element& child = *same.next++;
    const ScopedValue inner(level_, Level{&child});
    visitMembers();
    finish();
    same.differs |= !child.attributes.empty() || !child.children.empty();
  }

  size_t listSize(std::wstring_view name, size_t present) override {
    if (isDictionary_ && name == dwg::kEntryList) return present;
    const size_t count = std::ranges::count(level_.element->children, name, &Element::name);
    if (count == 0 && present > 0) level_.element->attributes.push_back({name, L"none"});
    group(name).differs |= count != present;
    return count;
  }

  Level level_;
  bool isDictionary_;
  const dwg::NameIndex& defaultNames_;
  // The field that is visited next, if it says something just by being there.
  std::wstring_view optional_;
  bool readable_ = true;
};

const CString kNoKey;

class DwgWriter {
 public:
  explicit DwgWriter(const DvDbDatabase& database) : database_(database), references_(database) {}

  std::optional<std::string> write() {
    Element root{dwg::kRoot};
    DvDbHeader header = database_.header(), assumed = defaults_.header();
    addFields(root, header, assumed, false);
    for (const SymbolTableKind kind : kSymbolTableKinds) addRecords(root, kind);
    addOwned(root, *dvdbPeekObject(database_.namedObjectsDictionaryId()),
             dvdbPeekObject(defaults_.namedObjectsDictionaryId()));
    for (const DvDbObjectId id : Peek<DvDbBlockTableRecord>(modelSpace_)->entityIds()) {
      addObject(root, *dvdbPeekObject(id), nullptr);
    }
    if (!readable_) return std::nullopt;

    XmlStreamWriter out;
    out.Open(root.name);
    writeContent(out, root);
    if (!database_.thumbnail().IsEmpty()) {
      out.Open(dwg::kThumbnail);
      out.Text(database_.thumbnail());
      out.Close();
    }
    out.Close();
    return out.Finish();
  }

 private:
  template <class Fields>
  void addFields(Element& element, Fields& actual, Fields& assumed, bool isDictionary) {
    FieldCollector collector(element, isDictionary, references_);
    actual.visitFields(collector);
    DefaultsDropper dropper(element, isDictionary, defaultNames_);
    assumed.visitFields(dropper);
    readable_ &= dropper.finish();
  }

  void addRecords(Element& root, SymbolTableKind kind) {
    for (const DvDbObjectId id : Peek<DvDbObject>(database_.symbolTableId(kind))->ownedIds()) {
      const CString name = RecordName(id);
      const DvDbObject* standard = dvdbPeekObject(FindRecord(defaults_, kind, name));
      Element& element = addObject(root, *dvdbPeekObject(id), standard);
      if (standard && RecordName(standard->objectId()) == name) {
        element.attributes.insert(element.attributes.begin(), {L"name", name});
        element.isStandard = true;
      }
    }
  }

  // `standard` is the object's counterpart in a default drawing, if it has one.
  Element& addObject(Element& parent, const DvDbObject& object, const DvDbObject* standard) {
    Element& element = parent.children.emplace_back(
        Element{.name = elementName(*object.isA()), .object = object.objectId()});
    const DvDbObject* start = standard ? standard : startOf(*object.isA());
    const auto assumed = start ? Clone(*start) : nullptr;
    if (!assumed) {
      readable_ = false;
      return element;
    }
    // The fields are collected in a list that serves every object. Most say what a reader assumes
    // and are dropped, while what is left stays until the whole drawing is written, so it is
    // copied at its size.
    element.attributes.swap(collected_);
    // Collecting changes nothing.
    addFields(element, const_cast<DvDbObject&>(object), *assumed,
              object.isKindOf(DvDbDictionary::desc()));
    element.attributes.swap(collected_);
    element.attributes.assign(std::make_move_iterator(collected_.begin()),
                              std::make_move_iterator(collected_.end()));
    collected_.clear();
    addOwned(element, object, standard);
    return element;
  }

  std::wstring_view elementName(const DvRxClass& kind) {
    auto [known, isNew] = elementNames_.try_emplace(&kind);
    if (isNew) known->second = dwg::ElementName(kind);
    return known->second;
  }

  // What a reader makes of an element of that class before it reads any field, made once for
  // all the objects of the class. Null for a class that cannot be made.
  const DvDbObject* startOf(const DvRxClass& kind) {
    auto [known, isNew] = starts_.try_emplace(&kind);
    if (isNew) {
      known->second = DowncastOwned<DvDbObject>(kind.create());
      if (auto* entity = dynamic_cast<DvDbEntity*>(known->second.get()))
        entity->completeFor(defaults_);
    }
    return known->second.get();
  }

  void addOwned(Element& element, const DvDbObject& owner, const DvDbObject* standard) {
    std::unordered_map<DvDbObjectId, CString> keys;
    // Most owners are entities, which the class's own record tells apart at once.
    const auto* dictionary = owner.isKindOf(DvDbDictionary::desc())
                                 ? dynamic_cast<const DvDbDictionary*>(&owner)
                                 : nullptr;
    if (dictionary) {
      for (DvDbDictionary::Entry& entry : dictionary->entries()) {
        const bool owned = dvdbPeekObject(entry.id)->ownerId() == owner.objectId();
        if (!owned || !keys.try_emplace(entry.id, entry.key).second) addLooseEntry(element, entry);
      }
    }
    const auto* standardDictionary = dynamic_cast<const DvDbDictionary*>(standard);
    for (const DvDbObjectId id : owner.ownedIds()) {
      if (owner.objectId() == modelSpace_ && Peek<DvDbEntity>(id)) continue;
      const DvDbObject& object = *dvdbPeekObject(id);
      const auto keyed = keys.find(id);
      const CString& key = keyed == keys.end() ? kNoKey : keyed->second;
      const DvDbObject* same =
          standardDictionary ? dvdbPeekObject(standardDictionary->getAt(key)) : nullptr;
      if (same && same->isA() != object.isA()) same = nullptr;
      Element& child = addObject(element, object, same);
      if (!key.IsEmpty()) child.attributes.insert(child.attributes.begin(), {dwg::kEntry, key});
      if (same) child.isStandard = true;
    }
  }

  void addLooseEntry(Element& dictionary, DvDbDictionary::Entry& entry) {
    if (references_.text(entry.id, nullptr).IsEmpty()) return;
    FieldCollector collector(dictionary.children.emplace_back(Element{dwg::kEntryList}), false,
                             references_);
    entry.visitFields(collector);
  }

  // False for an element that tells a reader nothing, which is left out.
  bool says(const Element& element) const {
    return !element.isStandard || element.attributes.size() != 1 ||
           !references_.anchorOf(element.object).IsEmpty() ||
           std::ranges::any_of(element.children, [&](const Element& child) { return says(child); });
  }

  // The attributes and children of an element that is open.
  void writeContent(XmlStreamWriter& out, const Element& element) const {
    for (const auto& [name, text] : element.attributes) out.Attribute(name, text);
    const CString anchor = references_.anchorOf(element.object);
    if (!anchor.IsEmpty()) out.Attribute(dwg::kAnchor, anchor);
    for (const Element& child : element.children) {
      if (!says(child)) continue;
      out.Open(child.name);
      writeContent(out, child);
      out.Close();
    }
  }

  const DvDbDatabase& database_;
  const DvDbObjectId modelSpace_ = ModelSpaceId(database_);
  References references_;
  const DvDbDatabase defaults_;
  const dwg::NameIndex defaultNames_{defaults_};
  std::vector<Attribute> collected_;
  std::unordered_map<const DvRxClass*, std::unique_ptr<DvDbObject>> starts_;
  std::unordered_map<const DvRxClass*, CString> elementNames_;
  bool readable_ = true;
};

}  // namespace

std::optional<std::string> WriteDwg(const DvDbDatabase& database) {
  return DwgWriter(database).write();
}
