/*
 * Fills a database from the text of a .dxf file. ReadDxf takes records from the scanner one at a
 * time and hands them to DxfReader, which remembers the current section and block and sends each
 * record to the method for its kind. Layers, linetypes, styles and blocks are made when first
 * mentioned and filled in when their definition comes. What can only be settled with the whole
 * file read, the styles of dashes and blocks without a definition, waits for the EOF record.
 * Without that record, reading fails.
 */
#include "host/db/files/dxf_reader.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/files/dxf_entities.h"
#include "host/db/records.h"
#include "host/util/utilities.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"

namespace {

using enum DxfCode;

constexpr int32_t kFrozenLayer = 0x1;
constexpr int32_t kShapeFileStyle = 0x1, kVerticalStyle = 0x4;
constexpr int32_t kExternalBlock = 0x4, kOverlaidBlock = 0x8;
// What a dash of a linetype holds.
constexpr int32_t kAbsoluteRotation = 0x1, kHoldsShape = 0x4;

// Handles are hexadecimal.
std::optional<uint64_t> ParseHandle(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ') || text.ends_with('\r')) text.remove_suffix(1);
  uint64_t handle = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), handle, 16);
  // The whole text has to be a number: "2F" gives 47, while "2FG", an empty text and a number
  // beyond 64 bits give nothing.
  return error == std::errc() && end == text.data() + text.size() && !text.empty()
             ? std::optional(handle)
             : std::nullopt;
}

// They only end or continue something else, so nothing is missed where they are skipped.
constexpr std::wstring_view kMarks[] = {L"ENDTAB", L"SEQEND", L"VERTEX"};

enum class Space { kNone, kModel, kPaper };

// The sheets are blocks too, spelt with '$' in old files, and the sheets of further layouts are
// numbered. Any other name is a block of its own, however it begins.
Space SpaceOf(std::wstring_view block) {
  constexpr std::wstring_view kModel = L"Model_Space", kPaper = L"Paper_Space";
  if (!block.starts_with(L'*') && !block.starts_with(L'$')) return Space::kNone;
  const std::wstring_view name = block.substr(1);
  if (EqualsNoCase(name, kModel)) return Space::kModel;
  if (!StartsWithNoCase(name, kPaper)) return Space::kNone;
  const std::wstring_view number = name.substr(kPaper.size());
  const auto isDigit = [](wchar_t character) { return character >= L'0' && character <= L'9'; };
  const bool numbered = block.starts_with(L'*') && std::ranges::all_of(number, isDigit);
  // "*Paper_Space" and "*Paper_Space0" are sheets. "$Paper_Space0" and "*Paper_Spacer" are
  // ordinary blocks.
  return number.empty() || numbered ? Space::kPaper : Space::kNone;
}

// Files of this version and later are in UTF-8, whatever code page they name.
constexpr int kFirstUtf8Version = 1021;

bool IsAlwaysUtf8(std::wstring_view version) {
  constexpr std::wstring_view kPrefix = L"AC";
  if (!StartsWithNoCase(version, kPrefix)) return false;
  // "AC1021" gives 1021 and passes, "AC1015" does not. A header without a version leaves the
  // choice to the named code page.
  const std::optional<int32_t> number = ParseInt(version.substr(kPrefix.size()));
  return number && *number >= kFirstUtf8Version;
}

// Null for a page that is not known, whose texts are read as if the file named none.
const CodePage* CodePageNamed(std::wstring_view name) {
  constexpr std::wstring_view kPrefix = L"ANSI_";
  if (!StartsWithNoCase(name, kPrefix)) return nullptr;
  const std::optional<int32_t> number = ParseInt(name.substr(kPrefix.size()));
  return number ? FindCodePage(*number) : nullptr;
}

// Holds the state between records. Call read() for the records in file order and stop at the first
// false, for which refusal() has the reason; linkDashStyles() and undefinedBlock() give their full
// result only after the last record.
class DxfReader {
 public:
  explicit DxfReader(DvDbDatabase& database) : database_(database) {
    for (const SymbolTableKind kind : kSymbolTableKinds) {
      // Records that the database already has are indexed first, so that a file which names one of
      // them fills it in instead of adding a second.
      for (const DvDbObjectId id : Peek<DvDbObject>(database.symbolTableId(kind))->ownedIds()) {
        records_[kind][RecordName(id)] = id;
      }
    }
  }

  // False for a record that makes no sense.
  bool read(const DxfRecord& record) {
    if (record.type() == L"SECTION" || record.type() == L"ENDSEC") {
      // An ENDSEC without a name empties the section, so records between sections match nothing
      // below. Only ENTITIES starts with a block to fill; in BLOCKS, each BLOCK record sets it.
      section_ = record.name(kName).MakeUpper();
      block_ = section_ == L"ENTITIES" ? ModelSpaceId(database_) : DvDbObjectId();
      // The groups of the header all belong to its SECTION record, so it is read here as a whole.
      return section_ != L"HEADER" || readHeader(record);
    }
    if (section_ == L"TABLES") {
      if (record.type() == L"LAYER") readLayer(record);
      if (record.type() == L"LTYPE" && !readLinetype(record)) return false;
      if (record.type() == L"STYLE") readTextStyle(record);
      if (record.type() == L"BLOCK_RECORD") readBlockRecord(record);
    } else if (record.type() == L"ENDBLK") {
      // Entities after this are passed over until the next BLOCK. Outside BLOCKS the mark changes
      // nothing, so the model space stays the target in ENTITIES.
      if (section_ == L"BLOCKS") block_ = {};
    } else if (section_ == L"BLOCKS" && record.type() == L"BLOCK") {
      if (!beginBlock(record)) return false;
    } else if (!block_.isNull() && !readEntity(record)) {
      return false;
    }
    // Damage shows only once a value has been converted, so this has to follow the reading. Values
    // that nothing asked for are not checked.
    return !record.isDamaged();
  }

  // The text styles of linetypes' dashes, which the file names by handle, often before it defines
  // them. A handle that names no style leaves the dash without one.
  void linkDashStyles() {
    for (const auto& [linetype, dash, handle] : styleUses_) {
      // A value that was no handle takes the same way out as a handle that no style has.
      const auto found = handle ? styleHandles_.find(*handle) : styleHandles_.end();
      if (found == styleHandles_.end()) continue;
      OpenForWrite<DvDbLinetypeTableRecord>(linetype)->editDashes()[dash].shapeStyle =
          found->second;
    }
  }

  // A block that is inserted but never defined; empty without one.
  CString undefinedBlock() {
    for (const auto& [name, id] : records_[SymbolTableKind::kBlocks]) {
      // Each indexed block counts, whether an insert, a BLOCK_RECORD or the database brought it
      // in. The model space is excepted because beginBlock never enters it among the defined ones.
      if (!definedBlocks_.contains(id) && id != ModelSpaceId(database_)) return name;
    }
    return {};
  }

  // Why read() refused the record.
  CString refusal(const DxfRecord& record) const {
    // Only readLinetype sets a reason of its own; other refusals get the general sentence.
    return refusal_.IsEmpty() ? Format(L"this %s makes no sense", record.type()) : refusal_;
  }

  // The code page of the texts that follow the header; null for UTF-8 or an unknown page.
  const CodePage* codePage() const { return codePage_; }

  CString leftOutReport() const {
    CStringArray counts;
    // Counts come in the order of the type names, each written like "2 HATCH".
    for (const auto& [type, count] : leftOut_) counts.push_back(Format(L"%d %s", count, type));
    return counts.empty() ? CString() : L"left out " + DvUt::MakeDelimitedString(counts, L", ");
  }

 private:
  // A record is made by the first mention of its name, which may come before its definition.
  template <class Record>
  DvDbObjectId mention(const CString& name) {
    DvDbObjectId& id = records_[Record::kTableKind][name];
    // An empty name gets a new record each time, so that nameless text styles do not overwrite one
    // another. Callers that want no record for an empty name go through named().
    if (id.isNull() || name.IsEmpty()) {
      auto record = std::make_unique<Record>();
      record->setName(name);
      id = database_.addDvDbObject(std::move(record), database_.symbolTableId(Record::kTableKind))
               .id();
    }
    return id;
  }

  // Null when the group is missing or empty.
  template <class Record>
  DvDbObjectId named(const DxfRecord& record, DxfCode code) {
    const CString name = record.name(code);
    return name.IsEmpty() ? DvDbObjectId() : mention<Record>(name);
  }

  // The section is one record, in which each variable's name is followed by its groups.
  bool readHeader(const DxfRecord& section) {
    std::vector<DxfRecord> variables;
    for (const DxfGroup& group : section.groups()) {
      if (group.code == kVariable) {
        // Each variable becomes a small record with its name as the type, so the usual getters
        // work on it: 9 "$INSUNITS" and 70 "4" answer integer(kFlags) with 4. No code page is
        // known yet, so none is given.
        variables.emplace_back(DecodeDxfText(group.value, nullptr).Trim(), section.line());
      } else if (!variables.empty()) {
        // Groups before the first variable, such as the section's own name, are dropped.
        variables.back().add(group);
      }
    }
    CString version, codePage;
    for (const DxfRecord& variable : variables) {
      // A number beyond a short is none of the settings, and must not wrap round into one.
      const auto number = [&] {
        const int32_t value = variable.integer(kFlags);
        // 65540 would wrap round to 4; here it becomes -1.
        return std::in_range<int16_t>(value) ? static_cast<int16_t>(value) : int16_t{-1};
      };
      if (variable.type() == L"$INSUNITS") database_.setInsunits(number());
      if (variable.type() == L"$MEASUREMENT") database_.setMeasurement(number());
      if (variable.type() == L"$INSBASE") database_.setInsbase(variable.point(kPoint));
      if (variable.type() == L"$ACADVER") version = variable.name(kText);
      if (variable.type() == L"$DWGCODEPAGE") codePage = variable.name(kMoreText);
    }
    // This waits until the loop is done, because version and code page may come in either order
    // and the version decides whether the page counts.
    codePage_ = IsAlwaysUtf8(version) ? nullptr : CodePageNamed(codePage);
    // The damage is noted in the variables' own records, where read() would not see it.
    return std::ranges::none_of(variables, &DxfRecord::isDamaged);
  }

  void readLayer(const DxfRecord& record) {
    const auto layer =
        OpenForWrite<DvDbLayerTableRecord>(named<DvDbLayerTableRecord>(record, kName));
    if (!layer) return;
    const DvCmColor color = DxfColor(record, layer->color());
    // An index of 0 means by block, which says nothing for a layer, so the layer keeps its colour.
    if (color.colorMethod() != DvCmColor::kByBlock) layer->setColor(color);
    layer->setLinetypeObjectId(named<DvDbLinetypeTableRecord>(record, kLinetype));
    layer->setLineWeight(DxfLineWeight(record, layer->lineWeight()));
    // A negative index switches the layer off, while DxfColor takes its absolute value: -3 is
    // colour 3, off. A missing index reads as 0 and leaves the layer on.
    layer->setIsOff(record.integer(kColor) < 0);
    layer->setIsFrozen(record.integer(kFlags) & kFrozenLayer);
    layer->setIsPlottable(record.integer(kPlottable, 1) != 0);
  }

  bool readLinetype(const DxfRecord& record) {
    const DvDbObjectId id = named<DvDbLinetypeTableRecord>(record, kName);
    const auto linetype = OpenForWrite<DvDbLinetypeTableRecord>(id);
    if (!linetype) return true;
    linetype->setComments(record.text(kMoreText));
    linetype->setPatternLength(record.real(kSize));
    std::vector<DvDbDash>& dashes = linetype->editDashes();
    // A linetype that was already filled must not keep its old dashes in front of the new ones.
    dashes.clear();
    // A dash's length opens it; what follows, up to the next length, is its text or shape.
    int32_t holds = 0;
    for (const DxfGroup& group : record.groups()) {
      if (group.code == kDashLength) {
        dashes.push_back({record.real(group)});
        holds = 0;
      }
      // Groups before the first length describe the linetype itself, and there is no dash yet for
      // back() to return.
      if (dashes.empty()) continue;
      DvDbDash& dash = dashes.back();
      switch (group.code) {
        case kAttributeVerticalAlignment:
          holds = record.integer(group);
          dash.shapeIsUcsOriented = holds & kAbsoluteRotation;
          break;
        case kShapeNumber:
          // The number counts only if the flags read earlier for this dash say that it holds a
          // shape, so the order of the groups matters. Each new dash starts with the flags at 0.
          if (holds & kHoldsShape) dash.shapeNumber = record.integer(group);
          break;
        case kStyleHandle:
          // The style may not have been read yet, so linetype, dash index and handle are kept for
          // linkDashStyles().
          styleUses_.push_back({id, dashes.size() - 1, ParseHandle(group.value)});
          break;
        case kShapeScale:
          dash.shapeScale = record.real(group);
          break;
        case kAngle:
          dash.shapeRotation = record.angle(group);
          break;
        case kShapeOffsetX:
          dash.shapeOffset.x = record.real(group);
          break;
        case kShapeOffsetY:
          dash.shapeOffset.y = record.real(group);
          break;
        case kVariable:
          // The text is decoded but not trimmed, since blanks are part of what the dash shows.
          dash.text = record.decode(group.value);
          break;
        default:
          break;
      }
    }
    if (linetype->hasSoundFields()) return true;
    refusal_ = Format(L"a linetype has at most %d dashes", DvDbLinetypeTableRecord::kMostDashes);
    return false;
  }

  void readTextStyle(const DxfRecord& record) {
    // This uses mention() and not named(), so a style without a name still gets a record, which
    // dashes can reach by its handle.
    const DvDbObjectId id = mention<DvDbTextStyleTableRecord>(record.name(kName));
    const auto style = OpenForWrite<DvDbTextStyleTableRecord>(id);
    if (const std::optional<uint64_t> handle = ParseHandle(ToUtf8(record.text(kHandle))))
      styleHandles_[*handle] = id;
    DvDbTextStyleSettings& settings = style->editSettings();
    settings.fileName = record.name(kMoreText);
    settings.bigFontFileName = record.name(kComments);
    settings.flagBits = record.integer(kMoreFlags);
    settings.isShapeFile = record.integer(kFlags) & kShapeFileStyle;
    settings.isVertical = record.integer(kFlags) & kVerticalStyle;
    settings.obliquingAngle = record.angle(kAngle);
    settings.textSize = record.real(kSize);
    // Width factor and prior size keep the record's present values when their groups are missing;
    // the other numbers here become 0.
    settings.xScale = record.real(kFirstReal, settings.xScale);
    settings.priorSize = record.real(kSecondReal, settings.priorSize);
  }

  // What the table says of a block beyond its definition: the units it is drawn in.
  void readBlockRecord(const DxfRecord& record) {
    const CString name = record.name(kName);
    const Space space = SpaceOf(name);
    if (name.IsEmpty() || space == Space::kPaper) return;
    // A mention enters the block in the index, so a block that has only this record and no BLOCK
    // is reported as undefined at the end. The model space goes to the database's own record
    // instead.
    const auto block = OpenForWrite<DvDbBlockTableRecord>(
        space == Space::kModel ? ModelSpaceId(database_) : mention<DvDbBlockTableRecord>(name));
    const int32_t units = record.integer(kFlags);
    if (block && std::in_range<int16_t>(units)) block->setBlockInsertUnits(int16_t(units));
  }

  bool beginBlock(const DxfRecord& record) {
    const CString name = record.name(kName);
    if (const Space space = SpaceOf(name); space != Space::kNone) {
      // The contents of a model sheet go to the model space. A paper sheet leaves the block null,
      // so its entities are skipped without being counted.
      block_ = space == Space::kModel ? ModelSpaceId(database_) : DvDbObjectId();
      return true;
    }
    block_ = named<DvDbBlockTableRecord>(record, kName);
    const auto block = OpenForWrite<DvDbBlockTableRecord>(block_);
    // The insertion fails for a block that is already defined. Names are compared without case, so
    // "Door" and "DOOR" are the same block and the second definition is refused.
    if (!block || !definedBlocks_.insert(block_).second) return false;
    block->setOrigin(record.point(kPoint));
    block->setComments(record.text(kComments));
    if (const int32_t flags = record.integer(kFlags); flags & kExternalBlock) {
      // The overlay bit is looked at only together with the external one; group 1 goes along as
      // the reference's text.
      block->setExternalReference(record.name(kText), flags & kOverlaidBlock);
    }
    return true;
  }

  bool readEntity(const DxfRecord& record) {
    // A POLYLINE has no maker and is counted once as left out; its VERTEX and SEQEND records must
    // not add to that count.
    if (std::ranges::count(kMarks, record.type().View()) > 0) return true;
    std::unique_ptr<DvDbEntity> entity = MakeDxfEntity(record);
    const bool isAttribute = record.type() == L"ATTRIB";
    // Attributes belong to the insert just before them. Clearing this for other types keeps an
    // attribute from reaching back past an entity that was left out, while attributes leave it
    // alone so that several can follow one insert.
    if (!isAttribute) lastEntity_ = {};
    // The test for a missing entity comes first, so no number of an unknown type is converted and
    // such a record cannot count as damaged.
    if (!entity || record.integer(kPaperSpace) != 0 ||
        (isAttribute && !Peek<DvDbBlockReference>(lastEntity_))) {
      ++leftOut_[record.type()];
      return true;
    }
    entity->setLayer(named<DvDbLayerTableRecord>(record, kLayer));
    entity->setLinetype(named<DvDbLinetypeTableRecord>(record, kLinetype));
    if (auto* text = dynamic_cast<DvDbLettering*>(entity.get())) {
      text->setTextStyle(named<DvDbTextStyleTableRecord>(record, kTextStyle));
    }
    if (auto* reference = dynamic_cast<DvDbBlockReference*>(entity.get())) {
      reference->setBlockTableRecord(named<DvDbBlockTableRecord>(record, kName));
    }
    // The check comes after the references are set and before the database takes the entity, so a
    // refused entity is never added.
    if (!entity->hasSoundFields()) return false;
    if (isAttribute) {
      return bool(OpenForWrite<DvDbBlockReference>(lastEntity_)
                      ->appendAttribute(DowncastOwned<DvDbAttribute>(std::move(entity))));
    }
    lastEntity_ =
        OpenForWrite<DvDbBlockTableRecord>(block_)->appendDvDbEntity(std::move(entity)).id();
    return true;
  }

  DvDbDatabase& database_;
  // For each kind of table, the ids by name without regard to case. mention() relies on this to
  // find a record again.
  std::map<SymbolTableKind, std::map<CString, DvDbObjectId, LessNoCase>> records_;
  std::set<DvDbObjectId> definedBlocks_;
  // In upper case, and empty outside the sections.
  CString section_;
  DvDbObjectId block_;  // where entities go; null where they are not read
  // The entity added last, to which a following ATTRIB is attached if it is a block reference.
  DvDbObjectId lastEntity_;
  std::map<CString, int> leftOut_;
  struct StyleUse {
    DvDbObjectId linetype;
    // An index into the linetype's dashes.
    size_t dash;
    std::optional<uint64_t> handle;
  };
  std::vector<StyleUse> styleUses_;
  std::map<uint64_t, DvDbObjectId> styleHandles_;
  CString refusal_;
  const CodePage* codePage_ = nullptr;
};

}  // namespace

bool IsDxfPath(std::wstring_view path) { return EqualsNoCase(PathFindExtensionW(path), L".dxf"); }

// True only if the text reaches its EOF record and each mentioned block is defined; the report
// then lists what was left out, or is empty. On failure it holds the reason, and what was already
// added to the database stays there.
bool ReadDxf(std::string_view text, DvDbDatabase& database, CString& report) {
  DxfScanner scanner(text);
  DxfReader reader(database);
  while (const std::optional<DxfRecord> record = scanner.nextRecord()) {
    if (record->type() == L"EOF") {
      // Styles are linked only now, when each STYLE record has been read, wherever the file put
      // it.
      reader.linkDashStyles();
      const CString missing = reader.undefinedBlock();
      report = missing.IsEmpty() ? reader.leftOutReport()
                                 : Format(L"the block \"%s\" is not defined", missing);
      return missing.IsEmpty();
    }
    if (!reader.read(*record)) {
      report = Format(L"line %d: %s", record->line(), reader.refusal(*record));
      return false;
    }
    // The header sets the page, and the scanner gives it to the records it makes from here on. The
    // group it has read ahead is still undecoded bytes, so nothing is read in the wrong page.
    scanner.setCodePage(reader.codePage());
  }
  // The scanner stopped before an EOF record, either at the end of the text or at lines that form
  // no group.
  report = Format(L"line %d: the drawing breaks off", scanner.line());
  return false;
}
