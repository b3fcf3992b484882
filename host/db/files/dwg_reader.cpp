// Reads in two passes: the first makes every object and gives it its values, the second, when all
// names and anchors are known, its references.
#include <algorithm>
#include <set>
#include <unordered_set>

#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/files/dwg_format.h"
#include "host/db/records.h"
#include "host/util/xml_functions.h"
#include "platform/scope_exit.h"
#include "platform/text/format.h"
#include "platform/xml/xml_text.h"

namespace {

// Keeps the first thing that is wrong with the file.
class Problem {
 public:
  const CString& text() const { return text_; }
  explicit operator bool() const { return !text_.IsEmpty(); }

  // Callers may go on after a report, since a later one cannot replace the first. The line number
  // in front keeps the text from being empty, which would mean that nothing is wrong.
  template <class... Arguments>
  void report(const IXMLDOMNode& node, std::wstring_view pattern, const Arguments&... arguments) {
    if (!*this) text_ = Format(L"line %d: %s", node.Line(), Format(pattern, arguments...));
  }

 private:
  CString text_;
};

// Walks an element beside the fields: attributes are values, child elements structs and list items.
class ElementVisitor : public DvDbFieldVisitor {
 protected:
  // The reading state of one element. A group puts a fresh one in place for its child and restores
  // the outer one afterwards, so equal names at different depths do not disturb each other.
  struct Level {
    explicit Level(const IXMLDOMNode* element)
        : node(element), attributesRead(element->AttributeCount()) {}

    const IXMLDOMNode* node;
    // For each name, the place among the children from which to look for the next of that name.
    std::map<CString, size_t> searchFrom;
    // One flag for each attribute of the element. Those still false after the visit belong to no
    // field.
    std::vector<bool> attributesRead;
    // Fields are written in the order in which they are visited, so the next one is looked for
    // after the last that was found.
    size_t nextAttribute = 0;
  };

  ElementVisitor(const IXMLDOMNode& node, bool isDictionary, Problem& problem)
      : level_(&node), isDictionary_(isDictionary), problem_(problem) {}
  ~ElementVisitor() = default;

  virtual void leaveGroup() {}

  size_t findAttribute(std::wstring_view name) const {
    return level_.node->FindAttribute(name, level_.nextAttribute);
  }

  // Taking an attribute also marks it as read and moves the place where the next search starts, so
  // a mere question such as `isPresent` goes through `findAttribute` instead.
  std::optional<CString> attribute(std::wstring_view name) {
    const size_t place = findAttribute(name);
    if (place == std::string::npos) return std::nullopt;
    level_.attributesRead[place] = true;
    level_.nextAttribute = place + 1;
    return level_.node->AttributeValue(place);
  }

  Level level_;
  bool isDictionary_;
  Problem& problem_;

 private:
  bool isEntryList(std::wstring_view name) const {
    return isDictionary_ && name == dwg::kEntryList;
  }

  bool isPresent(std::wstring_view name, bool) override {
    return findAttribute(name) != std::string::npos || DvUt::GetChildNode(level_.node, name);
  }

  // Each call takes the next child of that name. With the children A, B, A, the first call for A
  // takes place 0 and notes 1, the second passes over B, takes place 2 and notes 3. A third finds
  // none and leaves the members as they are.
  void visitGroup(std::wstring_view name, const std::function<void()>& visitMembers) override {
    if (isEntryList(name)) return;
    const std::vector<XmlNode>& children = level_.node->Children();
    size_t& place = level_.searchFrom[name];
    while (place < children.size() && !children[place]->IsNamed(name)) ++place;
    if (place == children.size()) return;
    // `place` belongs to the outer level, so it has to be advanced here, before the inner level
    // takes over, and must not be used after that.
    const ScopedValue inner(level_, Level(&*children[place++]));
    visitMembers();
    // This runs while the inner level is still in place, because it is the inner element that is
    // checked.
    leaveGroup();
  }

  // A list that the file does not mention keeps its default items; an attribute empties it.
  size_t listSize(std::wstring_view name, size_t present) override {
    if (isEntryList(name)) return present;
    // With two default items, three children give 3, no children give 2, and no children but an
    // attribute of that name give 0. The attribute is taken only when there are no children;
    // beside children it stays unread and is refused as unknown.
    const size_t count = std::ranges::count_if(
        level_.node->Children(), [&](const XmlNode& child) { return child->IsNamed(name); });
    return count > 0 || attribute(name) ? count : present;
  }
};

class ValueReader final : public ElementVisitor {
 public:
  // These two are no fields but are handled by DwgReader, so they are marked as read here lest
  // `finish` refuse them.
  ValueReader(const IXMLDOMNode& node, bool isDictionary, Problem& problem)
      : ElementVisitor(node, isDictionary, problem) {
    attribute(dwg::kEntry);
    attribute(dwg::kAnchor);
  }

  // After the visit: refuses unknown attributes, and answers the children that were no fields.
  std::vector<const IXMLDOMNode*> finish() {
    if (std::ranges::count(level_.attributesRead, false) > 0) {
      const CStringArray names = level_.node->AttributeNames();
      for (size_t place = 0; place < names.size(); ++place) {
        if (!level_.attributesRead[place]) {
          problem_.report(*level_.node, L"%s has no field \"%s\"", level_.node->Name(),
                          names[place]);
        }
      }
    }
    std::vector<const IXMLDOMNode*> others;
    const std::vector<XmlNode>& children = level_.node->Children();
    for (size_t place = 0; place < children.size(); ++place) {
      const auto read = level_.searchFrom.find(children[place]->Name());
      // A child is left over if no field asked for its name, or if it comes after the last one
      // taken. Where a struct is visited once but the element has two children of its name, the
      // second is left over.
      if (read == level_.searchFrom.end() || place >= read->second) {
        others.push_back(&*children[place]);
      }
    }
    return others;
  }

 private:
  // The object referred to may not exist yet, so the attribute is only marked as known.
  // ReferenceReader fills in the id.
  void visitId(std::wstring_view name, DvDbObjectId&, const DvRxClass*) override {
    attribute(name);
  }

  void visitValue(std::wstring_view name, const DvDbValueField& field) override {
    const std::optional<CString> text = attribute(name);
    if (text && !field.setText(*text)) {
      problem_.report(*level_.node, L"\"%s\" is no value for %s", *text, name);
    }
  }

  // Only an object's own element can hold further objects, so whatever is left over inside a
  // struct or list item is an error.
  void leaveGroup() override {
    for (const IXMLDOMNode* other : finish()) {
      problem_.report(*other, L"%s does not belong here", other->Name());
    }
  }
};

using Anchors = std::unordered_map<CString, DvDbObjectId>;

// Goes over the same elements and fields as ValueReader did, with the same handling of groups and
// lists, so that each reference lands in the item whose values were read from the same child.
class ReferenceReader final : public ElementVisitor {
 public:
  ReferenceReader(const IXMLDOMNode& node, bool isDictionary, Problem& problem,
                  const dwg::NameIndex& names, const Anchors& anchors)
      : ElementVisitor(node, isDictionary, problem), names_(names), anchors_(anchors) {}

 private:
  // "#3" is looked up as the anchor "3", anything else as a name. An object of the wrong class
  // counts as not found.
  DvDbObjectId resolve(const CString& text, const DvRxClass* kind) const {
    if (!text.View().starts_with(dwg::kAnchorSign)) return names_.find(text, kind);
    const auto found = anchors_.find(text.View().substr(dwg::kAnchorSign.size()));
    const DvDbObject* object = found == anchors_.end() ? nullptr : dvdbPeekObject(found->second);
    return object && object->isKindOf(kind) ? object->objectId() : DvDbObjectId();
  }

  void visitId(std::wstring_view name, DvDbObjectId& id, const DvRxClass* target) override {
    const std::optional<CString> text = attribute(name);
    // Without the attribute the object keeps the reference it started with.
    if (!text) return;
    id = resolve(*text, target ? target : DvDbObject::desc());
    // An empty text is a deliberate null reference, which the writer uses for an object that is
    // not saved, so it clears the id without complaint.
    if (id.isNull() && !text->IsEmpty()) {
      problem_.report(*level_.node, L"the %s \"%s\" is not defined", name, *text);
    }
  }

  const dwg::NameIndex& names_;
  const Anchors& anchors_;
};

class DwgReader {
 public:
  // The index is built before anything is read, so `defaults_` knows only the objects that the
  // drawing started with.
  explicit DwgReader(DvDbDatabase& database)
      : database_(database), defaults_(database), modelSpace_(ModelSpaceId(database)) {}

  // The order matters: references need every object and name in place, and the fields are judged
  // only when both values and references are set. A problem skips the later steps, but what has
  // been made by then stays in the database.
  CString read(const IXMLDOMNode& root, DvDbHeader& header) {
    ValueReader values(root, false, problem_);
    header.visitFields(values);
    readTopLevel(values.finish());
    if (!problem_) readReferences(root, header);
    if (!problem_) checkFields(root, header);
    return problem_.text();
  }

 private:
  struct Placed {
    const IXMLDOMNode* node;
    DvDbObjectId id;
  };

  void readTopLevel(const std::vector<const IXMLDOMNode*>& nodes) {
    // Stands in as the owner of all top-level elements. `open` then sends records to their tables
    // and entities to model space.
    const auto namedObjects = OpenForWrite<DvDbObject>(database_.namedObjectsDictionaryId());
    for (const IXMLDOMNode* node : nodes) {
      if (node->IsNamed(dwg::kThumbnail)) {
        database_.setThumbnail(node->Text());
      } else {
        readObject(*node, *namedObjects);
      }
    }
  }

  // The owner stays open for all of its objects, as closing a dictionary checks its every entry.
  void readObject(const IXMLDOMNode& node, DvDbObject& owner) {
    if (problem_) return;
    // The entry may refer to an object further down the file, so it waits until the references are
    // read.
    if (node.IsNamed(dwg::kEntryList) && owner.isKindOf(DvDbDictionary::desc())) {
      looseEntries_.push_back({&node, owner.objectId()});
      return;
    }
    const DbPtr<DvDbObject> object = open(node, owner);
    if (!object) return;
    const DvDbObjectId id = object.id();
    // Two elements with the same key in one dictionary both open the same object, the second
    // finding what the first has made. Here that comes to light.
    if (!described_.insert(id).second) problem_.report(node, L"this is defined twice");
    const std::optional<CString> anchor = node.Attribute(dwg::kAnchor);
    if (anchor && !anchors_.try_emplace(*anchor, id).second) {
      problem_.report(node, L"the anchor \"%s\" is used twice", *anchor);
    }
    // The nodes are only pointed to, so the parsed document has to outlive this reader.
    objects_.push_back({&node, id});

    ValueReader values(node, Peek<DvDbDictionary>(id), problem_);
    object->visitFields(values);
    // Children that were no fields are objects owned by this one.
    for (const IXMLDOMNode* child : values.finish()) readObject(*child, *object);
  }

  // The object that an element describes: a new one, or one that every drawing has.
  DbPtr<DvDbObject> open(const IXMLDOMNode& node, DvDbObject& owner) {
    const DvRxClass* kind = dwg::ClassOfElement(node.Name());
    // An object is made even if the drawing already has the one described, since its class decides
    // where it belongs. It is dropped when an existing one is opened instead.
    auto object = kind ? DowncastOwned<DvDbObject>(kind->create()) : nullptr;
    if (!object) {
      problem_.report(node, L"\"%s\" is no kind of object", node.Name());
      return eFileDamaged;
    }
    const bool atTop = owner.objectId() == database_.namedObjectsDictionaryId();
    const std::optional<CString> key = node.Attribute(dwg::kEntry);
    DbPtr<DvDbObject> opened;
    // A record stands at the top without a key, a keyed object goes into the dictionary around it,
    // and an object with neither goes to its owner, or to model space if it is an entity at the
    // top. Any other combination leaves `opened` empty and is refused below.
    if (const auto* record = dynamic_cast<DvDbSymbolTableRecord*>(object.get())) {
      const SymbolTableKind table = record->tableKind();
      if (atTop && !key) opened = openRecord(node, table, std::move(object));
    } else if (key) {
      opened = openEntry(owner, *key, std::move(object));
    } else if (!atTop || object->isKindOf(DvDbEntity::desc())) {
      opened = database_.addDvDbObject(std::move(object), atTop ? modelSpace_ : owner.objectId());
    }
    if (!opened) problem_.report(node, L"this %s has no place or name of its own", node.Name());
    return opened;
  }

  DbPtr<DvDbObject> openRecord(const IXMLDOMNode& node, SymbolTableKind table,
                               std::unique_ptr<DvDbObject> record) {
    // Read ahead of the other fields, because the name decides whether a standard record is opened
    // or a new one added.
    const CString name = node.Attribute(L"name").value_or(CString());
    // Names are unique within a table regardless of case. Only text styles may go without a name,
    // and any number of them may.
    const bool isUnique = name.IsEmpty() ? table == SymbolTableKind::kTextStyles
                                         : recordNames_[table].insert(name).second;
    if (!isUnique) return eDuplicateKey;
    const DvDbObjectId existing = defaults_.find(name, record->isA());
    if (!existing.isNull()) return dvdbOpenDvDbObject(existing, kForWrite);
    return database_.addDvDbObject(std::move(record), database_.symbolTableId(table));
  }

  static DbPtr<DvDbObject> openEntry(DvDbObject& owner, const CString& key,
                                     std::unique_ptr<DvDbObject> object) {
    auto* dictionary = dynamic_cast<DvDbDictionary*>(&owner);
    if (!dictionary) return eWrongObjectType;
    const DvDbObject* existing = dvdbPeekObject(dictionary->getAt(key));
    if (!existing) return dictionary->setAt(key, std::move(object));
    // An existing entry can be filled from the file only if it is of the same class; otherwise the
    // key is taken.
    if (existing->isA() != object->isA()) return eDuplicateKey;
    return dvdbOpenDvDbObject(existing->objectId(), kForWrite);
  }

  void readReferences(const IXMLDOMNode& root, DvDbHeader& header) {
    // Unlike `defaults_`, this index is built after the first pass and so includes the objects
    // from the file.
    const dwg::NameIndex names(database_);
    const auto readInto = [&](auto& fields, const IXMLDOMNode& node, bool isDictionary) {
      ReferenceReader references(node, isDictionary, problem_, names, anchors_);
      fields.visitFields(references);
    };
    readInto(header, root, false);
    for (const auto& [node, id] : objects_) {
      const auto object = OpenForWrite<DvDbObject>(id);
      readInto(*object, *node, Peek<DvDbDictionary>(id));
      // Comes after the entity's own references. The writer completes its starting objects with
      // the same call before it compares fields, so the two have to stay in step.
      if (auto* entity = dynamic_cast<DvDbEntity*>(object.get())) entity->completeFor(database_);
    }
    DbPtr<DvDbDictionary> dictionary;
    for (const auto& [node, id] : looseEntries_) {
      // ReferenceReader sets ids only, so the key is fetched by hand.
      DvDbDictionary::Entry entry{node->Attribute(L"key").value_or(CString())};
      readInto(entry, *node, false);
      // The dictionary stays open over successive entries of its own, which saves the check of
      // every entry at each closing.
      if (dictionary.id() != id) dictionary = OpenForWrite<DvDbDictionary>(id);
      // Asking first keeps a loose entry from replacing an object already nested under that key.
      if (dictionary->has(entry.key) || dictionary->setAt(entry.key, entry.id) != eOk) {
        problem_.report(*node, L"an entry needs an object and a key of its own");
      }
    }
  }

  void checkFields(const IXMLDOMNode& root, const DvDbHeader& header) {
    if (!header.hasSoundFields()) problem_.report(root, L"the settings make no sense");
    for (const auto& [node, id] : objects_) {
      const DvDbObject* object = dvdbPeekObject(id);
      if (object->hasSoundFields()) continue;
      // The one limit that is not this host's own, so a user may well meet it.
      if (object->isKindOf(DvDbLinetypeTableRecord::desc())) {
        problem_.report(*node, L"a linetype has at most %d dashes",
                        DvDbLinetypeTableRecord::kMostDashes);
      } else {
        problem_.report(*node, L"the fields of this %s make no sense", node->Name());
      }
    }
  }

  DvDbDatabase& database_;
  const dwg::NameIndex defaults_;
  const DvDbObjectId modelSpace_;
  Problem problem_;
  std::vector<Placed> objects_;
  std::vector<Placed> looseEntries_;  // with their dictionaries
  std::unordered_set<DvDbObjectId> described_;
  // The names that the file has used so far, by table. A standard record is not among them until
  // the file describes it.
  std::map<SymbolTableKind, std::set<CString, LessNoCase>> recordNames_;
  Anchors anchors_;
};

}  // namespace

CString ReadDwg(std::string_view text, DvDbDatabase& database, DvDbHeader& header) {
  // Holds the nodes that the reader points to, so it has to live until `read` returns.
  const ParsedXml parsed = ParseXml(text);
  if (!parsed.root) return Format(L"line %d: %s", parsed.line, parsed.reason);
  if (!parsed.root->IsNamed(dwg::kRoot)) return L"it is no drawing";
  return DwgReader(database).read(*parsed.root, header);
}

CString ReadDwgThumbnail(std::string_view text) {
  constexpr std::string_view kStart = "<Thumbnail>", kEnd = "</Thumbnail>";
  const size_t start = text.find(kStart);
  // If the start is missing, the search begins at npos and fails too, so one test covers both
  // tags.
  const size_t end = text.find(kEnd, start);
  if (end == std::string_view::npos) return {};
  // Only this piece is parsed, so damage elsewhere does no harm. With the start at 100 and the end
  // tag at 150, its length is 150 + 12 - 100 = 62, end tag included.
  const ParsedXml parsed = ParseXml(text.substr(start, end + kEnd.size() - start));
  return parsed.root ? parsed.root->Text() : CString();
}
