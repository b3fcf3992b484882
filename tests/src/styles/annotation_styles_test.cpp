/*
 * Checks the properties that carry a dimension style or a multileader style from one drawing to
 * another. A test captures a style from a source drawing, may save it as XML or remove the source
 * file, and then creates or applies it in a target. Blocks used as arrows or content are the
 * delicate part: they are fetched from the source's file unless the host provides them. Other
 * tests cover undoing an applied style and reading damaged XML.
 */
#include "host/db/block_record.h"
#include "host/db/mleader.h"
#include "host/editor/system_variables.h"
#include "host/util/xml_functions.h"
#include "src/styles/prop_dim_style.h"
#include "src/styles/prop_mleader_style.h"
#include "tests/src/styles/style_fixture.h"

namespace {

using testing::HasSubstr;

// A dollar sign in a style's name marks a child, so Plans$radius belongs to Plans.
constexpr std::string_view kPlans = R"(
    <Block name="Tick"><Circle/></Block>
    <DimStyle name="Plans" dimscale="50" dimtol="true"><dimblk block="Tick"/></DimStyle>
    <DimStyle name="Plans$radius"/>)";

class DimStyleProperty : public StyleTest {
 protected:
  void CapturePlansFrom(std::wstring_view file) {
    DvDbDatabase* source = Open(kPlans);
    // The source has to be saved before the capture, because the arrow's block is fetched later
    // from that file.
    ASSERT_EQ(source->saveAs(folder_.Path(file), Durability::kTemporary), eOk);
    Capture(style_, L"Plans", source);
  }

  static DvDbDimVariables Variables(DvDbObjectId style) {
    return Peek<DvDbDimStyleTableRecord>(style)->variables();
  }

  CPropDimStyle style_;
};

TEST_F(DimStyleProperty, ArrowOfADrawingThatHasMovedIsFoundByItsFileName) {
  std::filesystem::create_directory("old");
  CapturePlansFrom(L"old/plans.dwg");
  // The captured path is now dead, so the arrow can be found by its file name only. The saved XML
  // afterwards names the new place.
  std::filesystem::rename("old/plans.dwg", "plans.dwg");
  const DvDbObjectId made = style_.FindOrCreate(*Open(""));
  EXPECT_EQ(RecordName(Variables(made).dimblk.block), L"Tick");
  EXPECT_THAT(Save(style_), HasSubstr(ToUtf8(folder_.Path(L"plans.dwg"))));
}

TEST_F(DimStyleProperty, ArrowThatCannotBeFetchedIsReportedAndKeptByName) {
  CapturePlansFrom(L"plans.dwg");
  std::filesystem::remove("plans.dwg");
  const std::string saved = Save(style_);
  DvDbDatabase* target = Open("");
  // The arrow keeps its name without a block, and the property saves as before, so a later attempt
  // still knows what to look for.
  EXPECT_EQ(Variables(style_.FindOrCreate(*target)).dimblk, DvDbArrow::named(L"Tick"));
  EXPECT_THAT(Told(), HasSubstr("Plans"));
  EXPECT_EQ(Save(style_), saved);
}

TEST_F(DimStyleProperty, HostsOwnArrowNeedsNoDrawingFile) {
  // This drawing is never saved, so there is no file from which the ring could be fetched.
  Capture(style_, L"Marks", Open(R"(<Block name="_Ring"><Circle radius="0.5"/></Block>
      <DimStyle name="Marks"><dimblk block="_Ring"/></DimStyle>)"));
  DvDbDatabase* target = Open("");
  ASSERT_TRUE(style_.ApplyToDatabase(target, kAsATool));
  EXPECT_EQ(Told(), "");
  const DvDbObjectId ring = FindRecord<DvDbBlockTableRecord>(*target, L"_Ring");
  // Both the style's record and the drawing's own variables must point at the ring that now exists
  // in the target.
  EXPECT_EQ(Variables(target->dimstyle()).dimblk.block, ring);
  EXPECT_EQ(target->getDimstyleData().dimblk.block, ring);
}

TEST_F(DimStyleProperty, DrawingsOwnVariablesComeBackEvenAfterARefresh) {
  // The drawing overrides the scale with 7 while its style says 50, so the two can be told apart
  // below.
  DvDbDatabase* drawing = Open(kPlans, R"(dimscale="7")");
  const DvDbDimVariables before = drawing->getDimstyleData();
  Capture(style_, L"Plans", drawing);
  ASSERT_TRUE(style_.ApplyToDatabase(drawing, kAsATool));
  EXPECT_EQ(dvedGetVar(L"DIMSCALE"), RealValue(50));
  // A refresh while the style is applied must not replace the remembered variables with the
  // applied ones.
  style_.RefreshFromDatabase(drawing);
  style_.RestoreDatabase(drawing);
  EXPECT_EQ(drawing->getDimstyleData(), before);
}

TEST_F(DimStyleProperty, StyleThatIsCurrentAlreadySetsOnlyTheArrows) {
  DvDbDatabase* drawing = Open(kPlans, R"(dimstyle="Plans" dimscale="7")");
  Capture(style_, L"Plans", drawing);
  ASSERT_TRUE(style_.ApplyToDatabase(drawing, kAsATool));
  // A reference to the live variables, so the checks below see each later change.
  const DvDbDimVariables& now = drawing->getDimstyleData();
  // The override 7 stays instead of the style's 50, because the style was current already.
  EXPECT_EQ(now.dimscale, 7);
  EXPECT_TRUE(now.dimsah && !now.dimblk.block.isNull());
  // Changed after the style was applied, so restoring must leave the 8 alone and take back the
  // arrows only.
  dvedSetVar(L"DIMSCALE", RealValue(8));
  style_.RestoreDatabase(drawing);
  EXPECT_EQ(now.dimscale, 8);
  EXPECT_TRUE(!now.dimsah && now.dimblk.block.isNull());
}

TEST_F(DimStyleProperty, ChildStylesAreNotOfferedAndOnlyOneLevelOfThemIsRead) {
  DvDbDatabase* drawing = Open(kPlans);
  Capture(style_, L"Plans", drawing);
  style_.FillPredefinedFromDatabase(drawing);
  EXPECT_EQ(style_.Predefined().size(), 2);

  const std::string saved = Save(style_);
  const XmlNode tool = ParseXml(saved).root;
  const XmlNode children = DvUt::GetNestedChildNode(tool, L"Dimstyle/CreateInfo/ChildDimstyles");
  // Puts a copy of the child list inside each child's place in the first child, making a second
  // level. Reading drops it, so the XML saved again equals the first.
  DvUt::GetNestedChildNode(children, L"ChildDimstyle/Dimstyle/CreateInfo")
      ->AppendChild(children->Clone());
  ASSERT_TRUE(style_.ReadXml(tool));
  EXPECT_EQ(Save(style_), saved);

  // A child that cannot be read is left out, and the rest is kept.
  DvUt::AddChildNode(children, L"ChildDimstyle");
  ASSERT_TRUE(style_.ReadXml(tool));
  EXPECT_EQ(Save(style_), saved);
}

TEST_F(DimStyleProperty, StoredSpellingOfTheToleranceSwitchIsKept) {
  CapturePlansFrom(L"plans.dwg");
  // Plans has its tolerances on and stores them as dimtoL. Under the plain spelling the attribute
  // is passed over, so the style comes out with them off.
  ASSERT_TRUE(Load(style_, Replaced(Save(style_), R"(dimtoL="TRUE")", R"(dimtol="TRUE")")));
  EXPECT_FALSE(Variables(style_.FindOrCreate(*Open(""))).dimtol);
}

class MLeaderStyleProperty : public StyleTest {
 protected:
  static DvDbDatabase* OpenWithKeys(std::string_view block, std::string_view entities = {}) {
    return Open("<Block name='" + std::string(block) + R"('/> <Block name="_Ring"/>
        <Dictionary entry="MLeaderStyles">
          <MLeaderStyle entry="Keys" firstSegmentAngleConstraint="2" block=')" +
                std::string(block) + R"('><Arrow block="_Ring"/></MLeaderStyle>
        </Dictionary>)" +
                std::string(entities));
  }

  const DvDbMLeaderSettings& CreatedInANewDrawing() {
    return Peek<DvDbMLeaderStyle>(style_.FindOrCreate(*Open("")))->settings();
  }

  CPropMLeaderStyle style_;
};

TEST_F(MLeaderStyleProperty, PredefinedBlocksNeedNoFileInAnyNumberOfDrawings) {
  Capture(style_, L"Keys", OpenWithKeys("_TagHexagon"));
  // The second drawing shows that making the blocks in the first did not tie the property to it.
  for (int drawing = 0; drawing < 2; ++drawing) {
    const DvDbMLeaderSettings& made = CreatedInANewDrawing();
    EXPECT_EQ(RecordName(made.blockId), L"_TagHexagon");
    EXPECT_EQ(RecordName(made.arrowSymbol.block), L"_Ring");
  }
  EXPECT_EQ(Told(), "");
}

TEST_F(MLeaderStyleProperty, OwnBlockOfAnUnsavedDrawingIsWarnedAboutAndLeftUnset) {
  Capture(style_, L"Keys", OpenWithKeys("Flag"));
  // The warning comes at the capture already, since a drawing without a file offers nothing to
  // fetch the block from.
  EXPECT_THAT(Told(), HasSubstr("not in a saved drawing"));
  EXPECT_TRUE(CreatedInANewDrawing().blockId.isNull());
}

// As a dimension style's arrow is.
TEST_F(MLeaderStyleProperty, ArrowWhoseDrawingIsGoneIsReported) {
  DvDbDatabase* source = Open(R"(<Block name="Barb"><Circle/></Block>
      <Dictionary entry="MLeaderStyles">
        <MLeaderStyle entry="Keys"><Arrow block="Barb"/></MLeaderStyle>
      </Dictionary>)");
  ASSERT_EQ(source->saveAs(folder_.Path(L"keys.dwg"), Durability::kTemporary), eOk);
  Capture(style_, L"Keys", source);
  std::filesystem::remove("keys.dwg");
  EXPECT_TRUE(CreatedInANewDrawing().arrowSymbol.block.isNull());
  EXPECT_THAT(Told(), HasSubstr("Multileader style \"Keys\" names an arrow block that could not "
                                "be found, so the default arrow is used."));
}

TEST_F(MLeaderStyleProperty, MultileaderGivesItsOverrides) {
  DvDbDatabase* source = OpenWithKeys("_TagBox", R"(<MLeader style="Keys" landingGap="9"/>)");
  style_.SetValueText(L"Wide keys");
  // Captured from the multileader and not from its style, so its own landing gap of 9 goes into
  // the new style.
  ASSERT_TRUE(style_.CaptureFromObjectId(ModelSpaceIds(*source).front()));
  EXPECT_EQ(CreatedInANewDrawing().landingGap, 9);
}

TEST_F(MLeaderStyleProperty, AngleThatIsNoNumberOfStepsIsIgnored) {
  Capture(style_, L"Keys", OpenWithKeys("_TagBox"));
  // The constraint 2 is saved as an angle of 30 degrees, two steps of 15. Dividing 1e300 by the
  // step gives a count that no integer holds, so reading has to reject it before converting.
  ASSERT_TRUE(Load(style_, Replaced(Save(style_), "0.5235987755982988", "1e300")));
  EXPECT_EQ(CreatedInANewDrawing().firstSegmentAngleConstraint, AngleConstraint::kAny);
}

}  // namespace
