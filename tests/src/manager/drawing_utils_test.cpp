#include "src/manager/drawing_utils.h"

#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/dictionary.h"
#include "host/db/scale.h"
#include "host/db/units.h"
#include "host/editor/commands.h"
#include "host/editor/system_variables.h"
#include "tests/support/drawings.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

class DrawingUtils : public testing::Test {
 protected:
  ~DrawingUtils() override {
    dvDocManagerPtr()->closeAll();
    dvedResetVariables();
  }

  static DvApDocument* Open(std::string_view body, std::string_view attributes = {}) {
    return dvDocManagerPtr()->addDocument(DrawingFrom(body, attributes));
  }
};

TEST_F(DrawingUtils, SideDatabaseHasTheCurrentUnitsAndOnlyUnitScales) {
  Open("", "insunits='4' measurement='1' limmax='420,297'");
  const auto side = DvTcCreateSideDatabase();
  EXPECT_THAT(DrawingText(*side),
              testing::HasSubstr(R"(insunits="4" measurement="1" limmax="420,297")"));
  const auto scales =
      Peek<DvDbDictionary>(FindNamedDictionary(*side, kScaleListDictionary))->entries();
  ASSERT_EQ(scales.size(), 1);
  EXPECT_EQ(scales[0].key, L"1:1");
}

TEST_F(DrawingUtils, ExtensionChoosesTheReader) {
  const ScratchFolder folder;
  DvDbDatabase database(DvDbDatabase::kEmpty);
  EXPECT_EQ(DvTcReadDrawingFile(database, folder.Write(L"a.dwg", "0\nEOF\n")), eFileDamaged);
  EXPECT_EQ(dvedGetVar(L"PROXYWEBSEARCH"), ShortValue(1));
  EXPECT_EQ(DvTcReadDrawingFile(database, folder.Write(L"a.DXF", "0\nEOF\n")), eOk);
}

TEST_F(DrawingUtils, ReferenceIsScaledBetweenUnits) {
  const auto database = DrawingFrom("<Block name='Plain'/><Block name='Note' annotative='true'/>");
  const auto scaleOf = [&](std::wstring_view block, int source, int target) {
    const auto inserted =
        DvTcInsertBlockReference(block, *database, source, target, DvGeScale3d::uniform(2), 5e-7);
    EXPECT_EQ(Peek<DvDbBlockReference>(inserted.id)->rotation(), 0);
    return Peek<DvDbBlockReference>(inserted.id)->scaleFactors().sx;
  };
  EXPECT_EQ(scaleOf(L"Plain", kUnitsInches, kUnitsMillimeters), 50.8);
  EXPECT_EQ(scaleOf(L"Plain", kUnitsUndefined, kUnitsMillimeters), 1);
  EXPECT_EQ(scaleOf(L"Note", kUnitsInches, kUnitsMillimeters), 2);
  EXPECT_EQ(scaleOf(L"Plain", kUnitsInches, 99), 1);
  dvedSetVar(L"INSUNITSDEFSOURCE", ShortValue(kUnitsInches));
  EXPECT_EQ(scaleOf(L"Plain", kUnitsUndefined, kUnitsMillimeters), 50.8);
}

TEST_F(DrawingUtils, ReferenceGetsAnAttributeForEachDefinitionThatIsNotConstant) {
  const auto database = DrawingFrom(R"(
    <Block name="Quiet"><AttributeDefinition constant="true"/><AttributeDefinition preset="true"/></Block>
    <Block name="Asking"><AttributeDefinition tag="NO" text="1" position="1,0" height="1"/></Block>)");
  const auto quiet = DvTcInsertBlockReference(L"Quiet", *database, 1, 1, {}, 0);
  EXPECT_FALSE(quiet.hasPromptedAttributes);
  EXPECT_EQ(Peek<DvDbBlockReference>(quiet.id)->attributeIds().size(), 1);

  EXPECT_TRUE(
      DvTcInsertBlockReference(L"Asking", *database, 1, 1, DvGeScale3d::uniform(10), kPi / 2)
          .hasPromptedAttributes);
  EXPECT_EQ(Outline(*database).back(), "insert -10,10,0,17");
}

TEST_F(DrawingUtils, ReferenceThatCannotBeInsertedIsAFailure) {
  const auto database = DrawingFrom("<Block name='B'/>");
  EXPECT_EQ(DvTcInsertBlockReference(L"Absent", *database, 1, 1, {}, 0).status, eKeyNotFound);
  const auto busy = OpenForRead<DvDbObject>(ModelSpaceId(*database));
  EXPECT_EQ(DvTcInsertBlockReference(L"B", *database, 1, 1, {}, 0).status, eWasOpenForRead);
}

TEST_F(DrawingUtils, OpenDocumentIsTheLastOfThatFileUnlessAnEarlierOneIsBusy) {
  const ScratchFolder folder;
  DvApDocument* const first = Open("");
  DvApDocument* const second = Open("");
  for (DvApDocument* document : {first, second}) document->database()->saveAs(L"a.dwg");
  EXPECT_EQ(DvTcFindOpenDocument(folder.Path(L"b.dwg")), nullptr);
  EXPECT_EQ(DvTcFindOpenDocument(folder.Path(L"A.DWG")), second);
  dvDocManagerPtr()->activateDocument(first);
  const DvEdCommandScope command;
  EXPECT_EQ(DvTcFindOpenDocument(folder.Path(L"a.dwg")), first);
}

// The undo controller's named group is over whether or not there was a document to regenerate.
TEST_F(DrawingUtils, RegenerationFinishesTheUndoGroupWithOrWithoutADocument) {
  DvApDocument* const document = Open("");
  const auto side = DrawingFrom("");
  for (DvDbDatabase* drawing :
       {document->database(), side.get(), static_cast<DvDbDatabase*>(nullptr)}) {
    DvDbUndoController& undo = *(drawing ? drawing : side.get())->undoController();
    undo.perform(DvDbUndoController::kBeginGroup, L"Work");
    undo.perform(DvDbUndoController::kEndGroup);
    DvTcRegenDocument(drawing, &undo);
    EXPECT_EQ(undo.operationLabel(), L"") << drawing;
  }
  const auto queued = dvDocManagerPtr()->takeQueuedCommands();
  ASSERT_EQ(queued.size(), 1);
  EXPECT_EQ(queued[0].document, document);
  EXPECT_EQ(queued[0].macro, L"_.REGENALL\n");
  DvTcRegenDocument(side.get(), nullptr);
  EXPECT_TRUE(dvDocManagerPtr()->takeQueuedCommands().empty());
}

TEST_F(DrawingUtils, PlotScaleIsTheCustomOneOrFitsTheModelToThePaper) {
  const std::pair<std::string, double> cases[] = {
      {"", 1},
      {"denominator='50'", 0.02},
      {"numerator='3' denominator='0'", 1},
      {"standardScale='0'", 0.25},
      {"standardScale='0' plotType='1' numerator='2'", 2}};
  for (const auto& [settings, scale] : cases) {
    Open("<Line end='44,1'/><Dictionary entry='DRAV_LAYOUT'><Layout entry='Model' " + settings +
         "/></Dictionary>");
    EXPECT_EQ(DvTcGetLayoutPlotScale(), scale) << settings;
  }
}

}  // namespace
