/*
 * Checks which styles, layers and blocks a tool carries along from the drawing its entity was
 * dropped from. The fixture writes three source drawings. A test usually drops entities from one
 * of them, saves the palette, and clicks the tool in a later run where the source is not open.
 * What list then shows in the new drawing can only come from the palette or from a source it
 * refers to.
 */
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// Entities are dropped out of a copy that holds only what they use, so what a tool captures must be
// judged in the drawing that they came from.
class CapturesScenario : public Scenario {
 protected:
  CapturesScenario() {
    // The children are named after their parent with "$" and a kind. The dimension uses only the
    // linear one, so the radius child shows whether the whole family is taken.
    folder_.Write(L"plans.dwg", R"(<Drawing>
        <Block name="Tick"><Line end="1,1"/></Block>
        <DimStyle name="Plans" dimscale="50"><dimblk block="Tick"/></DimStyle>
        <DimStyle name="Plans$linear" dimscale="50" dimtxt="7"/>
        <DimStyle name="Plans$radius" dimscale="20"/>
        <RotatedDimension style="Plans$linear"/>
      </Drawing>)");
    // The layer, the line and the hatch all name the plot style Color_5, so each could bring it
    // into a tool.
    folder_.Write(L"colors.dwg", R"(<Drawing colorDependentPlotStyles="true">
        <Layer name="Pale" plotStyle="Color_5"/>
        <Line end="10,0" layer="Pale" plotStyle="Color_5"/>
        <Hatch objectType="1" gradient="CURVED" plotStyle="Color_5">
          <Loop> <Vertex value="0,0"/> <Vertex value="9,0"/> <Vertex value="9,9"/> </Loop>
        </Hatch>
      </Drawing>)");
    // The leader is entity 1 and the hatch entity 2. The hatch keeps a second colour although it
    // is marked as having one, and that colour must not reach the tool.
    folder_.Write(L"marks.dwg", R"(<Drawing>
        <Block name="Flag">
          <Polyline closed="true">
            <Vertex at="0,-0.5"/> <Vertex at="1,0"/> <Vertex at="0,0.5"/>
          </Polyline>
        </Block>
        <Dictionary entry="MLeaderStyles">
          <MLeaderStyle entry="Flagged" arrowSize="1"><Arrow block="Flag"/></MLeaderStyle>
        </Dictionary>
        <MLeader style="Flagged" text="Note">
          <Vertex value="0,0"/> <Vertex value="10,10"/>
        </MLeader>
        <Hatch objectType="1" gradient="CURVED" oneColor="true"
               color1="RGB:200,0,0" color2="RGB:0,0,77">
          <Loop> <Vertex value="20,0"/> <Vertex value="30,0"/> <Vertex value="30,10"/> </Loop>
        </Hatch>
      </Drawing>)");
  }
};

TEST_F(CapturesScenario, DimensionInAChildStyleBringsTheParentWithAllItsChildren) {
  // The entity names the child Plans$linear, but the tool shows the parent.
  EXPECT_THAT(Drav("open plans.dwg\npalette p.dtc\ndrop-entities 1\nsave-palette\nprops 1"),
              HasSubstr("DimStyle = Plans\n"));
  // Plans uses Tick only through dimblk, so the block arrives as a dependency of the style. Each
  // style must keep its own dimscale, 20 for the radius child.
  EXPECT_THAT(Drav("palette p.dtc\nclick 1 0,0 10,0 5,5\nlist dimstyles\nlist blocks"),
              AllOf(ContainsRegex("\nPlans dimscale=50 dimblk.block=Tick"),
                    ContainsRegex("\nPlans\\$linear dimscale=50 dimtxt=7"),
                    ContainsRegex("\nPlans\\$radius dimscale=20"), HasSubstr("\nTick")));
}

TEST_F(CapturesScenario, ColorPlotStyleOfAColorDependentDrawingIsNotCaptured) {
  // A command tool and a hatch tool: each way in which a dropped entity becomes a tool.
  const std::string tools = Drav(
      "open colors.dwg\npalette p.dtc\ndrop-entities 1 2\nsave-palette\ntools\nprops 1\nprops 2");
  EXPECT_THAT(tools, AllOf(HasSubstr("1 command Line"), HasSubstr("2 hatch Curved"),
                           Not(HasSubstr("Color_5"))));
  // Leaving out the plot style must not lose the layer: Pale is still made for the clicked line.
  EXPECT_THAT(Drav("palette p.dtc\nnew\nclick 1 0,0 10,0\nclick 2 0,0 9,9\nlist\nlist layers"),
              AllOf(HasSubstr("layer=Pale"), HasSubstr("\nPale "), Not(HasSubstr("Color_5"))));
}

TEST_F(CapturesScenario, MLeaderStyleBringsTheBlockOfItsArrow) {
  Drav("open marks.dwg\npalette p.dtc\ndrop-entities 1\nsave-palette");
  // The arrow is reached only through the style, and entities=1 shows that the block comes with
  // its content and not just its name.
  EXPECT_THAT(Drav("palette p.dtc\nclick 1 0,0 10,10\nlist mleaderstyles\nlist blocks"),
              AllOf(HasSubstr("Flagged Arrow.block=Flag"), HasSubstr("\nFlag entities=1")));
}

TEST_F(CapturesScenario, OneColorGradientStaysOneColor) {
  EXPECT_THAT(Drav("open marks.dwg\npalette p.dtc\ndrop-entities 2\nsave-palette\nprops 1"),
              AllOf(HasSubstr("GradientColor1 = RGB:200,0,0"), Not(HasSubstr("RGB:0,0,77"))));
  // The property list alone would not show how the gradient is drawn. The click shows that
  // onecolor is still set on the new hatch.
  EXPECT_THAT(Drav("palette p.dtc\nclick 1 0,0 10,10\nlist"),
              ContainsRegex("1 hatch gradient=CURVED color1=RGB:200,0,0 [^\n]*onecolor=true"));
}

TEST_F(CapturesScenario, StyleThatCannotBeMadeIsNamedAndTheCurrentOneIsUsed) {
  // Walls is set first, while this drawing is open, so that both tools have a real layer
  // definition before their layer is renamed to one that does not exist.
  folder_.Write(L"office.dwg", R"(<Drawing><Layer name="Walls" color="3"/></Drawing>)");
  // The layer keeps the definition of "Walls", which is no way to make "Nope".
  Drav(
      "open marks.dwg\npalette p.dtc\ndrop-entities 2\nadd command C\n"
      "set C CommandMacro=^C^C_LINE\nopen office.dwg\n"
      "set C,Curved Layer=Walls\nset C,Curved Layer=Nope\nsave-palette");
  // The pattern wants the complaint twice, once for each click, and both before the listing. The
  // line and the hatch then lie on layer 0, and no layer Nope may be left behind.
  EXPECT_THAT(Drav("palette p.dtc\nclick C 0,0 10,0\nclick Curved 0,0 5,5\nlist\nlist layers"),
              AllOf(ContainsRegex("Layer \"Nope\" could not be made[^\n]*\n(.*\n)*"
                                  "Layer \"Nope\" could not be made[^\n]*\n1 line "),
                    ContainsRegex("1 line [^\n]*layer=0 "), ContainsRegex("2 hatch [^\n]*layer=0 "),
                    Not(HasSubstr("\nNope"))));
}

}  // namespace
