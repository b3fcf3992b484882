/*
 * Runs drawing commands as macro text and checks the entities they leave. Each test adds a
 * document, runs macros through dvedRunMacro and reads the result from dvCurrentDatabase. The
 * document manager outlives a test, so each test closes all documents on leaving.
 */
#include <gmock/gmock.h>

#include "host/editor/commands.h"
#include "platform/scope_exit.h"
#include "tests/support/drawings.h"

namespace {

using testing::HasSubstr;

TEST(DrawCommands, DrawWithTheCurrentSettingsUntilOneIsCancelledOrFails) {
  const ScopeExit close([] { dvDocManagerPtr()->closeAll(); });
  dvDocManagerPtr()->addDocument(
      DrawingFrom("<Layer name='L'/><TextStyle name='Big' textSize='10'/>",
                  "clayer='L' cecolor='3' textstyle='Big'"));
  // A blank or a semicolon enters what was typed, and the second semicolon ends the run of points.
  // In TEXT blanks belong to the words. The second circle passes through 3,4, hence its radius of
  // 5.
  EXPECT_EQ(dvedRunMacro(L"^C^C_LINE 0,0 1,0 1,2;;CIRCLE 0,0 2 circle 0,0 3,4 TEXT 1,1 a b;"),
            CommandOutcome::kDone);
  EXPECT_EQ(dvedRunMacro(L"LINE 0,0"), CommandOutcome::kCancelled);
  EXPECT_EQ(dvedRunMacro(L"CIRCLE 0,0 0,0"), CommandOutcome::kFailed);

  EXPECT_THAT(Outline(*dvCurrentDatabase()),
              testing::ElementsAre("line 0,0,1,0", "line 1,0,1,2", "circle -2,-2,2,2",
                                   "circle -5,-5,5,5", "text 1,1,22,11"));
  EXPECT_THAT(DrawingText(*dvCurrentDatabase()), HasSubstr(R"(style="Big" layer="L" color="3"/>)"));
}

TEST(DrawCommands, CurvesAreMadeOfTheirDefiningPoints) {
  const ScopeExit close([] { dvDocManagerPtr()->closeAll(); });
  dvDocManagerPtr()->addDocument(DrawingFrom(""));
  // The last point of ARC gives a direction: 0,9 ends the arc at a quarter turn, on the radius 2
  // of its start.
  EXPECT_EQ(dvedRunMacro(L"POINT 1,2 PLINE 0,0 1,0 1,2;;ARC 0,0 2,0 0,9 ELLIPSE 0,0 4,0 1"),
            CommandOutcome::kDone);
  EXPECT_EQ(dvedRunMacro(L"ELLIPSE 0,0 0,0 1"), CommandOutcome::kFailed);
  // An upright axis, whether it is the longer or the shorter.
  EXPECT_EQ(dvedRunMacro(L"ELLIPSE 0,0,0 0,0,5 10"), CommandOutcome::kFailed);
  EXPECT_EQ(dvedRunMacro(L"ELLIPSE 0,0,0 0,0,5 3"), CommandOutcome::kFailed);
  EXPECT_THAT(Outline(*dvCurrentDatabase()),
              testing::ElementsAre("point 1,2,1,2", "polyline 0,0,1,2", "arc 0,0,2,2",
                                   "ellipse -4,-1,4,1"));
}

// As the host draws it, the axis that was picked first is the minor one when it is the shorter.
TEST(DrawCommands, LongerAxisOfAnEllipseIsItsMajorOne) {
  const ScopeExit close([] { dvDocManagerPtr()->closeAll(); });
  dvDocManagerPtr()->addDocument(DrawingFrom(""));
  EXPECT_EQ(dvedRunMacro(L"ELLIPSE 1,1 3,1 4"), CommandOutcome::kDone);
  EXPECT_THAT(Outline(*dvCurrentDatabase()), testing::ElementsAre("ellipse -1,-3,3,5"));
  // The picked axis 2,0 is shorter than 4, so the major axis is turned to 0,4 and the ratio is 2 /
  // 4.
  EXPECT_THAT(DrawingText(*dvCurrentDatabase()), HasSubstr(R"(majorAxis="0,4" ratio="0.5")"));
}

}  // namespace
