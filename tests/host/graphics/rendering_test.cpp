/*
 * Draws small scenes, mostly into an image of 8 by 8 pixels, and checks single pixels. Scenes come
 * from markup, or from local entity types whose worldDraw issues the draw calls under test
 * directly. Image rows count down from the top while y counts up, so pixel x,r has its middle at x
 * + 0.5, 7.5 - r. Lines are laid on halves to run through those middles.
 */
#include <gmock/gmock.h>

#include "host/db/curves.h"
#include "host/graphics/device.h"
#include "tests/support/drawings.h"
#include "tests/support/pictures.h"
#include "tests/support/scratch_folder.h"

namespace {

// The square from 0,0 to 8,8 on black, at one pixel a unit.
HvImage Render(std::vector<const DvDbEntity*> entities) {
  return DvGsOffScreenDevice{.size = {8, 8}}.snapshot({std::move(entities), {4, 4}, 8, 8}).value();
}

HvImage Render(const std::string& body) {
  // The database must stay alive until the image is done, since the entities are passed on as
  // plain pointers.
  const auto database = DrawingFrom(body);
  std::vector<const DvDbEntity*> entities;
  for (const DvDbObjectId id : ModelSpaceIds(*database)) entities.push_back(Peek<DvDbEntity>(id));
  return Render(entities);
}

TEST(Rendering, ColoursComeFromLayersAndBlocksAndHiddenLayersAreNotDrawn) {
  const HvImage image = Render(R"(
    <Layer name="Red" color="red"/> <Layer name="Blue" color="blue"/>
    <Layer name="Off" off="true"/> <Layer name="Frozen" frozen="true"/>
    <Block name="B">
      <Line start="0.5,0" end="0.5,4"/>
      <Line start="1.5,0" end="1.5,4" color="ByBlock"/>
      <Line start="2.5,0" end="2.5,4" layer="Blue"/>
    </Block>
    <BlockReference block="B" layer="Red" color="green"/>
    <BlockReference block="B" layer="Off" position="3,0"/>
    <BlockReference block="B" layer="Frozen" position="5,0"/>)");
  std::vector<DvCmRgb> row;
  for (int x = 0; x < 8; ++x) row.push_back(image.at(x, 6).rgb);
  // Row 6 lies at y 1.5. The reference on the layer that is off loses two lines and keeps the one
  // on Blue, at x 3 + 2.5 = 5.5; the frozen layer hides the whole reference, with its blue line at
  // 7.5.
  EXPECT_THAT(row, testing::ElementsAre(kRed, kGreen, kBlue, kRgbBlack, kRgbBlack, kBlue, kRgbBlack,
                                        kRgbBlack));
  EXPECT_EQ(image.at(0, 1).rgb, kRgbBlack);
}

TEST(Rendering, LinetypeOfTheLayerLeavesGapsAndDots) {
  const HvImage image = Render(R"(
    <Linetype name="Dashed"><Dash length="1"/><Dash length="-1.5"/></Linetype>
    <Layer name="L" linetype="Dashed"/> <Line start="0,7.5" end="8,7.5" layer="L" linetypeScale="2"/>)");
  // Scaled by 2 the dash is 2 and the gap 3, so white covers x 0 to 2 and 5 to 7.
  EXPECT_EQ(image.at(1, 0).rgb, kRgbWhite);
  EXPECT_EQ(image.at(3, 0).rgb, kRgbBlack);
  EXPECT_EQ(image.at(6, 0).rgb, kRgbWhite);

  const HvImage dotted = Render(R"(
    <Linetype name="D"><Dash length="1"/><Dash length="-3.5"/><Dash/><Dash length="-3"/></Linetype>
    <Line start="0,7.5" end="8,7.5" linetype="D"/>)");
  // Dash 1 and gap 3.5 put the dot at x 4.5, the middle of pixel 4. How bright it comes out is
  // left open.
  EXPECT_NE(dotted.at(4, 0).rgb, kRgbBlack);
}

// Entities in a row that share their records draw each by the layer that they end up on.
TEST(Rendering, LinetypeByLayerInABlockIsThatOfEachReferencesLayer) {
  const HvImage image = Render(R"(
    <Linetype name="Dashed"><Dash length="1"/><Dash length="-1.5"/></Linetype>
    <Layer name="D" linetype="Dashed"/> <Layer name="S"/>
    <Block name="B"> <Line start="0,7.5" end="8,7.5" linetypeScale="2"/> </Block>
    <BlockReference block="B" layer="D"/> <BlockReference block="B" layer="S" position="0,-2"/>
    <BlockReference block="B" layer="D" position="0,-4"/>)");
  EXPECT_EQ(image.at(3, 0).rgb, kRgbBlack);
  EXPECT_EQ(image.at(3, 2).rgb, kRgbWhite);
  EXPECT_EQ(image.at(3, 4).rgb, kRgbBlack);
  // A lit pixel here shows that the third line is dashed and not missing.
  EXPECT_EQ(image.at(6, 4).rgb, kRgbWhite);
}

TEST(Rendering, RasterImageIsTheRightWayUp) {
  const ScratchFolder folder;
  HvSaveImage(Picture("rg bw"), L"a.png");
  // The vectors u and v span the whole square, so each picture pixel fills a quarter of it, the
  // first one at the top left.
  const HvImage image = Render(R"(
    <Dictionary entry="DRAV_IMAGE_DICT"><RasterImageDef entry="A" file="a.png"/></Dictionary>
    <RasterImage definition="A" u="8,0" v="0,8"/>)");
  EXPECT_EQ(image.at(1, 1).rgb, kRed);
  EXPECT_EQ(image.at(6, 1).rgb, kGreen);
  EXPECT_EQ(image.at(1, 6).rgb, kBlue);
}

TEST(Rendering, GradientFollowsItsShadingAndSparesHoles) {
  struct Shaded : DvDbPoint {
    void worldDraw(DvGiWorldDraw& draw) const override {
      const DvGePoint3dArray loops[] = {{{0, 0}, {8, 0}, {8, 8}, {0, 8}},
                                        {{3, 3}, {5, 3}, {5, 5}, {3, 5}}};
      // The shade is -1/12 at y 0.5 and 13/12 at y 7.5, so the end colours must hold beyond 0 and
      // 1.
      draw.gradientFill(loops, {DvCmColor::fromRgb(kRed), DvCmColor::fromRgb(kBlue),
                                [](const DvGePoint3d& point) { return (point.y - 1) / 6; }});
    }
  } const shaded;
  const HvImage image = Render({&shaded});
  EXPECT_EQ(image.at(0, 7).rgb, kRed);
  EXPECT_EQ(image.at(0, 0).rgb, kBlue);
  EXPECT_EQ(image.at(3, 3).rgb, kRgbBlack);
}

// Lines of one pen are stroked together, yet what is drawn later still covers them.
TEST(Rendering, LaterEntitiesCoverEarlierOnes) {
  struct Filled : DvDbPoint {
    void worldDraw(DvGiWorldDraw& draw) const override {
      const DvGePoint3dArray left[] = {{{0, 0}, {4, 0}, {4, 8}, {0, 8}}};
      draw.setColor(DvCmColor::fromRgb(kBlue));
      draw.fill(left);
    }
  } const filled;
  const auto database = DrawingFrom(R"(
    <Line start="0,4.5" end="8,4.5" color="red"/> <Line start="0,6.5" end="8,6.5" color="red"/>
    <Line start="3.5,0" end="3.5,8" color="green"/>)");
  const DvDbObjectIdArray lines = ModelSpaceIds(*database);
  // The order decides the result: the fill covers both red lines on the left, and the green line
  // shows on top of it. Strokes gathered for one pen must be put down before the fill.
  const HvImage image = Render({Peek<DvDbEntity>(lines[0]), Peek<DvDbEntity>(lines[1]), &filled,
                                Peek<DvDbEntity>(lines[2])});
  EXPECT_EQ(image.at(1, 3).rgb, kBlue);
  EXPECT_EQ(image.at(1, 1).rgb, kBlue);
  EXPECT_EQ(image.at(6, 3).rgb, kRed);
  EXPECT_EQ(image.at(6, 1).rgb, kRed);
  EXPECT_EQ(image.at(3, 2).rgb, kGreen);
}

TEST(Rendering, AnyGeometryPlots) {
  // Among these are a line of subnormal length, boxes whose width overflows, such as 2 * 1.7e308,
  // and a linetype with a dash as short as 1e-9.
  for (const char* body :
       {"", "<Point/>", "<Line end='1e-320,0'/>", "<Circle radius='1.7e308'/>",
        "<Line start='-1e308,0' end='1e308,1'/><Text text='A' height='1e300'/>",
        "<Linetype name='L'><Dash length='1e-9'/></Linetype><Circle linetype='L'/>"}) {
    EXPECT_EQ(dvgsPlotModelSpace(*DrawingFrom(body), 32).size().width, 32) << body;
  }
}

}  // namespace
