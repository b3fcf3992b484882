/*
 * Checks the ground rules of a drawing's database: who may open an object and as what, how
 * dictionaries order and keep their entries, what undo restores, and which misuse is reported. The
 * last tests turn to the text forms of colours, points and scales, which need no database. Each
 * test makes its own drawings, and ids serve as the handles by which objects are opened or peeked
 * at.
 */
#include <gmock/gmock.h>

#include "host/db/dictionary.h"
#include "host/db/records.h"
#include "host/db/xrecord.h"
#include "host/util/faults.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;

DvDbObjectId AddLayer(DvDbDatabase& database, std::wstring_view name) {
  auto layer = std::make_unique<DvDbLayerTableRecord>();
  layer->setName(name);
  return AddRecord(database, std::move(layer)).id();
}

TEST(Database, ObjectHasManyReadersOrOneWriter) {
  DvDbDatabase database;
  const auto reader = OpenForRead<DvDbLayerTableRecord>(database.clayer());
  // This second reader is a temporary that closes at the end of the statement, which leaves one
  // reader for the upgrade below.
  EXPECT_TRUE(OpenForRead<DvDbObject>(database.clayer()));
  EXPECT_EQ(OpenForWrite<DvDbObject>(database.clayer()).status(), eWasOpenForRead);
  // Reading is allowed at this point, so it is the kind alone that is refused.
  EXPECT_EQ(OpenForRead<DvDbDictionary>(database.clayer()).status(), eWrongObjectType);
  ASSERT_EQ(reader->upgradeOpen(), eOk);
  // The same pointer now holds the object for writing, which shuts out readers too.
  EXPECT_EQ(OpenForRead<DvDbObject>(database.clayer()).status(), eWasOpenForWrite);
}

// Whether its class has a record of its own or only that of a class it derives from.
TEST(Database, ObjectIsPeekedOnlyAsAKindThatItIs) {
  const DvDbDatabase database;
  const DvDbObjectId layer = database.clayer();
  EXPECT_TRUE(Peek<DvDbLayerTableRecord>(layer));
  EXPECT_TRUE(Peek<DvDbRecordOf<SymbolTableKind::kLayers>>(layer));
  EXPECT_TRUE(Peek<DvDbSymbolTableRecord>(layer));
  EXPECT_TRUE(Peek<DvDbObject>(layer));
  EXPECT_FALSE(Peek<DvDbLinetypeTableRecord>(layer));
  // A base that only linetypes have is refused as well, although it is built from the same
  // template as the layer's.
  EXPECT_FALSE(Peek<DvDbRecordOf<SymbolTableKind::kLinetypes>>(layer));
  EXPECT_FALSE(Peek<DvDbDictionary>(layer));
}

// Entries come in any order and letter case; a key that is given again replaces what it held.
TEST(Database, DictionaryKeepsItsEntriesInTheOrderOfTheirNames) {
  DvDbDatabase database;
  const auto dictionary =
      OpenForWrite<DvDbDictionary>(EnsureNamedDictionary(database, L"DRAV_NOTES"));
  // B comes last and replaces b, which leaves four entries, with the later spelling of the key.
  for (const wchar_t* key : {L"b", L"d", L"A", L"c", L"B"}) {
    ASSERT_TRUE(dictionary->setAt(key, std::make_unique<DvDbXrecord>()));
  }
  std::vector<CString> keys;
  for (const DvDbDictionary::Entry& entry : dictionary->entries()) keys.push_back(entry.key);
  EXPECT_THAT(keys, ElementsAre(L"A", L"B", L"c", L"d"));
  const DvDbObjectId replaced = dictionary->getAt(L"C");
  ASSERT_TRUE(dictionary->setAt(L"c", std::make_unique<DvDbXrecord>()));
  EXPECT_NE(dictionary->getAt(L"C"), replaced);
  // The object that lost its key is gone and not just out of the dictionary.
  EXPECT_EQ(Peek<DvDbXrecord>(replaced), nullptr);
  EXPECT_TRUE(dictionary->getAt(L"e").isNull());
  // An id instead of a new object puts the same object under a second key.
  EXPECT_EQ(dictionary->setAt(L"e", dictionary->getAt(L"d")), eOk);
  EXPECT_EQ(dictionary->getAt(L"E"), dictionary->getAt(L"d"));

  // Numbered by hand, each key but the first few follows the one before it, yet not at the end.
  const auto numbered = OpenForWrite<DvDbDictionary>(EnsureNamedDictionary(database, L"DRAV_ROWS"));
  // R10 comes after R3 here but belongs between R1 and R2, and R11 then follows R10 in the middle.
  // An insertion that counted on arriving at the end would go wrong.
  for (const wchar_t* key : {L"R1", L"R2", L"R3", L"R10", L"R11", L"R12", L"R20", L"R21"}) {
    ASSERT_TRUE(numbered->setAt(key, std::make_unique<DvDbXrecord>()));
    // Looked up after each step, since a search relies on the order being right all the time.
    EXPECT_FALSE(numbered->getAt(key).isNull());
  }
  keys.clear();
  for (const DvDbDictionary::Entry& entry : numbered->entries()) keys.push_back(entry.key);
  // Keys are ordered as text: R10 stands before R2 because 1 comes before 2.
  EXPECT_THAT(keys, ElementsAre(L"R1", L"R10", L"R11", L"R12", L"R2", L"R20", L"R21", L"R3"));
}

// A visit that only looks leaves the entries as they were; what a visitor changes in one is kept,
// and the others keep their keys.
TEST(Database, DictionaryKeepsWhatAVisitOfItsEntriesChanged) {
  DvDbDatabase database;
  const auto dictionary =
      OpenForWrite<DvDbDictionary>(EnsureNamedDictionary(database, L"DRAV_NOTES"));
  for (const wchar_t* key : {L"Apple", L"Banana", L"Cherry"}) {
    ASSERT_TRUE(dictionary->setAt(key, std::make_unique<DvDbXrecord>()));
  }
  // Copies the entries out, so that a later state can be compared with this one.
  const auto keysAndIds = [&] {
    std::vector<std::pair<CString, DvDbObjectId>> all;
    for (const auto& [key, id] : dictionary->entries()) all.emplace_back(key, id);
    return all;
  };
  const auto before = keysAndIds();
  ForEachId(*dictionary, [](DvDbObjectId) {});
  EXPECT_EQ(keysAndIds(), before);

  // Changes one key and leaves the ids alone, so what happens to the order is due to the key.
  class Renamer final : public DvDbFieldVisitor {
    void visitId(std::wstring_view, DvDbObjectId&, const DvRxClass*) override {}
    void visitValue(std::wstring_view name, const DvDbValueField& field) override {
      if (name == L"key" && field.text() == L"Banana") field.setText(L"Zucchini");
    }
  } renamer;
  dictionary->visitFields(renamer);
  // Takes the id by reference, so the assignment goes into the entry: Apple now leads to Cherry's
  // object.
  ForEachId(*dictionary, [&](DvDbObjectId& id) {
    if (id == before[0].second) id = before[2].second;
  });
  // Zucchini has moved behind Cherry and kept the id it had as Banana; Cherry is as it was.
  EXPECT_THAT(keysAndIds(), ElementsAre(std::pair(CString(L"Apple"), before[2].second),
                                        std::pair(CString(L"Cherry"), before[2].second),
                                        std::pair(CString(L"Zucchini"), before[1].second)));
}

TEST(Database, IdOfADrawingThatIsGoneFailsToOpen) {
  // The temporary drawing ends with this statement, and only the id is left of it.
  const DvDbObjectId stale = DvDbDatabase().clayer();
  // A new drawing may take the place in memory of the one that is gone, and the old id must not
  // lead into it.
  const DvDbDatabase successor;
  EXPECT_EQ(OpenForRead<DvDbObject>(stale).status(), eUnknownObjectId);
}

TEST(Database, MisuseIsReportedAsAFault) {
  DvDbDatabase database, other;
  OpenForRead<DvDbLayerTableRecord>(database.clayer())->setIsOff(true);
  OpenForWrite<DvDbLayerTableRecord>(database.clayer())->setLinetypeObjectId(other.celtype());
  // Has to stay open until reportOpenObjects runs, or there would be nothing to report.
  const auto held = OpenForRead<DvDbObject>(database.textstyle());
  database.reportOpenObjects();
  // A fault does not stop the run, so all three are there, in the order in which they were caused.
  EXPECT_THAT(TakeFaults(),
              ElementsAre(L"a DvDbLayerTableRecord was changed without being open for writing",
                          L"an id of another drawing was stored in a DvDbLayerTableRecord",
                          L"a DvDbTextStyleTableRecord was left open"));
}

TEST(Database, AbandonedCommandLeavesNoTrace) {
  DvDbDatabase database;
  const DvDbObjectId zero = database.clayer();
  // Made before the command begins, so abandoning the command must keep it.
  const DvDbObjectId old = AddLayer(database, L"Old");

  // The command covers four kinds of change: an added record, a setting of the drawing, a property
  // and an erased record.
  database.undoController()->beginCommand();
  const DvDbObjectId made = AddLayer(database, L"New");
  ASSERT_EQ(database.setClayer(made), eOk);
  OpenForWrite<DvDbLayerTableRecord>(zero)->setIsFrozen(true);
  OpenForWrite<DvDbObject>(old)->erase();
  database.undoController()->abandonCommand(true);
  // An abandoned command still has to be ended; the result is then false.
  EXPECT_FALSE(database.undoController()->endCommand());

  EXPECT_EQ(database.clayer(), zero);
  EXPECT_FALSE(Peek<DvDbLayerTableRecord>(zero)->isFrozen());
  EXPECT_FALSE(made.isValid());
  // The erased layer is back in its old place and the new one is no longer listed.
  EXPECT_THAT(Peek<DvDbObject>(database.symbolTableId(SymbolTableKind::kLayers))->ownedIds(),
              ElementsAre(zero, old));
}

TEST(Color, TextFormReadsBack) {
  for (const CString text : {L"ByLayer", L"None", L"30", L"RGB:1,2,3", L"RGB:9,9,9|Slate|Stones"}) {
    EXPECT_EQ(DvCmColor::parse(text).value().toText(), text);
  }
  // A colour may also be given by its name.
  EXPECT_EQ(DvCmColor::parse(L"red")->rgb(), (DvCmRgb{255, 0, 0}));
  // 0 and 256 lie just outside the indexes 1 to 255.
  for (const auto* text : {L"0", L"256", L"RGB:1,2", L""})
    EXPECT_FALSE(DvCmColor::parse(text)) << text;
}

// Points and scales are numbers between commas; a piece of only white space is no number, and a
// point in the plane leaves out its height.
TEST(FieldText, PointsAndScalesAreTheirNumbersBetweenCommas) {
  // Empty pieces are skipped, so "1,,2," reads as 1,2. Two or three numbers must remain, and
  // infinity is not accepted as one.
  const std::pair<const wchar_t*, std::optional<DvGeVector3d>> vectors[] = {
      {L"1,2", DvGeVector3d{1, 2, 0}},
      {L" 1 ,\t2 , 3 ", DvGeVector3d{1, 2, 3}},
      {L"1,,2,", DvGeVector3d{1, 2, 0}},
      {L"1,2,3,4", std::nullopt},
      {L"1,x", std::nullopt},
      {L"1", std::nullopt},
      {L"", std::nullopt},
      {L"1,inf", std::nullopt}};
  for (const auto& [text, expected] : vectors) {
    // The sevens show whether a failed read leaves the value alone.
    DvGeVector3d read{7, 7, 7};
    EXPECT_EQ(FromFieldText(text, read), expected.has_value()) << text;
    EXPECT_EQ(read, expected.value_or(DvGeVector3d{7, 7, 7})) << text;
  }
  // A height of zero is left out even when it is negative zero, whereas x keeps its sign and is
  // written as -0.
  const std::pair<DvGeVector3d, const wchar_t*> written[] = {
      {{1.5, -2, 0}, L"1.5,-2"}, {{0.1, 2, -0.0}, L"0.1,2"}, {{-0.0, 1e-300, 3}, L"-0,1e-300,3"}};
  for (const auto& [vector, text] : written) EXPECT_EQ(ToFieldText(vector), text);
  // One number is a uniform scale and three are one for each axis; two are refused, unlike for
  // points.
  const std::pair<const wchar_t*, std::optional<DvGeScale3d>> scales[] = {
      {L"2", DvGeScale3d::uniform(2)},
      {L"1, 2, 3", DvGeScale3d{1, 2, 3}},
      {L"1,2", std::nullopt},
      {L"1,2,3,4", std::nullopt}};
  for (const auto& [text, expected] : scales) {
    DvGeScale3d read = DvGeScale3d::uniform(7);
    EXPECT_EQ(FromFieldText(text, read), expected.has_value()) << text;
    EXPECT_EQ(read, expected.value_or(DvGeScale3d::uniform(7))) << text;
  }
}

}  // namespace
