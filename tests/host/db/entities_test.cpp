/*
 * Checks drawing entities from outside: their extents, the way their numbers are listed, and what
 * exploding, transforming or appending them gives. Geometry tests build a small database from
 * markup with DrawingFrom and act on what ModelSpaceIds returns. Outline then sums up model space
 * as one kind and box per entity, least x and y first.
 */
#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/block_reference.h"
#include "host/db/curves.h"
#include "host/db/text.h"
#include "host/db/units.h"
#include "tests/support/drawings.h"

namespace {

using testing::ElementsAre;

// The bulge of 1 makes the first polyline segment a half circle around 1,0 that dips to y -1. Arc
// and ellipse cover a quarter turn.
constexpr std::string_view kShapes = R"(
  <Line start="1,0" end="3,1"/>
  <Circle center="1,1" radius="2"/>
  <Arc radius="2" start="0" end="1.5707963267948966"/>
  <Ellipse majorAxis="4,0" ratio="0.5" start="0" end="1.5707963267948966"/>
  <Polyline><Vertex at="0,0" bulge="1"/><Vertex at="2,0"/><Vertex at="5,0"/></Polyline>)";

TEST(Entities, ExtentsOfCurvesAndTextsAreExact) {
  const auto database = DrawingFrom(std::string(kShapes) + R"(
    <Text text="ab" height="10" position="1,1"/>
    <MText text="{\fSans|b1;ab} cd\Pe" height="3" width="5" attachment="9"/>)");
  // The mtext wraps at width 5 into ab, cd and e. Its widest line measures 2 * 0.7 * 3 = 4.2, two
  // line steps of 5 plus the height 3 give 13, and attachment 9 puts the box left of and above the
  // position.
  EXPECT_THAT(Outline(*database),
              ElementsAre("line 1,0,3,1", "circle -1,-1,3,3", "arc 0,0,2,2", "ellipse 0,0,4,2",
                          "polyline 0,-1,5,0", "text 1,1,15,11", "mtext -4.2,0,0,13"));
}

TEST(Entities, ListingShowsEveryNumberThatIsNotZeroAndDropsOnlyTheNoiseOfArithmetic) {
  EXPECT_EQ(ListedText(3.24e-19), L"3.24e-19");
  EXPECT_EQ(ListedText(-0.0), L"0");
  EXPECT_EQ(ListedText(DvGePoint3d{1000, 6e-14}), L"1000,0");
  // Beside 1000 in the previous check 6e-14 is noise; 2e-19 stands beside nothing larger and is
  // kept.
  EXPECT_EQ(ListedText(DvGePoint3d{2e-19, 0}), L"2e-19,0");
  EXPECT_EQ(ListedAngle(1e-17), L"0");
  EXPECT_EQ(ListedAngle(1e-6), L"1e-06");
}

TEST(Entities, ExplodingAMirroredReferenceLeavesWhatItShowed) {
  const auto database =
      DrawingFrom("<Block name='B' origin='1,0'>" + std::string(kShapes) + R"(</Block>
    <BlockReference block="B" position="10,0" scale="-2,2,2" rotation="1.5707963267948966"/>)");
  ASSERT_EQ(OpenForRead<DvDbBlockReference>(ModelSpaceIds(*database)[0])->explodeToOwnerSpace(),
            eOk);
  // Block point x,y lands on 10-2y, 2-2x, so the line end 3,1 goes to 8,-4. The mirroring must
  // also reverse the bulge, or the half circle would reach x 8 instead of 12. The reference stays
  // as the first entry.
  EXPECT_THAT(Outline(*database),
              ElementsAre("insert 4,-8,12,4", "line 8,-4,10,0", "circle 4,-4,12,4", "arc 6,-2,10,2",
                          "ellipse 6,-6,10,2", "polyline 10,-8,12,2"));
}

TEST(Entities, SomeReferencesCannotBeExploded) {
  const auto database = DrawingFrom(R"(
    <Block name="Plain"><Circle/></Block> <BlockReference block="Plain" scale="1,2,1"/>
    <Block name="Whole" explodable="false"><Circle/></Block> <BlockReference block="Whole"/>
    <Block name="Xref" path="x.dwg"><Circle/></Block> <BlockReference block="Xref"/>)");
  for (const DvDbObjectId id : ModelSpaceIds(*database)) {
    EXPECT_NE(OpenForRead<DvDbBlockReference>(id)->explodeToOwnerSpace(), eOk);
  }
  // A refused explode must leave no pieces behind.
  EXPECT_EQ(ModelSpaceIds(*database).size(), 3);
}

TEST(Entities, ReferenceShowsAndMovesItsAttributesInPlaceOfTheirDefinitions) {
  const auto database = DrawingFrom(R"(
    <Block name="B"><Point/><AttributeDefinition tag="FAR" position="100,100"/></Block>
    <BlockReference block="B"><Attribute text="x" position="1,1" height="10"/></BlockReference>)");
  OpenForWrite<DvDbEntity>(ModelSpaceIds(*database)[0])
      ->transformBy(DvGeMatrix3d::scaling(DvGeScale3d::uniform(2), {-1, -1}));
  // The box is 0,0 to 8,11 at first, from the point and the attribute; doubling about -1,-1 maps v
  // to 2v+1. The definition at 100,100 must not count.
  EXPECT_THAT(Outline(*database), ElementsAre("insert 1,1,17,23"));
}

TEST(Entities, ModelSpaceKeepsLargeNumbersButNothingThatIsDrawnWithInfiniteOnes) {
  struct Case {
    double height;
    std::wstring_view words;
    bool kept;
  };
  // A text is 0.7 of its height wide for each letter.
  const Case cases[] = {{1e300, L"abcd", true}, {1e308, L"a", true}, {1e308, L"abcd", false}};
  for (const auto& [height, words, kept] : cases) {
    const auto database = DrawingFrom("");
    auto text = std::make_unique<DvDbText>();
    text->setHeight(height);
    text->setTextString(words);
    const auto added = AppendToModelSpace(*database, std::move(text));
    EXPECT_EQ(added.status(), kept ? eOk : eInvalidInput) << height;
    ASSERT_EQ(ModelSpaceIds(*database).size(), kept ? 1 : 0) << height;
    if (kept) {
      EXPECT_EQ(Peek<DvDbText>(ModelSpaceIds(*database)[0])->height(), height);
    }
  }
}

TEST(Entities, ModelSpaceKeepsACircleUntilItReachesInfinity) {
  struct Case {
    double center;
    double radius;
    bool kept;
  };
  // Centre plus radius must stay finite: 8e307 + 1e308 just exceeds the largest double. The
  // diameter of 2e308 in the second case overflows too, yet is no ground for refusal.
  const Case cases[] = {{1, 2, true},
                        {0, 1e308, true},
                        {5e307, 5e307, true},
                        {8e307, 1e308, false},
                        {1e308, 1e308, false}};
  for (const auto& [center, radius, kept] : cases) {
    const auto database = DrawingFrom("");
    const auto added =
        AppendToModelSpace(*database, std::make_unique<DvDbCircle>(DvGePoint3d{center, 0}, radius));
    EXPECT_EQ(added.status(), kept ? eOk : eInvalidInput) << center << " " << radius;
  }
}

TEST(Entities, ReferenceShrunkToTheSmallestNumbersKeepsItsTurn) {
  const auto database = DrawingFrom(R"(<Block name="B"><Line end="1,0"/></Block>
                     <BlockReference block="B" rotation="0.5"/>)");
  const auto reference = OpenForWrite<DvDbBlockReference>(ModelSpaceIds(*database)[0]);
  constexpr double kTiny = 1e-310;  // below the smallest number of full precision
  reference->transformBy(DvGeMatrix3d::scaling(DvGeScale3d::uniform(kTiny)));
  // Squares of such numbers underflow to 0, so a turn worked out from plain squares would be lost.
  EXPECT_NEAR(reference->rotation(), 0.5, 1e-12);
  EXPECT_DOUBLE_EQ(reference->scaleFactors().sx / kTiny, 1);
  EXPECT_TRUE(dvdbCanHold(*reference));
}

TEST(Units, EverydayRatiosAreExact) {
  EXPECT_EQ(dvdbGetUnitsConversion(kUnitsInches, kUnitsMillimeters), 25.4);
  EXPECT_FALSE(dvdbGetUnitsConversion(kUnitsUndefined, kUnitsInches));
  EXPECT_FALSE(dvdbGetUnitsConversion(kUnitsInches, 22));
}

}  // namespace
