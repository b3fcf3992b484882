#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

class StylesScenario : public Scenario {
 protected:
  StylesScenario() {
    folder_.Write(L"office.dwg", R"(<Drawing>
        <TextStyle name="Notes" file="hand.shx"/>
        <Linetype name="Dashed"><Dash length="1"/><Dash length="-0.5"/></Linetype>
        <Layer name="Walls" color="3" linetype="Dashed"/>
        <Layer name="Ice" frozen="true"/>
        <Block name="Tick"><Line end="1,1"/></Block>
        <DimStyle name="Plans" dimscale="50"><dimblk block="Tick"/></DimStyle>
      </Drawing>)");
    Drav(
        "open office.dwg\npalette p.dtc\nadd command Wall\n"
        "set Wall CommandMacro=^C^C_LINE Layer=Walls\nsave-palette");
  }
};

TEST_F(StylesScenario, ToolBringsItsLayerIntoAnEmptyDrawing) {
  EXPECT_THAT(Drav("palette p.dtc\nclick Wall 0,0 10,0\nlist\nlist layers\ngetvar CLAYER"),
              AllOf(ContainsRegex("1 line [^\n]*layer=Walls [^\n]*extents=0,0,10,0"),
                    ContainsRegex("\nWalls [^\n]*color=3 [^\n]*linetype=Dashed"),
                    EndsWith("CLAYER = 0\n")));
}

TEST_F(StylesScenario, StylesSurviveEditsAndSavesInDrawingsThatLackThem) {
  Drav("open office.dwg\npalette p.dtc\nset Wall TextStyle=Notes DimStyle=Plans\nsave-palette");
  const std::string saved = folder_.Read(L"p.dtc");
  Drav("palette p.dtc\nset Wall CommandMacro=^C^C_LINE\nsave-palette");
  EXPECT_EQ(folder_.Read(L"p.dtc"), saved);
  EXPECT_THAT(Drav("palette p.dtc\nclick Wall 0,0 1,0\nlist textstyles\nlist dimstyles\n"
                   "list blocks\ngetvar DIMSTYLE\ngetvar DIMSCALE"),
              AllOf(HasSubstr("\nNotes"), HasSubstr("\nPlans"), HasSubstr("\nTick"),
                    EndsWith("DIMSTYLE = Standard\nDIMSCALE = 1\n")));
}

TEST_F(StylesScenario, ToolOfAGroupGetsTheLayerFromTheOneThatCarriesIt) {
  Drav(
      "palette p.dtc\nadd command Ring\nset Ring CommandMacro=^C^C_CIRCLE\n"
      "set Ring,Wall Layer=Walls\nsave-palette");
  EXPECT_THAT(Drav("palette p.dtc\nclick Ring 0,0 1,0\nlist"), HasSubstr("layer=Walls"));
}

TEST_F(StylesScenario, FrozenLayerIsDrawnOnAndReported) {
  EXPECT_THAT(Drav("open office.dwg\npalette p.dtc\nset Wall Layer=Ice\nclick Wall 0,0 1,0\nlist"),
              AllOf(HasSubstr("Layer \"Ice\" is off or frozen"), HasSubstr("layer=Ice")));
}

}  // namespace
