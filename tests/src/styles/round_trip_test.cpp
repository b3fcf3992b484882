// Every kind of style, with no field at its default, goes from one drawing to another.
#include <functional>
#include <map>
#include <regex>

#include "host/db/entity.h"
#include "platform/text/format.h"
#include "src/styles/prop_color.h"
#include "src/styles/prop_dim_style.h"
#include "src/styles/prop_layer.h"
#include "src/styles/prop_line_weight.h"
#include "src/styles/prop_linetype_scale.h"
#include "src/styles/prop_mleader_style.h"
#include "src/styles/prop_plot_style.h"
#include "src/styles/prop_table_style.h"
#include "tests/src/styles/style_fixture.h"

namespace {

using testing::HasSubstr;

// Font files, a typeface and every other setting are given together, so that a setting lost on the
// way shows in the drawing text. Other definitions below are built from this string.
const std::string kTextStyle = R"(
  <TextStyle name="Notes" file="hand.shx" bigFontFile="big.shx" flags="6" vertical="true"
             obliquing="0.25" priorSize="3" textSize="2.5" xScale="0.75">
    <Font typeface="Quill" bold="true" italic="true" charSet="2" pitchAndFamily="34"/>
  </TextStyle>)";

// Begins with the text style Notes because two dashes write with it, while the shape comes from a
// style that has no name and is found by its anchor. The pattern length is the sum of the lengths
// without sign: 1 + 0.5 + 0 + 0.25 + 0.25 = 2. The spaces around GAS must survive too. Strings at
// this level are initialized from top to bottom, so this one has to stay below kTextStyle and
// above the cases.
const std::string kLinetype = kTextStyle + R"(
  <TextStyle file="posts.shx" shapeFile="true" anchor="posts"/>
  <Linetype name="Fence" comments="--o-- GAS" patternLength="2">
    <Dash length="1"/>
    <Dash length="-0.5" style="#posts" shape="130" ucsOriented="true" offset="0.1,-0.2"
          rotation="0.5" scale="2"/>
    <Dash/>
    <Dash length="-0.25" style="Notes" text=" GAS &amp; "/>
    <Dash length="0.25" style="Notes" text="x"/>
  </Linetype>)";

const std::string kPlotStyle =
    R"(<Dictionary entry="PlotStyleNames"><PlaceHolder entry="Faint"/></Dictionary>)";

// Attributes that give each plain dimension variable a value of its own.
std::string UnusualDimVariables() {
  const DvDbDimVariables defaults;
  CString attributes;
  // Raised before each use, so the first number given is 51, the next 52 and so on. As no two are
  // alike, two variables swapped by mistake show up.
  int number = 50;
  for (const DvDbDimVariable& variable : dvdbDimVariables()) {
    // Arrows name blocks and not plain values. The dimension style case gives them as child
    // elements.
    if (std::holds_alternative<DvDbArrow DvDbDimVariables::*>(variable.member)) continue;
    // The variant holds a pointer to a member, so flag points to such a pointer. It is followed
    // once to get the member and then applied to the defaults.
    const auto* flag = std::get_if<bool DvDbDimVariables::*>(&variable.member);
    // A flag has only two values, so it takes the opposite of its default to be sure to differ.
    // dimfixedext takes 1 and does not use up a number.
    const CString value = flag ? ToFieldText(!(defaults.**flag))
                               : ToFieldText(variable.name == L"dimfixedext" ? 1 : ++number);
    attributes += Format(L" %s=\"%s\"", variable.name, value);
  }
  return ToUtf8(attributes);
}

// A table style's cell style as the host writes one that has every setting, with each grid line
// plain unless it is given.
std::string CellStyle(const std::string& name, const std::string& settings,
                      const std::map<std::string, std::string>& lines = {}) {
  std::string text = "<CellStyle name=\"" + name + "\" " + settings + ">";
  // Each literal is turned into a string, so that the additions below join text and do not add
  // pointers.
  for (const std::string line : {"Top", "HorzInside", "Bottom", "Left", "VertInside", "Right"}) {
    // A line that is given replaces the plain attributes as a whole and is not merged with them. A
    // Top given as invisible="1" is written with that attribute alone.
    const auto given = lines.find(line);
    text += "<" + line + " " +
            (given == lines.end()
                 ? R"(lineStyle="1" lineweight="-2" color="ByBlock" invisible="0" spacing="0.045")"
                 : given->second) +
            "/>";
  }
  return text + "</CellStyle>";
}

// What the three cell styles of every table style begin with.
const std::string kStandardCell =
    R"(background="None" dataType="512" unitType="0" format="" color="ByBlock" )"
    R"(textStyle="Standard" )";

// Gives every property class a factory of the same signature, so that a table of cases can hold
// the class as a plain function pointer. Each call makes a new property with nothing captured.
template <class Property>
std::unique_ptr<CProp> Make() {
  return std::make_unique<Property>();
}

// One row of the table that drives all the tests below. Members left out at the end of a row are
// empty strings.
struct Case {
  // Becomes part of the test's name, so it has to be unique and made of letters, digits and
  // underscores only.
  std::string name;
  std::unique_ptr<CProp> (*make)();
  // May hold nothing that the style does not need. An empty drawing must end up with the same text
  // as one opened from these definitions, so an unused linetype here would make the comparison
  // fail.
  std::string definitions;  // the style and all that it depends on
  std::string entity;       // is drawn in it
  // Looked for as a piece of the drawing's text, so it must be spelled the way the host writes it.
  std::string current;      // the setting of a drawing that has it current
  // Differs from the style only in the case of its name and in its content. Where it is empty, the
  // two tests that need it return at once.
  std::string namesake;     // another style of the same name
};

// Styles that refer to others include the shared strings for them, such as kLinetype for the layer
// that is drawn in Fence. The dimension is drawn in the child style Plans$radius, yet Plans is
// expected to become current, so the capture has to go from the child to its parent and bring the
// other children along.
const Case kCases[] = {
    {"Color", Make<CPropColor>, "", R"(<Line color="RGB:1,2,3|Slate|Stones"/>)",
     R"(cecolor="RGB:1,2,3|Slate|Stones")"},
    {"LinetypeScale", Make<CPropLinetypeScale>, "", R"(<Line linetypeScale="0.1"/>)",
     R"(celtscale="0.1")"},
    {"LineWeight", Make<CPropLineWeight>, "", R"(<Line lineweight="35"/>)", R"(celweight="35")"},
    {"PlotStyle", Make<CPropPlotStyle>, kPlotStyle, R"(<Line plotStyle="Faint"/>)",
     R"(cplotstyle="Faint")"},
    {"TextStyle", Make<CPropTextStyle>, kTextStyle, R"(<MText style="Notes"/>)",
     R"(textstyle="Notes")", R"(<TextStyle name="NOTES"/>)"},
    {"TextStyleOfATypefaceAlone", Make<CPropTextStyle>,
     R"(<TextStyle name="Plain"><Font typeface="Quill"/></TextStyle>)", R"(<Text style="Plain"/>)",
     R"(textstyle="Plain")"},
    {"Linetype", Make<CPropLinetype>, kLinetype, R"(<Line linetype="Fence"/>)",
     R"(celtype="Fence")", R"(<Linetype name="FENCE"/>)"},
    {"LinetypeOfNoDash", Make<CPropLinetype>, R"(<Linetype name="Plain" comments="Unbroken"/>)",
     R"(<Line linetype="Plain"/>)", R"(celtype="Plain")"},
    {"LinetypeOfOneDot", Make<CPropLinetype>, R"(<Linetype name="Dots"><Dash/></Linetype>)",
     R"(<Line linetype="Dots"/>)", R"(celtype="Dots")"},
    {"LinetypeThatStartsWithAGap", Make<CPropLinetype>,
     R"(<Linetype name="Gapped" patternLength="0.75"><Dash length="-0.25"/><Dash length="0.5"/>
       </Linetype>)",
     R"(<Line linetype="Gapped"/>)", R"(celtype="Gapped")"},
    {"LinetypeOfAnEmptyText", Make<CPropLinetype>,
     kTextStyle + R"(<Linetype name="Marks"><Dash length="1"/><Dash length="-2" style="Notes"/>
       </Linetype>)",
     R"(<Line linetype="Marks"/>)", R"(celtype="Marks")"},
    {"LayerOfALinetypeOfOneDash", Make<CPropLayer>,
     R"(<Linetype name="Long"><Dash length="2"/></Linetype> <Layer name="Rails" linetype="Long"/>)",
     R"(<Line layer="Rails"/>)", R"(clayer="Rails")"},
    {"Layer", Make<CPropLayer>, kLinetype + kPlotStyle + R"(
       <Layer name="Site" color="RGB:9,8,7|Moss|Plants" linetype="Fence" lineweight="50"
              plotStyle="Faint" plottable="false"/>)",
     R"(<Line layer="Site"/>)", R"(clayer="Site")", R"(<Layer name="SITE"/>)"},
    {"DimStyle", Make<CPropDimStyle>,
     kLinetype + R"(
       <Block name="A"><Circle radius="1"/></Block> <Block name="B"><Circle radius="2"/></Block>
       <Block name="C"><Circle radius="3"/></Block> <Block name="D"><Circle radius="4"/></Block>
       <Block name="E"><Circle radius="5"/></Block>
       <DimStyle name="Plans" dimclrd="1" dimclre="2" dimclrt="3" dimtfillclr="4" dimtxsty="Notes"
                 dimltype="Fence" dimltex1="Continuous" dimltex2="ByLayer")" +
         UnusualDimVariables() + R"(>
         <dimblk block="A"/> <dimblk1 block="B"/> <dimblk2 block="C"/> <dimldrblk block="D"/>
       </DimStyle>
       <DimStyle name="Plans$radius" dimtxsty="Standard" dimtxt="9"><dimblk block="E"/></DimStyle>
       <DimStyle name="Plans$leader" dimtxsty="Notes"/>)",
     R"(<RadialDimension style="Plans$radius"/>)", R"(dimstyle="Plans")",
     R"(<DimStyle name="PLANS"/>)"},
    {"MLeaderStyle", Make<CPropMLeaderStyle>, kLinetype + R"(
       <Block name="Barb"><Circle radius="1"/></Block> <Block name="Flag"><Circle radius="2"/></Block>
       <Dictionary entry="MLeaderStyles">
         <MLeaderStyle entry="Keys" contentType="1" drawMLeaderOrderType="1" drawLeaderOrderType="1"
             scale="4" annotative="true" leaderLineType="2" leaderLineColor="1" linetype="Fence"
             leaderLineWeight="30" maxLeaderSegmentsPoints="5" firstSegmentAngleConstraint="2"
             secondSegmentAngleConstraint="7" arrowSize="3" breakSize="6" enableLanding="false"
             landingGap="7" enableDogleg="false" doglegLength="8" defaultText="See note"
             textStyle="Notes" textColor="2" textHeight="9" textLeftAttachment="3"
             textRightAttachment="4" textAngleType="1" textAlignmentType="2"
             textAlignAlwaysLeft="true" enableFrameText="true" alignSpace="10" block="Flag"
             blockColor="3" blockConnectionType="1" enableBlockScale="false"
             enableBlockRotation="false" blockRotation="0.5"><Arrow block="Barb"/></MLeaderStyle>
       </Dictionary>)",
     R"(<MLeader style="Keys"/>)", R"(mleaderstyle="Keys")",
     R"(<Dictionary entry="MLeaderStyles"><MLeaderStyle entry="KEYS"/></Dictionary>)"},
    {"TableStyle", Make<CPropTableStyle>,
     R"(
       <Linetype name="Dashed" patternLength="0.75"><Dash length="0.5"/><Dash length="-0.25"/>
       </Linetype>)" +
         kLinetype + R"(
       <Dictionary entry="TableStyles">
         <TableStyle entry="Ledger" description="For sums" flowDirection="1"
                     horzCellMargin="0.25" vertCellMargin="0.125" titleSuppressed="true"
                     headerSuppressed="true">)" +
         CellStyle("Sum",
                   R"(background="RGB:1,2,3" dataType="2" unitType="1" format="%.2f" alignment="9")"
                   R"( color="RGB:4,5,6|Ink|Pens" textStyle="Notes" textHeight="0.3")",
                   {{"VertInside", R"(lineStyle="2" lineweight="50" linetype="Fence" color="5")"
                                   R"( invisible="0" spacing="0.5")"}}) +
         CellStyle("_DATA", kStandardCell + R"(alignment="4" textHeight="0.18")") +
         CellStyle("_HEADER", kStandardCell + R"(alignment="4" textHeight="0.18")",
                   {{"Top", R"(invisible="1")"},
                    {"Bottom", R"(lineStyle="1" lineweight="-2" linetype="Dashed" color="ByBlock")"
                               R"( invisible="0" spacing="0.045")"}}) +
         CellStyle("_TITLE", kStandardCell + R"(alignment="5" textHeight="0.25")") + R"(
         </TableStyle>
       </Dictionary>)",
     R"(<Table style="Ledger"><Column/><Row/></Table>)", R"(tablestyle="Ledger")",
     R"(<Dictionary entry="TableStyles"><TableStyle entry="LEDGER"/></Dictionary>)"},
};

class StyleRoundTrip : public StyleTest, public testing::WithParamInterface<Case> {
 protected:
  // The property as a later session has it, when the drawing that it came from is long closed.
  std::unique_ptr<CProp> CaptureAndReload() {
    // The definitions hold no drawn objects, so the entity added here is the first one in model
    // space, and that is the one captured below.
    DvDbDatabase* source = Open(GetParam().definitions + GetParam().entity);
    EXPECT_EQ(source->saveAs(folder_.Path(L"source.dwg"), Durability::kTemporary), eOk);
    const auto captured = GetParam().make();
    EXPECT_TRUE(
        captured->CaptureFromEntity(Peek<DvDbEntity>(ModelSpaceIds(*source).front()), *source));
    EXPECT_TRUE(captured->RefreshFromDatabase(source));
    // Closing comes before the first save, so everything saved has to be held by the property
    // itself. The source pointer must not be used from here on.
    dvDocManagerPtr()->closeAll();

    const std::string firstSave = Save(*captured);
    auto loaded = GetParam().make(), loadedAgain = GetParam().make();
    EXPECT_TRUE(Load(*loaded, firstSave));
    // Saving what was loaded must give the same text, or a palette would change a little each time
    // it is saved.
    EXPECT_EQ(Save(*loaded), firstSave);
    // Loads from the second save and returns that property, so that the tests work with one that
    // has been through the text twice.
    EXPECT_TRUE(Load(*loadedAgain, Save(*loaded)));
    return loadedAgain;
  }
};

TEST_P(StyleRoundTrip, ArrivesWholeAndLeavesTheSettingsAsTheyWere) {
  const auto property = CaptureAndReload();
  // What the target should look like at the end: the definitions have arrived, and the settings
  // are those it began with. Both drawings set dimscale to 3, so a dimension setting that an apply
  // changes and a restore forgets shows as a difference.
  const std::string expected = DrawingText(*Open(GetParam().definitions, R"(dimscale="3")"));

  DvDbDatabase* target = Open("", R"(dimscale="3")");
  ASSERT_TRUE(property->ApplyToDatabase(target, kAsATool));
  // Checked before the restore, which takes the style out of the current setting again.
  EXPECT_THAT(DrawingText(*target), HasSubstr(GetParam().current));
  EXPECT_TRUE(property->RestoreDatabase(target));
  // The restore gives back the settings only. The style and what it depends on stay in the
  // drawing.
  EXPECT_EQ(DrawingText(*target), expected);
  // The user is told nothing when a style arrives without trouble.
  EXPECT_EQ(Told(), "");
}

TEST_P(StyleRoundTrip, LeavesANamesakeUntouched) {
  if (GetParam().namesake.empty()) return;
  const auto property = CaptureAndReload();
  DvDbDatabase* target = Open(GetParam().namesake);
  const std::string before = DrawingText(*target);
  ASSERT_TRUE(property->ApplyToDatabase(target, kAsATool));
  // Without this check the test would also pass if the apply did nothing. The current setting is
  // the only thing that may change, so the restore below must bring back the exact text.
  EXPECT_NE(DrawingText(*target), before) << "it was not made current";
  property->RestoreDatabase(target);
  EXPECT_EQ(DrawingText(*target), before);
}

TEST_P(StyleRoundTrip, CopyIsNotCreatedUnderAnotherName) {
  if (GetParam().namesake.empty()) return;
  const auto property = CaptureAndReload();
  // The copy was made of the style under its old name, so the new name has no definition. Creating
  // it from the copy would give the user a style that no drawing ever had.
  property->SetValueText(L"Renamed");
  const auto reloaded = GetParam().make();
  Load(*reloaded, Save(*property));

  DvDbDatabase* target = Open("");
  const std::string before = DrawingText(*target);
  EXPECT_FALSE(property->ApplyToDatabase(target, kAsATool));
  // Only the null id is asked for here and not a failed result, because the renamed property may
  // reload as unspecified. What counts is that nothing was found or created.
  EXPECT_TRUE(reloaded->ApplyToDatabase(target, kAsATool).id.isNull());
  EXPECT_EQ(DrawingText(*target), before);
}

// Every number of the definition but those that pair its parts, count them or give value types.
std::string WithEveryNumberAs(const std::string& xml, const std::string& number) {
  // The first half matches an attribute such as alignment="9", the second an element's text such
  // as >0.25<. Groups 1 and 3 or 4 and 6 keep what surrounds the number, and groups 2 and 5 are
  // only its fraction. The names listed are skipped by how they begin, because changing a handle
  // would break the link between parts and not test a number.
  static const std::regex kNumber(
      R"~(( (?!handle|valueType|numberOfPatternElements|version)\w+=")-?\d+(\.\d+)?(")|(>)-?\d+(\.\d+)?(<))~");
  // Only one half matches at a time, and the groups of the other give empty text. The group
  // numbers need two digits because a number follows them: $4 before 1e308 would be read as group
  // 41.
  return std::regex_replace(xml, kNumber, "$01$04" + number + "$03$06");
}

TEST_P(StyleRoundTrip, NumbersThatNoDrawingCanHoldLeaveADrawingThatSavesAndOpens) {
  const std::string xml = Save(*CaptureAndReload());
  // 1e308 is close to the largest double and 1e-320 is below the normal range, but both are
  // finite, so they must load and apply. The first three may be refused, as long as the drawing
  // stays usable.
  const std::pair<std::string, bool> numbers[] = {
      {"nan", false}, {"inf", false}, {"-inf", false}, {"1e308", true}, {"1e-320", true}};
  for (const auto& [number, finite] : numbers) {
    const std::string damaged = WithEveryNumberAs(xml, number);
    // Skipping ends the whole test and not just this pass, which loses nothing, because the text
    // is the same for each number.
    if (damaged == xml) GTEST_SKIP() << "it holds no numbers";
    const auto property = GetParam().make();
    // The load stands first in the condition so that it also runs for numbers that are not finite.
    // With the operands swapped it would be skipped for them, and the steps below would test an
    // empty property.
    EXPECT_TRUE(Load(*property, damaged) || !finite) << damaged;

    DvDbDatabase* target = Open("");
    EXPECT_TRUE(property->ApplyToDatabase(target, kAsATool) || !finite) << number;
    const auto path = folder_.Path(L"damaged.dwg");
    // Reading back makes sense only if the file was written, so a failure here ends the test. Each
    // pass writes to the same path.
    ASSERT_EQ(target->saveAs(path, Durability::kTemporary), eOk) << number << " in " << damaged;
    // A new database for each pass, so that what is read comes from the file alone. It is gone
    // before the next pass writes that file again.
    DvDbDatabase reopened;
    EXPECT_EQ(reopened.readDwgFile(path), eOk) << number << ": " << ToUtf8(reopened.readReport());
    property->RestoreDatabase(target);
  }
}

// Runs each test once for every case and names it after the case, so that a failure shows the kind
// of style and not an index.
INSTANTIATE_TEST_SUITE_P(, StyleRoundTrip, testing::ValuesIn(kCases),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
