/*
 * Saves a tool made from a styled table, then clicks it in a new drawing after different edits and
 * checks the size, merges, texts and styles of the table it makes.
 */
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST_F(Scenario, ScheduleTravelsOnAPaletteIntoAnEmptyDrawing) {
  EXPECT_THAT(Drav("palette tables.dtc\nopen schedule.dwg\ndrop-entities 1\nsave-palette\ntools"),
              HasSubstr("1 table Table"));
  // Opens the saved palette afresh and never saves it, so edits do not add up: Rows=20 still gives
  // 5 columns after the call with Columns=3. made.dwg is overwritten each time and must be read
  // before the next call.
  const auto clickedAfter = [&](const std::string& edit) {
    return Drav("palette tables.dtc\n" + edit + "\nclick Table 10,20\nlist\nsave made.dwg");
  };

  EXPECT_THAT(clickedAfter(""),
              HasSubstr("1 table style=Schedule at=10,20 rows=6 columns=5 merged=2 filled=0 "
                        "layer=Schedules color=ByLayer linetype=ByLayer extents=10,-12.5,90,20"));
  EXPECT_THAT(
      folder_.Read(L"made.dwg"),
      AllOf(HasSubstr(R"(<Format background="RGB:253,232,226"/>)"),
            HasSubstr(R"(<Linetype name="Dotted")"), HasSubstr(R"(<TextStyle name="Heading")")));

  EXPECT_THAT(clickedAfter("set Table InsertLabelCells=Yes InsertDataCells=Yes"),
              HasSubstr("merged=2 filled=25"));
  EXPECT_THAT(folder_.Read(L"made.dwg"), HasSubstr(R"(text="Fire door" color="RGB:170,40,30")"));

  EXPECT_THAT(clickedAfter("set Table Rows=4 Columns=3"), HasSubstr("rows=4 columns=3 merged=1"));
  EXPECT_THAT(clickedAfter("set Table Rows=20"), HasSubstr("rows=20 columns=5 merged=2"));
}

}  // namespace
