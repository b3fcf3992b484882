/*
 * Turns the four entities of notes.dwg into tools and checks that clicking them draws the same
 * entities, with their styles and blocks, in an empty drawing. The fixture saves the palette p.dtc
 * before each test, and the tests open it in runs of their own.
 */
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;

class NotesScenario : public Scenario {
 protected:
  NotesScenario() { Drav("open notes.dwg\npalette p.dtc\ndrop-entities 1 2 3 4\nsave-palette"); }
};

TEST_F(NotesScenario, ToolsSavedTwiceDrawTheSameEntitiesInAnEmptyDrawing) {
  const std::string saved = folder_.Read(L"p.dtc");
  EXPECT_EQ(Drav("palette p.dtc\nsave-palette\ntools"),
            "1 mleader Multileader\n2 mleader Multileader\n3 section A-A\n4 command Line\n");
  EXPECT_EQ(folder_.Read(L"p.dtc"), saved);

  // The points repeat the places in notes.dwg, so that the two listings can be equal, geometry
  // included.
  Drav(
      "palette p.dtc\nclick 1 0,0 10,15\nclick 2 50,0 60,15\nclick 3 0,-20 70,-20\n"
      "click 4 0,-30 70,-30\nsave copy.dwg");
  const std::string original = Drav("open notes.dwg\nlist");
  EXPECT_EQ(Drav("open copy.dwg\nlist"), original);
  EXPECT_THAT(original, AllOf(HasSubstr("style=Remark"), HasSubstr("block=Pennant"),
                              HasSubstr("type=Flat"), HasSubstr("Flat.Fill.pattern:BRICK")));
  EXPECT_THAT(Drav("open copy.dwg\nlist mleaderstyles\ngetvar CLAYER\ngetvar CMLEADERSTYLE"),
              AllOf(ContainsRegex("Remark [^\n]*textStyle=Hand"),
                    EndsWith("CLAYER = 0\nCMLEADERSTYLE = Standard\n")));
}

TEST_F(NotesScenario, CancelledRunLeavesTheDrawingEmpty) {
  const std::string listings = "list\nlist layers\nlist blocks\nlist mleaderstyles";
  // Each tool gets one point here, where the test above gives two. The drawing then has to list
  // like one in which nothing was done.
  EXPECT_THAT(Drav("palette p.dtc\nclick 3 0,0\nclick 2 0,0\n" + listings),
              EndsWith("Cancelled.\n" + Drav(listings)));
}

TEST_F(NotesScenario, DroppedButtonRunsItsMacro) {
  // The macro's backslash waits for a point, here 5,5, and 2 is the radius, so the extents run
  // from 5-2 to 5+2.
  Drav("palette p.dtc\ndrop-button Ring \"^C^C_CIRCLE \\2\"\nsave-palette");
  EXPECT_THAT(Drav("palette p.dtc\nclick Ring 5,5\nlist"),
              ContainsRegex("1 circle [^\n]*extents=3,3,7,7"));
}

}  // namespace
