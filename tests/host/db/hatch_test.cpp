/*
 * Checks hatches from the pattern text up: parsing families, clipping their lines to loops,
 * choosing patterns by kind and name, and filing, copying and tracing a hatch. Free tests feed
 * pattern text straight to the parser and clipper through Lines. Tests on the Hatch fixture go
 * through a registered pattern file, which is state outside the hatch, so the fixture sets it up
 * and clears it again around each test.
 */
#include "host/db/hatch/hatch.h"

#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/cloning.h"
#include "host/db/hatch/gradient.h"
#include "host/db/hatch/pattern_file.h"
#include "platform/files/file.h"
#include "platform/text/encoding.h"
#include "tests/support/drawings.h"
#include "tests/support/file_fault.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;

DvGePoint3dArray Square(double from, double to) {
  return {{from, from}, {to, from}, {to, to}, {from, to}};
}

std::vector<std::string> Lines(std::wstring_view family, std::vector<DvGePoint3dArray> loops,
                               const DvDbPatternPlacement& placement = {}) {
  const DvDbPattern pattern = dvdbParsePatterns(CString(L"*P\n") + family).at(0).families;
  const auto lines = dvdbClipPattern(pattern, placement, loops).lines;
  std::vector<std::string> texts;
  for (const auto& [from, to] : lines.value()) {
    texts.push_back(ToUtf8(ListedText(from) + L" " + ListedText(to)));
  }
  return texts;
}

class Hatch : public testing::Test {
 protected:
  Hatch() {
    // The fields of a family are angle, origin x,y, offset x,y and then dashes. BAD pairs a broken
    // family with a good one, FLAT has no distance between its lines, and EMPTY has no family, as
    // has SOLID, which is accepted all the same.
    QWKHatchWriteRegistryHPFileName(
        folder.Write(L"current.pat",
                     "; comment\r\n*Rows, rows\r\n0, 0,0.5, 0,1\r\n*BAD\n0,0,0,0,x\n0,0,0,0,1\n"
                     "*SHORT\n0,0,0\n*FLAT\n0,0,0,0,0\n*EMPTY\n*SOLID\n*DUST\n0,0,0,0,1,-1e-9\n"));
    hatch->appendLoop(Square(0, 10));
  }
  ~Hatch() override { QWKHatchWriteRegistryHPFileName(L""); }

  ScratchFolder folder;
  std::unique_ptr<DvDbHatch> hatch = std::make_unique<DvDbHatch>();
};

TEST(HatchPattern, LinesAreClippedToTheBoundaryAndItsHoles) {
  EXPECT_THAT(Lines(L"0, 0,1, 0,2", {Square(0, 6), Square(2, 4)}),
              ElementsAre("0,1 6,1", "0,3 2,3", "4,3 6,3", "0,5 6,5"));
  // Rows at y -1 and 1 merely touch a tip and give no line; the row at 0 passes through two
  // corners, each of which must count once.
  const DvGePoint3dArray diamond = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  EXPECT_THAT(Lines(L"0, 0,0, 0,1", {diamond}), ElementsAre("-1,0 1,0"));
}

TEST(HatchPattern, DashesShiftFromLineToLineAndFollowScaleAndAngle) {
  // The cycle is dash 2, gap 0.5, dot, gap 0.5, which makes 3. The row at y 3 starts its cycle at
  // x 1, so the dot of the cycle before falls on 0.5.
  EXPECT_THAT(
      Lines(L"0, 0,1, 1,2, 2,-0.5,0,-0.5", {Square(0, 4)}),
      ElementsAre("0,1 2,1", "2.5,1 2.5,1", "3,1 4,1", "0.5,3 0.5,3", "1,3 3,3", "3.5,3 3.5,3"));
  // Scaled and turned, the origin 0,0.5 becomes -1,0 and the step 0,1 becomes -2,0, so rows stand
  // at x 3 and 1, each with a dash from y 0 to 2.
  EXPECT_THAT(Lines(L"0, 0,0.5, 0,1, 1,-5", {Square(0, 4)}, {.scale = 2, .angle = kPi / 2}),
              ElementsAre("3,0 3,2", "1,0 1,2"));
}

TEST(HatchPattern, EveryInstalledPatternIsSound) {
  const CString text = FromAnsi(*ReadWholeFile(FromUtf8(SOURCE_FOLDER "/host/support/drav.pat")));
  size_t headers = 0;
  // The search needs a line break before a star, so a header on the very first line would not be
  // counted.
  for (size_t at = 0; (at = text.View().find(L"\n*", at + 1)) != text.View().npos;) ++headers;
  EXPECT_EQ(dvdbParsePatterns(text).size(), headers);
}

TEST_F(Hatch, AnUnknownOrDamagedPatternIsRefusedAndChangesNothing) {
  ASSERT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, L"ROWS"), eOk);
  for (const wchar_t* name : {L"NONE", L"BAD", L"SHORT", L"FLAT", L"EMPTY", L""}) {
    EXPECT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, name), eInvalidInput) << name;
  }
  EXPECT_EQ(hatch->setPattern(DvDbHatch::PatternType{7}, L"ROWS"), eInvalidInput);
  // The lookup ignored case, and the name is kept in the file's spelling. Rows at y 0.5 to 9.5
  // give the 10 lines.
  EXPECT_EQ(hatch->patternName(), L"Rows");
  EXPECT_EQ(hatch->numHatchLines(), 10);
}

TEST_F(Hatch, TheCurrentFileListsItsSoundPatternsInOrder) {
  EXPECT_THAT(dvdbPredefinedPatternNames(), ElementsAre(L"Rows", L"SOLID", L"DUST"));
}

// The file is read in blocks, and a lookup stops at the end of its pattern. A fault in the read
// after the first block shows whether the lookup went on.
TEST_F(Hatch, ALookupReadsTheFileNoFurtherThanItsPattern) {
  constexpr int kSecondRead = 4;  // after the open, its lock and the first read
  const std::string rest = "*LAST\n" + std::string(1 << 17, ';') + "\n0,0,0,0,2\n";
  QWKHatchWriteRegistryHPFileName(folder.Write(L"large.pat", "*FIRST\n0,0,0,0,1\n" + rest));
  const std::pair<const wchar_t*, bool> cases[] = {{L"FIRST", true}, {L"LAST", false}};
  for (const auto& [name, found] : cases) {
    const FileFault fault(kSecondRead, {folder.Native()});
    EXPECT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, name) == eOk, found) << name;
    EXPECT_EQ(fault.Victim().empty(), found) << name;
  }
  // With the fault gone LAST is found, so the failure above came from the read and not from the
  // pattern.
  EXPECT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, L"LAST"), eOk);
}

TEST_F(Hatch, ACustomPatternComesFromTheFileOfItsName) {
  folder.Write(L"wide.pat", "*WIDE\n0,0,1,0,5");
  EXPECT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, L"WIDE"), eInvalidInput);
  EXPECT_EQ(hatch->setPattern(DvDbHatch::kCustomDefined, L"WIDE"), eOk);
  EXPECT_EQ(hatch->numHatchLines(), 2);
}

TEST_F(Hatch, AUserDefinedPatternFollowsSpacingAndDoubleButNotScale) {
  hatch->removeLoops();
  // Rows fall on 2, 4, 6 and 8, clear of the edges of this square. Had the scale of 100 counted,
  // no row would fall inside.
  hatch->appendLoop(Square(1, 9));
  ASSERT_EQ(hatch->setPattern(DvDbHatch::kUserDefined, L"_U"), eOk);
  hatch->setPatternScale(100);
  hatch->setPatternSpace(2);
  EXPECT_EQ(hatch->numHatchLines(), 4);
  hatch->setPatternDouble(true);
  EXPECT_EQ(hatch->numHatchLines(), 8);
}

TEST_F(Hatch, EvaluationStopsAtTheDensityLimit) {
  ASSERT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, L"ROWS"), eOk);
  // 10 / 9e-5 is about 111,000 rows and too many, while 10 / 2e-4 = 50,000 passes below. For
  // 1e-320 or 0 the quotient is infinite and for NaN no comparison holds, yet the answer must be
  // the same.
  for (const double scale : {9e-5, 1e-12, 1e-320, 0.0, std::nan("")}) {
    hatch->setPatternScale(scale);
    EXPECT_EQ(hatch->evaluateHatch(), eHatchTooDense) << scale;
  }
  hatch->setPatternScale(2e-4);
  EXPECT_EQ(hatch->numHatchLines(), 50'000);

  // Nothing but gaps: no lines to count, and endless work.
  hatch->setPatternScale(1);
  ASSERT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, L"DUST"), eOk);
  EXPECT_EQ(hatch->evaluateHatch(), eHatchTooDense);
}

TEST_F(Hatch, KeepsItsPatternThroughAFileAndACopyWithoutThePatternFile) {
  ASSERT_EQ(hatch->setPattern(DvDbHatch::kPreDefined, L"ROWS"), eOk);
  DvDbDatabase original, read, target;
  // The hatch moves into the database here; the fixture's pointer is null from now on.
  ASSERT_TRUE(AppendToModelSpace(original, std::move(hatch)));
  ASSERT_EQ(original.saveAs(folder.Path(L"a.dwg")), eOk);
  // The file goes before the drawing is read, so the pattern lines have to come from the drawing.
  DeleteFileW(folder.Path(L"current.pat"));

  ASSERT_EQ(read.readDwgFile(folder.Path(L"a.dwg")), eOk);
  const DvDbObjectId modelSpace = OpenModelSpace(target).id();
  const CopiedEntities copies =
      CopyEntities(ModelSpaceIds(read), modelSpace, DvGeMatrix3d::scaling(DvGeScale3d::uniform(3)));
  const auto copy = OpenForRead<DvDbHatch>(copies.ids.at(0));
  EXPECT_EQ(copy->numHatchLines(), 10);
  EXPECT_EQ(copy->patternScale(), 3);
  EXPECT_THAT(Outline(target), ElementsAre("hatch 0,0,30,30"));
}

TEST(HatchBoundary, IsTracedAgainFromTheEntityThatItOutlines) {
  const auto database = DrawingFrom(R"(
    <Circle anchor="rim" center="5,5" radius="2"/>
    <Hatch><Loop outlined="#rim"><Vertex value="0,0"/></Loop></Hatch>)");
  const DvDbObjectIdArray ids = ModelSpaceIds(*database);
  const auto hatch = OpenForWrite<DvDbHatch>(ids.at(1));
  ASSERT_EQ(hatch->updateHatchBoundary(hatch->traceHatchBoundary().value()), eOk);
  // 5 - 2 = 3 comes from the circle; the single vertex at 0,0 in the markup no longer counts.
  EXPECT_NEAR(hatch->getGeomExtents().minPoint().x, 3, 0.01);
  OpenForWrite<DvDbEntity>(ids[0])->erase();
  EXPECT_FALSE(hatch->traceHatchBoundary());
}

TEST(Gradient, NineShapesDifferAndTurnWithTheAngle) {
  const std::vector<DvGePoint3dArray> loops = {Square(0, 10)};
  std::set<std::pair<double, double>> samples;
  for (const wchar_t* name :
       {L"LINEAR", L"CYLINDER", L"INVCYLINDER", L"SPHERICAL", L"HEMISPHERICAL", L"CURVED",
        L"INVSPHERICAL", L"INVHEMISPHERICAL", L"INVCURVED"}) {
    const auto shade = DvDbGradientShape::find(name)->over(loops, 0, 0);
    samples.emplace(shade({2, 3}), shade({5, 9}));
  }
  // A pair of samples that two shapes had in common would leave the set smaller.
  EXPECT_EQ(samples.size(), 9);
  EXPECT_NEAR(DvDbGradientShape::find(L"linear")->over(loops, kPi / 2, 0)({1, 8}), 0.8, 1e-9);
  EXPECT_EQ(DvDbGradientShape::find(L"SPHERICAL")->over(loops, 0, 1)({2.5, 7.5}), 1);
}

}  // namespace
