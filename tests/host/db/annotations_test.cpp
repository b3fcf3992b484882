/*
 * Checks the texts of dimensions, the outlines of multileaders and the making of predefined
 * content blocks. The first two build a drawing from a short XML text and compare what the
 * entities report with values worked out by hand; the last asks for blocks by name in an empty
 * drawing.
 */
#include <gmock/gmock.h>

#include "host/db/annotation_blocks.h"
#include "host/db/dimensions.h"
#include "host/db/mleader.h"
#include "tests/support/drawings.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;

TEST(Dimension, MeasuresItsPointsInTheChildStyleForItsKind) {
  const auto drawing = DrawingFrom(R"(
      <DimStyle name="Plans" dimdec="0" dimlfac="10"/> <DimStyle name="Plans$radius" dimdec="3"/>
      <RotatedDimension style="Plans"><Point/><Point value="3,4"/></RotatedDimension>
      <RadialDimension style="Plans"><Point/><Point value="3,4"/></RadialDimension>
      <DvDb2LineAngularDimension><Point value="2,0"/><Point/><Point value="0,5"/>
      </DvDb2LineAngularDimension>)");
  CStringArray texts;
  for (const DvDbObjectId id : ModelSpaceIds(*drawing)) {
    texts.push_back(Peek<DvDbEntity>(id)->describe().details.back().second);
  }
  // The point 3,4 lies 5 from the origin; the factor 10 and no decimals make it 50. The radius
  // takes Plans$radius instead, with three decimals and without the parent's factor. The third
  // runs from 2,0 over the origin to 0,5, a right angle.
  EXPECT_THAT(texts, ElementsAre(L"50", L"R5.000", L"90°"));
  EXPECT_THAT(DrawingText(*drawing), testing::HasSubstr("<DvDb2LineAngularDimension"));
}

TEST(MLeader, ContentLiesBeyondTheLandingOnEitherSide) {
  const auto drawing = DrawingFrom(R"(
      <Block name="Flag"><Circle center="7,7" radius="2"/></Block>
      <Dictionary entry="MLeaderStyles">
        <MLeaderStyle entry="Standard" arrowSize="0" doglegLength="1" landingGap="1" textHeight="10"
                      block="Flag"/>
      </Dictionary>
      <MLeader text="a"><Vertex/><Vertex value="10,10"/></MLeader>
      <MLeader text="a" enableDogleg="false"><Vertex/><Vertex value="-10,10"/></MLeader>
      <MLeader contentType="1" scale="2"><Vertex/><Vertex value="10,10"/></MLeader>
      <MLeader contentType="1" blockConnectionType="1"><Vertex/><Vertex value="10,10"/></MLeader>)");
  // First, 10 + dogleg 1 + gap 1 + text 7 is 19. Without a dogleg to the left, -10 - 1 - 7 is -18.
  // A block has no gap: at scale 2, 10 + 2 + 8 is 20. Joined at its base point, the circle reaches
  // 9 beyond it, so 10 + 1 + 9 is 20 and the top is 19.
  EXPECT_THAT(Outline(*drawing), ElementsAre("mleader 0,0,19,15", "mleader -18,0,0,15",
                                             "mleader 0,0,20,14", "mleader 0,0,20,19"));
}

TEST(MLeader, PredefinedContentBlockIsMadeOnce) {
  using namespace DvMleaderPredefBlockUtil;
  DvDbDatabase drawing;
  const DvDbObjectId box = getPredefBlockId(drawing, L"_TagBox");
  EXPECT_NEAR(AnnotationBlockExtents(box, {}).maxPoint().y, 0.3, 1e-9);
  // Found again in other letter case, with no second block made.
  EXPECT_EQ(getPredefBlockId(drawing, L"_TAGBOX"), box);
  EXPECT_EQ(getPdBlockTypeByName(L"_TagBox"), kBox);
  EXPECT_EQ(getPdBlockTypeByName(L"_Ring"), kUserBlock);
  // A user block has no predefined content to make, so the id is null.
  EXPECT_TRUE(getPredefBlockId(drawing, L"_User").isNull());
}

}  // namespace
