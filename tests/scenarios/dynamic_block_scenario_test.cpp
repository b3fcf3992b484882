/*
 * Checks tools made from dynamic blocks, whose parameters such as Width or Opens change the
 * geometry. The fixture drops the first door of door.dwg and saves the palette. Edit changes the
 * saved tool in one run, and Click inserts it in another without saving, so a click shows what the
 * palette file really kept. Most checks read the extents: the frame reaches 50 past the opening on
 * both sides, and the leaf swings as far as the door is wide.
 */
#include <regex>

#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// A tool of the example's first door, which is 800 wide instead of 900.
class DoorScenario : public Scenario {
 protected:
  DoorScenario() { Drav("open door.dwg\npalette p.dtc\ndrop-entities 1\nsave-palette"); }

  std::string Edit(const std::string& settings) {
    // Saving comes before props, so later calls of Click see the edit. The output holds the
    // properties as they are after rounding to an allowed size.
    return Drav("palette p.dtc\nset Door " + settings + "\nsave-palette\nprops Door");
  }
  std::string Click() { return Drav("palette p.dtc\nclick Door 0,0\nlist"); }
};

TEST_F(DoorScenario, DroppedDoorKeepsItsNameItsWidthAndItsParameters) {
  EXPECT_EQ(Drav("palette p.dtc\ntools"), "1 block Door\n");
  EXPECT_THAT(folder_.Read(L"p.dtc"), HasSubstr("IDB_DYNAMIC_BLOCK"));
  EXPECT_THAT(
      Drav("palette p.dtc\nprops Door"),
      AllOf(HasSubstr("Width = 800"), HasSubstr("Swing = 1.57"), HasSubstr("Opens = Inward")));
  // A width of 800 with 50 on both sides gives -50 to 850, and the open leaf reaches up to 800.
  EXPECT_THAT(Click(), AllOf(HasSubstr("block=Door"), HasSubstr("extents=-50,-100,850,800")));
}

TEST_F(DoorScenario, WidthBetweenTwoSizesTakesTheNearestAndRedrawsTheImage) {
  const std::string image = folder_.Read(L"Images/Door64.PNG");
  // 1150 is not a size of this door, so the nearest one, 1200, is stored and shown.
  EXPECT_THAT(Edit("Width=1150"), HasSubstr("Width = 1200"));
  EXPECT_NE(folder_.Read(L"Images/Door64.PNG"), image);
  EXPECT_THAT(Click(), HasSubstr("extents=-50,-100,1250,1200"));
  // A hatch that had not followed the leaf would still reach to 900.
  Edit("Width=0");
  EXPECT_THAT(Click(), HasSubstr("extents=-50,-100,750,700"));
}

TEST_F(DoorScenario, RotationTurnsTheImageOfTheSample) {
  // Changing the width first redraws the image from the edited tool, so the next comparison
  // differs by the rotation alone.
  Edit("Width=700");
  const std::string upright = folder_.Read(L"Images/Door64.PNG");
  Edit("Rotation=1");
  EXPECT_NE(folder_.Read(L"Images/Door64.PNG"), upright);
}

TEST_F(DoorScenario, StateGoesWithScaleDragExplodingAndTheSavedDrawing) {
  Edit("Opens=Outward Scale=2");
  const std::string dragged = Drav("palette p.dtc\ndrag Door 0,0\nsave made.dwg\nlist");
  // Opening outward mirrors the door in its wall, so its height range of -100 to 800 becomes -900
  // to 0. Scale 2 doubles that to -1800, and the right edge of 850 to 1700.
  EXPECT_THAT(dragged, HasSubstr("extents=-100,-1800,1700,0"));
  EXPECT_EQ(Drav("open made.dwg\nlist"), dragged);
  // Dropping from the saved drawing into a new palette shows that the inserted reference holds the
  // parameter values itself, not just the finished geometry.
  EXPECT_THAT(Drav("open made.dwg\npalette q.dtc\ndrop-entities 1\nprops Door"),
              AllOf(HasSubstr("Width = 800"), HasSubstr("Opens = Outward")));

  // Exploding leaves plain entities without parameters. The arc must therefore already have the
  // width as its radius and Swing as its end angle.
  Edit("Opens=Inward Scale=1 Swing=0.5 Explode=Yes");
  EXPECT_THAT(Click(), AllOf(HasSubstr("radius=800 start=0 end=0.5"), Not(HasSubstr("insert"))));
}

TEST_F(DoorScenario, DamagedStateIsToldOnceAndTheDoorGoesInAsDrawn) {
  // Takes the stored number out of the palette file but leaves the rest around it, so the file
  // still loads while the list of values no longer fits the block.
  folder_.Write(L"p.dtc",
                std::regex_replace(folder_.Read(L"p.dtc"), std::regex("<Real>800</Real>"), ""));
  const std::string damaged = R"(values that this tool keeps for dynamic block "Door" are damaged)";
  // Counts the matches. The message is used as a pattern without escaping, which works because it
  // has no characters special to a regex.
  const auto timesTold = [&](const std::string& out) {
    const std::regex message(damaged);
    return std::distance(std::sregex_iterator(out.begin(), out.end(), message), {});
  };
  const std::string clicked = Click();
  EXPECT_EQ(timesTold(clicked), 1);
  // Without usable values the door goes in at its drawn width of 900, not at the 800 of the
  // dropped one.
  EXPECT_THAT(clicked, HasSubstr("extents=-50,-100,950,900"));

  const std::string edited = Edit("Width=1000");
  EXPECT_EQ(timesTold(edited), 1);
  EXPECT_THAT(edited, HasSubstr("Width = 1000"));
  // The edit wrote a complete set of values again, so the complaint is gone for good.
  EXPECT_THAT(Click(), AllOf(HasSubstr("extents=-50,-100,1050,1000"), Not(HasSubstr(damaged))));
}

// The first door's reference also keeps values of codes whose content this host does not hold.
class DoorWithBareValuesScenario : public Scenario {
 protected:
  DoorWithBareValuesScenario() {
    const std::string bare = R"(<Xrecord entry="Kept"><Value code="310"/><Value code="0"/>
        <Value code="19"/><Value code="1000"/><Value code="1" is="kept"/></Xrecord>)";
    // "$&" puts back the matched end tag and adds the new record behind it. With format_first_only
    // just the first record in the file gets it, which belongs to the first door.
    folder_.Write(L"door.dwg",
                  std::regex_replace(folder_.Read(L"door.dwg"), std::regex("</Xrecord>"),
                                     "$&" + bare, std::regex_constants::format_first_only));
  }
};

TEST_F(DoorWithBareValuesScenario, DroppedDoorShowsItsParametersAndInsertsAtAnEditedWidth) {
  EXPECT_THAT(
      Drav("open door.dwg\npalette p.dtc\ndrop-entities 1\nsave-palette\nprops Door"),
      AllOf(HasSubstr("Width = 800"), HasSubstr("Opens = Inward"), Not(HasSubstr("damaged"))));
  const std::string saved = folder_.Read(L"p.dtc");
  // The values without content must be kept as empty entries. Dropping them would shift or shorten
  // the list.
  EXPECT_THAT(saved, AllOf(HasSubstr(R"(<Resbuf restype="310"/>)"),
                           HasSubstr(R"(<Resbuf restype="1000"/>)")));
  Drav("palette p.dtc\nsave-palette");
  // Loading and saving without an edit must give the same bytes, so reading the bare values loses
  // nothing.
  EXPECT_EQ(folder_.Read(L"p.dtc"), saved);

  Drav("palette p.dtc\nset Door Width=1000\nsave-palette");
  EXPECT_THAT(Drav("palette p.dtc\nclick Door 0,0\nlist"),
              AllOf(HasSubstr("extents=-50,-100,1050,1000"), Not(HasSubstr("damaged"))));
}

// A bar whose parameters are called as the block tool's own properties are.
constexpr char kNamesakes[] = R"(<Drawing insunits="4">
  <Block name="Bar">
    <Line end="100,0" anchor="bar"/>
    <ExtensionDictionary><EvalGraph entry="DRAV_ENHANCEDBLOCK">
      <BlockLinearParameter end="100,0">
        <Distance name="Scale"/> <Scale> <Entity value="#bar"/> </Scale>
      </BlockLinearParameter>
      <BlockRotationParameter end="0,100">
        <Angle name="Rotation"/> <Rotate> <Entity value="#bar"/> </Rotate>
      </BlockRotationParameter>
      <BlockLookupParameter>
        <Choice name="Layer"/> <Row name="Long"><Set property="Scale" to="400"/></Row>
      </BlockLookupParameter>
    </EvalGraph></ExtensionDictionary>
  </Block>
  <BlockReference block="Bar"/>
</Drawing>)";

TEST_F(Scenario, ParameterNamedAsAToolPropertyIsShownAndSetUnderItsCategory) {
  folder_.Write(L"bars.dwg", kNamesakes);
  // The door is added as a second tool for the last check, where both are selected together.
  Drav(
      "palette p.dtc\nopen bars.dwg\ndrop-entities 1\nopen door.dwg\ndrop-entities "
      "1\nsave-palette");
  // Names that occur twice are shown with their category, while Color stays plain. The lookup
  // reads Custom because its only row needs a Scale of 400 and the bar is 100 long.
  EXPECT_THAT(Drav("palette p.dtc\nprops Bar"),
              AllOf(HasSubstr("[Insert]\nBlockName = Bar"), HasSubstr("Insert.Scale = 1\n"),
                    HasSubstr("Insert.Rotation = 0\n"), HasSubstr("General.Layer = 0\n"),
                    HasSubstr("Custom.Scale = 100\n"), HasSubstr("Custom.Layer = Custom\n"),
                    HasSubstr("Custom.Rotation = 1.57"), HasSubstr("Color = ByLayer\n")));
  // The plain name would fit two properties, so the command refuses it and names both forms
  // instead of choosing one.
  EXPECT_THAT(
      TryDrav("palette p.dtc\nset Bar Scale=2").errors,
      HasSubstr("several properties are called \"Scale\" here: Insert.Scale, Custom.Scale"));

  // Each form reaches its own property: the bar grows to 400, the reference is turned.
  EXPECT_THAT(Drav("palette p.dtc\nset Bar Custom.Scale=300 insert.rotation=0.5 Custom.Layer=Long"
                   "\nsave-palette\nprops Bar"),
              AllOf(HasSubstr("Insert.Scale = 1\n"), HasSubstr("Insert.Rotation = 0.5\n"),
                    HasSubstr("Custom.Scale = 400\n"), HasSubstr("Custom.Layer = Long\n"),
                    HasSubstr("Custom.Rotation = 1.57"), HasSubstr("General.Layer = 0\n")));
  // The bar is 400 long from its parameter, doubled to 800 by the reference and turned by 0.5
  // radians. 800 times cos 0.5 is 702.066, which shows that both Scales apply, each in its own
  // place.
  EXPECT_THAT(Drav("palette p.dtc\nset Bar Insert.Scale=2\nclick Bar 0,0\nlist"),
              HasSubstr("scale=2 rotation=0.5 layer=0 color=ByLayer linetype=ByLayer "
                        "extents=0,0,702.066"));

  // With another tool, only what both show is left, and the door's Scale is the bar's own one.
  EXPECT_THAT(
      Drav("palette p.dtc\nset Door,Bar Scale=3\nprops Bar,Door"),
      AllOf(HasSubstr("Insert.Scale = 3\n"), Not(HasSubstr("Custom.")), Not(HasSubstr("Width"))));
}

}  // namespace
