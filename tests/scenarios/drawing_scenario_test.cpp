/*
 * Runs short scripts on small drawings and compares the printed lists, plots and complaints with
 * what is expected. Drawings are written as XML under the name .dwg, or as .dxf, which can be
 * opened but not saved. To check saving, a test opens the saved file in a new run and lists it, so
 * nothing is judged by what was still in memory.
 */
#include "tests/support/pictures.h"
#include "tests/support/scenario.h"

namespace {

using testing::HasSubstr;

// The line takes its colour from its layer, while the reference has its own colour and a scale.
// Together they show both ways in which a property is found.
constexpr std::string_view kPlan = R"(<Drawing>
  <Linetype name="Dashed"><Dash length="2"/><Dash length="-1"/></Linetype>
  <Layer name="Outer Walls" color="red" linetype="Dashed"/> <Layer name="Plain" frozen="true"/>
  <TextStyle name="Notes"><Font typeface="Sans"/></TextStyle>
  <Dictionary entry="TableStyles"><TableStyle entry="Parts"/></Dictionary>
  <Block name="Post" units="4"><Circle/></Block>
  <Line end="10,0" layer="Outer Walls" lineweight="50"/>
  <BlockReference block="Post" position="5,5" scale="2" color="3"/>
</Drawing>)";

TEST_F(Scenario, SavedDrawingListsAsItWasOpened) {
  folder_.Write(L"plan.dwg", kPlan);
  Drav("open plan.dwg\nsave copy.dwg");
  // The circle of Post has a radius of 1, so at scale 2 around 5,5 it reaches from 3 to 7. Layer 0
  // is listed although the plan does not define it.
  EXPECT_EQ(Drav("open copy.dwg\nlist\nlist layers\nlist blocks"),
            "1 line from=0,0 to=10,0 layer=\"Outer Walls\" color=ByLayer linetype=ByLayer "
            "lineweight=50 extents=0,0,10,0\n"
            "2 insert block=Post at=5,5 scale=2 rotation=0 layer=0 color=3 linetype=ByLayer "
            "extents=3,3,7,7\n"
            "0 color=7 linetype=Continuous\n"
            "\"Outer Walls\" color=1 linetype=Dashed\n"
            "Plain color=7 linetype=Continuous frozen=true\n"
            "Post units=4 entities=1\n");
  // The plan has no dimension or leader styles of its own. Standard has to be there even so.
  const std::pair<std::string, std::string> listings[] = {
      {"linetypes", "Dashed dashes=2,-1\n"},
      {"textstyles", "Notes Font.typeface=Sans\n"},
      {"dimstyles", "Standard"},
      {"tablestyles", "Parts"},
      {"mleaderstyles", "Standard"}};
  for (const auto& [what, line] : listings) {
    EXPECT_THAT(Drav("open copy.dwg\nlist " + what), HasSubstr(line));
  }
  EXPECT_TRUE(dvdbGetPreviewBitmapFromDwg(L"copy.dwg"));
}

// Its name is 250 bytes long, so a draft of it cannot be named by adding to it.
TEST_F(Scenario, DrawingWithANameNearTheLongestIsSavedAgain) {
  // 246 letters and ".dwg" make 250 bytes, and common file systems allow 255 in a name. The second
  // save replaces an existing file, which is where a draft is needed.
  const std::string name = std::string(246, 'p') + ".dwg";
  folder_.Write(L"plan.dwg", kPlan);
  Drav("open plan.dwg\nsave " + name + "\nopen " + name + "\nsave " + name);
  EXPECT_EQ(Drav("open " + name + "\nlist"), Drav("open plan.dwg\nlist"));
}

TEST_F(Scenario, PlotShowsModelSpaceOnWhite) {
  folder_.Write(L"plan.dwg", kPlan);
  Drav("open plan.dwg\nplot plan.png");
  const HvImage plot = HvLoadImage(L"plan.png").value();
  EXPECT_EQ(plot.at(0, 0).rgb, kRgbWhite);
  // The line has no colour of its own, so red pixels show that the plot looked it up in the layer.
  EXPECT_THAT(plot.pixels(), testing::Contains(HvPixel{kRed, HvPixel::kOpaque}));
}

TEST_F(Scenario, OpeningSaysWhatIsMissingFromADrawing) {
  folder_.Write(L"a.dxf", "0\nSECTION\n2\nENTITIES\n0\nSPLINE\n0\nENDSEC\n0\nEOF\n");
  folder_.Write(L"b.dwg", "<Drawing><Block name='Site' path='site.dwg'/></Drawing>");
  // Neither gap stops the drawing from opening. The exact comparison also makes sure that nothing
  // else is printed.
  EXPECT_EQ(Drav("open a.dxf\nopen b.dwg"),
            "a.dxf: left out 1 SPLINE\n"
            "b.dwg: the external reference site.dwg cannot be read: The file does not exist\n");
}

// The header of a .dxf of that version and code page, and the section of its entities.
std::string DxfStart(const std::string& version, const std::string& codePage) {
  return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n" + version + "\n9\n$DWGCODEPAGE\n3\n" + codePage +
         "\n0\nENDSEC\n";
}

TEST_F(Scenario, OlderDxfIsReadInTheCodePageThatItNames) {
  // In code page 1252 the byte FC is ü. By itself it is not valid UTF-8.
  const std::string layer = "0\nSECTION\n2\nTABLES\n0\nLAYER\n2\nB\xFCro\n0\nENDSEC\n";
  const auto text = [](const std::string& spelling) {
    return "0\nSECTION\n2\nENTITIES\n0\nTEXT\n8\nB\xFCro\n1\n" + spelling + "\n0\nENDSEC\n0\nEOF\n";
  };
  // The literal is split after FC because the "d" that follows is a hex digit and would be read as
  // part of the escape. The bytes 96 and 80 are the dash and the euro sign of 1252.
  folder_.Write(L"old.dxf", DxfStart("AC1018", "ANSI_1252") + layer +
                                text("B\xFCro\x96S\xFC"
                                     "d \x80"));
  // From AC1021 on, .dxf text is UTF-8, whatever code page the header names. The text here is
  // UTF-8, but the layer name still has the single byte FC from the helper above. Both must be
  // listed correctly, so decoding cannot be settled once for the whole file.
  folder_.Write(L"new.dxf", DxfStart("AC1024", "ANSI_1252") + text("Büro–Süd €"));
  const std::string listed =
      "1 text text=\"Büro–Süd €\" at=0,0 height=0.2 style=Standard layer=Büro color=ByLayer "
      "linetype=ByLayer extents=0,0,1.4,0.2\n";
  EXPECT_EQ(Drav("open old.dxf\nlist\nsave old.dwg"), listed);
  // The saved drawing must not depend on the code page of the .dxf it came from.
  EXPECT_EQ(Drav("open old.dwg\nlist"), listed);
  EXPECT_EQ(Drav("open new.dxf\nlist"), listed);
}

TEST_F(Scenario, DxfBlockWhoseNameBeginsAsModelSpaceIsABlockOfItsOwn) {
  // $Model_Space is what old .dxf files call the model space block. Only the whole name may count:
  // by its beginning alone, the line of this block would land in model space. Its end at 5, moved
  // by 10, gives the extents from 10 to 15.
  folder_.Write(L"a.dxf",
                "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\n$Model_Space copy\n0\nLINE\n11\n5\n0\nENDBLK\n"
                "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\n$Model_Space copy\n10\n10\n"
                "0\nCIRCLE\n40\n1\n0\nENDSEC\n0\nEOF\n");
  EXPECT_EQ(Drav("open a.dxf\nlist\nlist blocks"),
            "1 insert block=\"$Model_Space copy\" at=10,0 scale=1 rotation=0 layer=0 color=ByLayer "
            "linetype=ByLayer extents=10,0,15,0\n"
            "2 circle center=0,0 radius=1 layer=0 color=ByLayer linetype=ByLayer "
            "extents=-1,-1,1,1\n"
            "\"$Model_Space copy\" entities=1\n");
}

TEST_F(Scenario, DrawingCommandsSayWhichFileFailedAndWhy) {
  // The entity stands on the second line so that the line number in the message can be checked.
  folder_.Write(L"bad.dwg", "<Drawing>\n<Line layer='X'/></Drawing>");
  const std::pair<std::string, std::string> cases[] = {
      {"open bad.dwg", "bad.dwg: line 2: the layer \"X\" is not defined"},
      {"open absent.dwg", "absent.dwg: "},
      {"save no/folder.dwg", "no/folder.dwg: "},
      {"save a.dxf", "only read"},
      {"plot no/folder.png", "no/folder.png: "},
      {"list things", "none of layers, "}};
  for (const auto& [script, complaint] : cases) {
    // Each script has its own run and is expected to fail, which is why TryDrav is used to get at
    // the errors.
    EXPECT_THAT(TryDrav(script).errors, HasSubstr(complaint));
  }
}

}  // namespace
