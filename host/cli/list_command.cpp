// `list`: a line for each entity of model space, or for each record or style of one kind.
#include <algorithm>

#include "host/cli/commands.h"
#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/mleader_style.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "host/db/table/table_style.h"
#include "host/editor/documents.h"
#include "host/util/refusal.h"
#include "host/util/utilities.h"
#include "platform/scope_exit.h"

namespace {

using Details = std::vector<std::pair<CString, CString>>;

// Quoted as a word of a command would be, and on one line.
CString AsWord(CString text) {
  // Line feeds go first, so that a text of several lines is then quoted for its spaces. Empty text
  // is quoted too, which keeps a pair readable as key="".
  text.Replace(L"\n", L" ");
  return text.IsEmpty() || text.Find(L" ") != CString::kNotFound ? Format(L"\"%s\"", text) : text;
}

// Each pair is led by a space, so the result can follow a name directly: the pair color and red
// gives " color=red".
template <class Pairs>
CString Joined(const Pairs& details) {
  CString text;
  for (const auto& [key, value] : details) text += Format(L" %s=%s", key, AsWord(value));
  return text;
}

// Puts the entity's own description first and the properties common to all entities after it.
// Layer, color, linetype and extents are printed every time; linetype scale, lineweight and plot
// style only when they differ from 1, kLnWtByLayer and the reserved by-layer name.
CString EntityLine(const DvDbEntity& entity) {
  auto [kind, details] = entity.describe();
  details.insert(details.end(), {{L"layer", entity.layer()},
                                 {L"color", entity.color().toText()},
                                 {L"linetype", entity.linetype()}});
  if (entity.linetypeScale() != 1)
    details.emplace_back(L"ltscale", ListedText(entity.linetypeScale()));
  if (entity.lineWeight() != kLnWtByLayer)
    details.emplace_back(L"lineweight", ToFieldText(entity.lineWeight()));
  if (!dvdbIsReservedString(entity.plotStyleName(), ReservedString::kByLayer)) {
    details.emplace_back(L"plotstyle", entity.plotStyleName());
  }
  DvDbExtents box = entity.getGeomExtents();
  // An entity without extents gets a box around one default point, so that the line has extents
  // all the same.
  if (box.isEmpty()) box.addPoint({});
  details.emplace_back(L"extents", ListedText(box));
  return CString(kind) + Joined(details);
}

// An object's fields, without its lists. Those of a struct are named "Struct.field".
class FieldLister final : public DvDbFieldVisitor {
 public:
  // The visitor is handed fields by non-const reference, so it walks a clone and the listed object
  // stays as it is. The texts are collected during construction and outlive the clone.
  explicit FieldLister(const DvDbObject& object) { Clone(object)->visitFields(*this); }

  const Details& fields() const { return fields_; }

 private:
  void visitId(std::wstring_view name, DvDbObjectId& id, const DvRxClass*) override {
    fields_.emplace_back(prefix_ + name, RecordName(id));
  }
  void visitValue(std::wstring_view name, const DvDbValueField& field) override {
    fields_.emplace_back(prefix_ + name, field.text());
  }
  void visitGroup(std::wstring_view name, const std::function<void()>& visitMembers) override {
    // ScopedValue puts the old prefix back when the group ends. Groups nest: member x of Inner
    // inside Outer is named "Outer.Inner.x".
    const ScopedValue inner(prefix_, prefix_ + name + L".");
    visitMembers();
  }
  // Answering 0 instead of the real size is what keeps list items out of fields_.
  size_t listSize(std::wstring_view, size_t) override { return 0; }

  CString prefix_;
  Details fields_;
};

// The fields that say something, and those that a layer or a block is always listed with.
Details DetailsOf(const DvDbObject& object) {
  // A new object of the same class supplies the defaults. A field is dropped below when both its
  // name and its text equal one of them.
  const Details defaults = FieldLister(*DowncastOwned<DvDbObject>(object.isA()->create())).fields();
  const bool isLayer = object.isKindOf(DvDbLayerTableRecord::desc());
  Details details = FieldLister(object).fields();
  for (auto& [name, value] : details) {
    // This must run before the erase: an empty linetype could match an empty default and vanish,
    // whereas the reserved name put in its place is listed.
    if (isLayer && name == L"linetype" && value.IsEmpty()) {
      value = dvdbGetReservedString(ReservedString::kContinuous);
    }
  }
  std::erase_if(details, [&](const auto& field) {
    // Tested ahead of the defaults, or a layer in the default color would be listed without one.
    // The name goes because ListCommand already prints it at the start of the line.
    if (isLayer && field.first == L"color") return false;
    return field.first == L"name" || std::ranges::count(defaults, field) > 0;
  });
  if (const auto* block = dynamic_cast<const DvDbBlockTableRecord*>(&object)) {
    // Added after the defaults are removed, so a block without entities still shows entities=0.
    details.emplace_back(L"entities", ToFieldText(block->entityIds().size()));
  }
  if (const auto* linetype = dynamic_cast<const DvDbLinetypeTableRecord*>(&object)) {
    // Dashes are gathered here because FieldLister passes over lists. A linetype without any gets
    // no entry.
    CStringArray lengths;
    for (const DvDbDash& dash : linetype->dashes()) lengths.push_back(ListedText(dash.length));
    if (!lengths.empty()) details.emplace_back(L"dashes", DvUt::MakeDelimitedString(lengths, L","));
  }
  return details;
}

using Entries = std::vector<DvDbDictionary::Entry>;

// Each table has its own instantiation, so that kListings can hold plain function pointers of one
// type for tables and dictionaries alike.
template <SymbolTableKind kKind>
Entries RecordsOf(const DvDbDatabase& drawing) {
  Entries records;
  for (const DvDbObjectId id : Peek<DvDbObject>(drawing.symbolTableId(kKind))->ownedIds()) {
    // Model space is a block record too, but it is what `list` without a word shows, so it is left
    // out of the blocks.
    if (id != ModelSpaceId(drawing)) records.push_back({RecordName(id), id});
  }
  return records;
}

template <const std::wstring_view& kDictionary>
Entries StylesOf(const DvDbDatabase& drawing) {
  const auto* styles = Peek<DvDbDictionary>(FindNamedDictionary(drawing, kDictionary));
  // A drawing without this dictionary gives an empty list, not a refusal.
  return styles ? styles->entries() : Entries();
}

struct Listing {
  std::wstring_view name;
  Entries (*entries)(const DvDbDatabase& drawing);
};

constexpr Listing kListings[] = {
    {L"layers", RecordsOf<SymbolTableKind::kLayers>},
    {L"linetypes", RecordsOf<SymbolTableKind::kLinetypes>},
    {L"textstyles", RecordsOf<SymbolTableKind::kTextStyles>},
    {L"dimstyles", RecordsOf<SymbolTableKind::kDimStyles>},
    {L"tablestyles", StylesOf<kTableStyleDictionary>},
    {L"mleaderstyles", StylesOf<kMLeaderStyleDictionary>},
    {L"blocks", RecordsOf<SymbolTableKind::kBlocks>},
};

// Finds a listing without regard to case. The names are collected along the way, so by the time
// the refusal is reached it can offer all of them. The reference stays valid because kListings is
// static.
const Listing& RequireListing(std::wstring_view name) {
  CStringArray names;
  for (const Listing& listing : kListings) {
    if (EqualsNoCase(listing.name, name)) return listing;
    names.emplace_back(listing.name);
  }
  Refuse(L"\"%s\" is none of %s", name, DvUt::MakeDelimitedString(names, L", "));
}

}  // namespace

void ListCommand(Session& session, Words words) {
  const DvDbDatabase& drawing = *dvCurrentDatabase();
  if (words.empty()) {
    int number = 0;
    // The numbers follow the order of entityIds(), which DropEntitiesCommand indexes with number -
    // 1. Leaving an entity out here without counting it would make the two disagree.
    for (const DvDbObjectId id : Peek<DvDbBlockTableRecord>(ModelSpaceId(drawing))->entityIds()) {
      session.GetUser().PrintLine(Format(L"%d %s", ++number, EntityLine(*Peek<DvDbEntity>(id))));
    }
    return;
  }
  for (const auto& [name, id] : RequireListing(words[0]).entries(drawing)) {
    session.GetUser().PrintLine(AsWord(name) + Joined(DetailsOf(*dvdbPeekObject(id))));
  }
}
