/*
 * Drives the host with command scripts to check that tools on a saved palette carry the
 * definitions they depend on into drawings that lack them. The fixtures write a source drawing and
 * save p.dtc; the tests then click the tools in a new drawing and match the printed lists. Scripts
 * hand results on through files in folder_, so an edit has to be saved before a later script can
 * see it. The last fixture also rewrites numbers inside the palette, to see which clicks still
 * give a drawing that can be saved and opened.
 */
#include <regex>

#include "tests/support/drawings.h"
#include "tests/support/scenario.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class StylesScenario : public Scenario {
 protected:
  // The names depend on each other: Walls needs the linetype Dashed, and Plans needs the block
  // Tick. A test can so tell whether a definition arrived with what it refers to.
  StylesScenario() {
    folder_.Write(L"office.dwg", R"(<Drawing>
        <TextStyle name="Notes" file="hand.shx"/>
        <Linetype name="Dashed"><Dash length="1"/><Dash length="-0.5"/></Linetype>
        <Layer name="Walls" color="3" linetype="Dashed"/>
        <Layer name="Ice" frozen="true"/>
        <Block name="Tick"><Line end="1,1"/></Block>
        <DimStyle name="Plans" dimscale="50"><dimblk block="Tick"/></DimStyle>
      </Drawing>)");
    // Layer=Walls is set while office.dwg is open, because that is where the definition of Walls
    // can be captured from. Without save-palette the tests would find no Wall tool in p.dtc.
    Drav(
        "open office.dwg\npalette p.dtc\nadd command Wall\n"
        "set Wall CommandMacro=^C^C_LINE Layer=Walls\nsave-palette");
  }
};

TEST_F(StylesScenario, ToolBringsItsLayerIntoAnEmptyDrawing) {
  // The script does not open office.dwg, so color 3 and the linetype Dashed can come from p.dtc
  // alone. CLAYER = 0 at the end shows that the click put the current layer back after drawing on
  // Walls.
  EXPECT_THAT(Drav("palette p.dtc\nclick Wall 0,0 10,0\nlist\nlist layers\ngetvar CLAYER"),
              AllOf(ContainsRegex("1 line [^\n]*layer=Walls [^\n]*extents=0,0,10,0"),
                    ContainsRegex("\nWalls [^\n]*color=3 [^\n]*linetype=Dashed"),
                    EndsWith("CLAYER = 0\n")));
}

TEST_F(StylesScenario, StylesSurviveEditsAndSavesInDrawingsThatLackThem) {
  // Needs office.dwg open, since Notes and Plans are defined there and not yet in the palette.
  Drav("open office.dwg\npalette p.dtc\nset Wall TextStyle=Notes DimStyle=Plans\nsave-palette");
  const std::string saved = folder_.Read(L"p.dtc");
  // Sets the macro to the value it already has, now without office.dwg. The file must come out
  // byte for byte the same, so a definition that cannot be looked up again must not be dropped on
  // saving.
  Drav("palette p.dtc\nset Wall CommandMacro=^C^C_LINE\nsave-palette");
  EXPECT_EQ(folder_.Read(L"p.dtc"), saved);
  // Tick is named by no property of the tool and has to come along with Plans. Plans has dimscale
  // 50, so DIMSCALE = 1 shows that the click did not leave the style's values current.
  EXPECT_THAT(Drav("palette p.dtc\nclick Wall 0,0 1,0\nlist textstyles\nlist dimstyles\n"
                   "list blocks\ngetvar DIMSTYLE\ngetvar DIMSCALE"),
              AllOf(HasSubstr("\nNotes"), HasSubstr("\nPlans"), HasSubstr("\nTick"),
                    EndsWith("DIMSTYLE = Standard\nDIMSCALE = 1\n")));
}

TEST_F(StylesScenario, ToolOfAGroupGetsTheLayerFromTheOneThatCarriesIt) {
  // Here no drawing with Walls is open. Wall already holds the definition from the fixture, and
  // setting both tools together is what lets Ring get it too.
  Drav(
      "palette p.dtc\nadd command Ring\nset Ring CommandMacro=^C^C_CIRCLE\n"
      "set Ring,Wall Layer=Walls\nsave-palette");
  EXPECT_THAT(Drav("palette p.dtc\nclick Ring 0,0 1,0\nlist"), HasSubstr("layer=Walls"));
}

TEST_F(StylesScenario, FrozenLayerIsDrawnOnAndReported) {
  // The layer's state is a warning and not a refusal: the line is still made, and on Ice.
  EXPECT_THAT(Drav("open office.dwg\npalette p.dtc\nset Wall Layer=Ice\nclick Wall 0,0 1,0\nlist"),
              AllOf(HasSubstr("Layer \"Ice\" is off or frozen"), HasSubstr("layer=Ice")));
}

// Linetypes under names of their own: an unbroken one, one of dots, and one that starts with a gap.
using LinetypesScenario = Scenario;

TEST_F(LinetypesScenario, LinetypesOfOtherProgramsGoWithTheToolsOfTheirLines) {
  // In each LTYPE, group 73 is the number of dashes, 40 the pattern length and each 49 one dash,
  // negative for a gap. Gapped is a gap of 0.25 and a dash of 0.5, which add up to 0.75. The first
  // line has no group 6 and so takes Dots through its layer Rails.
  folder_.Write(L"lines.dxf", Dxf(R"(0 SECTION 2 TABLES
      0 TABLE 2 LTYPE 70 3
        0 LTYPE 2 Plain 70 0 3 Unbroken 72 65 73 0 40 0
        0 LTYPE 2 Dots 70 0 3 . 72 65 73 1 40 0 49 0 74 0
        0 LTYPE 2 Gapped 70 0 3 _ 72 65 73 2 40 0.75 49 -0.25 74 0 49 0.5 74 0
      0 ENDTAB
      0 TABLE 2 LAYER 70 1 0 LAYER 2 Rails 70 0 62 3 6 Dots 0 ENDTAB
    0 ENDSEC
    0 SECTION 2 ENTITIES
      0 LINE 8 Rails 10 0 20 0 11 10 21 0
      0 LINE 8 0 6 Plain 10 0 20 1 11 10 21 1
      0 LINE 8 0 6 Gapped 10 0 20 2 11 10 21 2
    0 ENDSEC 0 EOF)"));
  // The last matcher rejects a value of "(use current)" on the line directly above one that starts
  // with Linetype.
  EXPECT_THAT(Drav("open lines.dxf\npalette p.dtc\ndrop-entities 1 2 3\nsave-palette\n"
                   "props 1\nprops 2\nprops 3"),
              AllOf(HasSubstr("Layer = Rails"), HasSubstr("Linetype = Plain"),
                    HasSubstr("Linetype = Gapped"), Not(HasSubstr("(use current)\nLinetype"))));
  const std::string saved = folder_.Read(L"p.dtc");
  // A load and save with no drawing open must reproduce the file exactly, the gap at the start and
  // the dot of length 0 included.
  Drav("palette p.dtc\nsave-palette");
  EXPECT_EQ(folder_.Read(L"p.dtc"), saved);

  // Tool 1 draws with ByLayer, so Dots is in the new drawing just because Rails brought it.
  EXPECT_THAT(
      Drav("palette p.dtc\nclick 1 0,0 1,0\nclick 2 0,0 1,0\nclick 3 0,0 1,0\nlist\n"
           "list linetypes\nlist layers"),
      AllOf(ContainsRegex("1 line [^\n]*layer=Rails [^\n]*linetype=ByLayer"),
            ContainsRegex("2 line [^\n]*layer=0 [^\n]*linetype=Plain"),
            ContainsRegex("3 line [^\n]*layer=0 [^\n]*linetype=Gapped"),
            HasSubstr("\nPlain comments=Unbroken\n"), HasSubstr("\nDots comments=. dashes=0\n"),
            HasSubstr("\nGapped comments=_ patternLength=0.75 dashes=-0.25,0.5\n"),
            HasSubstr("\nRails color=3 linetype=Dots")));
}

}  // namespace

namespace {

// A palette of tools of every kind that carry captured definitions.
class DamagedNumbersScenario : public Scenario {
 protected:
  DamagedNumbersScenario() {
    // WriteDamagedPalette replaces only numbers with a decimal point, so the decimals given here
    // decide how much of each definition can be damaged.
    folder_.Write(L"kinds.dwg", R"(<Drawing>
        <TextStyle name="Notes" file="hand.shx" obliquing="0.25" priorSize="3" textSize="2.5"
                   xScale="0.75"/>
        <Linetype name="Gas" comments="-- GAS --" patternLength="3.5">
          <Dash length="1"/> <Dash length="-2"/>
          <Dash length="-0.5" style="Notes" text="GAS" scale="2" rotation="0.5" offset="0.1,-0.2"/>
        </Linetype>
        <Layer name="Pipes" color="3" linetype="Gas"/>
        <Block name="Tick"><Line end="1,1"/></Block>
        <DimStyle name="Plans" dimscale="50.5" dimtxsty="Notes" dimltype="Gas" dimtxt="2.5"
                  dimasz="0.18"><dimblk block="Tick"/></DimStyle>
        <DimStyle name="Plans$radius" dimtxsty="Notes" dimtxt="9.5"/>
        <Dictionary entry="TableStyles">
          <TableStyle entry="Ledger" horzCellMargin="0.25" vertCellMargin="0.125"/>
        </Dictionary>
        <Dictionary entry="MLeaderStyles">
          <MLeaderStyle entry="Keys" scale="4.5" linetype="Gas" textStyle="Notes" arrowSize="3.5"
                        landingGap="0.7" doglegLength="0.8" textHeight="0.9"/>
        </Dictionary>
        <Line end="10,0" layer="Pipes"/>
        <MText style="Notes" text="hello" position="0,5"/>
        <Table style="Ledger"><Column width="2.5"/><Column width="1.5"/><Row height="0.75"/>
        </Table>
        <MLeader style="Keys" text="note"><Vertex value="0,0"/> <Vertex value="10,15"/></MLeader>
        <Section name="A-A" start="0,-20" end="70,-20" type="2">
          <Flat><Fill hatched="true" pattern="BRICK" hatchScale="2.5"/></Flat>
        </Section>
      </Drawing>)");
    // Dims gets its styles while kinds.dwg is still the open drawing; after "open door.dwg" their
    // definitions would not be at hand.
    Drav(
        "palette p.dtc\nopen kinds.dwg\ndrop-entities 1 2 3 4 5\nadd command Dims\n"
        "set Dims CommandMacro=^C^C_DIMENSION TextStyle=Notes DimStyle=Plans Layer=Pipes\n"
        "open door.dwg\ndrop-entities 2\nset Door Width=830.5 Swing=1.25 Scale=1.5\nsave-palette");
  }

  // The palette with each number that has decimals replaced.
  void WriteDamagedPalette(const std::string& number) {
    // Matches a decimal number that fills a whole attribute or stands right after a tag, as in
    // scale="4.5". Lists such as "0.1,-0.2" stay, because a quote or "<" must follow the number,
    // and so do attributes whose names start with "version".
    static const std::regex kDecimal(R"(( (?!version)\w+="|>)-?\d+\.\d+(["<]))");
    const std::string palette = folder_.Read(L"p.dtc");
    // The two-digit "$01" matters: "$1" followed by 1e308 would read as group 11.
    const std::string damaged = std::regex_replace(palette, kDecimal, "$01" + number + "$02");
    // Fails if the pattern matched nothing, as the tests would then run on an undamaged palette.
    // ASSERT leaves this helper only, not the test that called it.
    ASSERT_NE(damaged, palette);
    folder_.Write(L"q.dtc", damaged);
  }
};

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  // The search goes on one character after each match, so overlapping matches count too.
  for (size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Before, the table style of such a palette lost its whole definition at the next save.
TEST_F(DamagedNumbersScenario, ToolsSayOnceWhatTheyCannotReadAndKeepTheirDefinitions) {
  WriteDamagedPalette("nan");
  // Table is clicked twice so that a report made per click would show up as two.
  const std::string script =
      "palette q.dtc\nnew\nclick Table 0,0\nclick Table 0,5\nsave-palette\n"
      "list tablestyles\nlist linetypes";
  const std::string first = Drav(script);
  // Ledger falls back to a margin of 0.06 in place of the 0.25 that was captured.
  EXPECT_THAT(first, AllOf(HasSubstr("Tool \"Table\" holds values that cannot be read "
                                     "(HorzCellMargin, VertCellMargin,"),
                           HasSubstr("Tool \"Line\" holds values that cannot be read"),
                           HasSubstr("\nLedger flowDirection=0 horzCellMargin=0.06 ")));
  EXPECT_EQ(Occurrences(first, "Tool \"Table\""), 1) << first;

  const std::string kept = folder_.Read(L"q.dtc");
  // p.dtc was never damaged, so its counts tell how many definitions q.dtc must still have after
  // the save.
  for (const std::string element :
       {"<TablestyleInfo", "<CellStyle ", "<LinetypeTableRecord", "<Dimstyle"}) {
    EXPECT_EQ(Occurrences(kept, element), Occurrences(folder_.Read(L"p.dtc"), element)) << element;
  }
  // What is saved holds the defaults, and so reads without a word.
  EXPECT_THAT(Drav(script), AllOf(Not(HasSubstr("cannot be read")), HasSubstr("Ledger ")));
}

TEST_F(DamagedNumbersScenario, ClicksLeaveADrawingThatSavesOpensAndListsNumbers) {
  // Each entry starts with the tool's name, which the prefix checks below rely on.
  const std::string clicks[] = {
      "Line 0,0 10,0", "Paragraph 0,0 10,10", "Table 0,0", "Multileader 0,0 10,10",
      "A-A 0,0 10,0",  "Dims 0,0 1,0",        "Door 5,5"};
  // 1e308 is finite but close to the largest double, about 1.8e308, so doubling it overflows.
  // 1e-320 is above zero but below the normal range.
  for (const std::string number : {"nan", "inf", "-inf", "1e308", "1e-320"}) {
    WriteDamagedPalette(number);
    for (const std::string& click : clicks) {
      // TryDrav is used because some of these scripts are expected to fail. Saving and opening
      // again shows that the drawing can be read back, not just that the click went through.
      const ProcessResult run = TryDrav(
          "palette q.dtc\nnew\nclick " + click +
          "\nsave out.dwg\nopen out.dwg\nlist\nlist layers\nlist linetypes\nlist textstyles\n"
          "list dimstyles\nlist tablestyles\nlist mleaderstyles");
      // The largest sizes times a scale, two of the widest columns and the largest scale times a
      // door leave the finite numbers; every other value passes, or takes its default.
      const bool tooLarge = number == "1e308" && !click.starts_with("Line") &&
                            !click.starts_with("Paragraph") && !click.starts_with("A-A");
      // Example: both columns of the table become 1e308 wide, and their sum of 2e308 is no longer
      // finite.
      if (tooLarge) {
        EXPECT_THAT(run.errors, HasSubstr("could not be run")) << click;
        EXPECT_THAT(run.out, ContainsRegex("too large to draw|scale is out of range|"
                                           "table could not be made"))
            << click;
      } else {
        EXPECT_EQ(run.status, 0) << number << " " << click << ": " << run.errors;
        // Looks for the bare letters, so "-inf" is caught as well.
        EXPECT_THAT(run.out, AllOf(Not(HasSubstr("nan")), Not(HasSubstr("inf"))))
            << number << " " << click;
      }
    }
  }
}

}  // namespace
