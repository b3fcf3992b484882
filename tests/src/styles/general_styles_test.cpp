/*
 * Checks single style properties from end to end: their values are set, captured from a drawing or
 * loaded from saved text, then applied to a drawing, refreshed or listed as choices. The suites
 * are aliases of one fixture, whose helpers open drawings, save and load properties and collect
 * what the user was told. Most tests compare a drawing's settings or its whole text before and
 * after an apply. Where a restore is tested, it comes last, because it undoes the apply before it.
 */
#include "host/db/entity.h"
#include "host/editor/system_variables.h"
#include "src/styles/prop_color.h"
#include "src/styles/prop_layer.h"
#include "src/styles/prop_line_weight.h"
#include "src/styles/prop_linetype_scale.h"
#include "src/styles/prop_plot_style.h"
#include "tests/src/styles/style_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using ColorProperty = StyleTest;
using CurrentValue = StyleTest;
using LayerProperty = StyleTest;
using LinetypeProperty = StyleTest;
using PlotStyleProperty = StyleTest;
using TextStyleProperty = StyleTest;

// Fills the list from the drawing before reading it, since the strings returned are the ones that
// this fill gathered. The cookies are needed only for the call and are dropped.
CStringArray Choices(CProp& property, DvDbDatabase* drawing) {
  CALPOLESTR names;
  CADWORD cookies;
  property.FillPredefinedFromDatabase(drawing);
  property.GetPredefinedStrings(names, cookies);
  return names;
}

TEST_F(ColorProperty, PackedValueIsTakenOnlyFromANumberThatAnIntegerHolds) {
  // Color index 1 is saved as the packed number 3271557121, which is 0xC3000001. Each case below
  // swaps that number for another text.
  const std::string saved = Save(CPropColor(DvCmColor::fromIndex(1)));
  // 4294967295 is the largest 32-bit value. -1.9 is cut to -1, which wraps to the same bits.
  // 4294967298 is 2^32 + 2, so its low 32 bits give 2. 1e300 fits no integer, so the color keeps
  // its default.
  const std::pair<std::string, uint32_t> cases[] = {{"4294967295", 0xFFFFFFFF},
                                                    {"-1.9", 0xFFFFFFFF},
                                                    {"4294967298", 2},
                                                    {"1e300", DvCmColor().color()}};
  for (const auto& [text, packed] : cases) {
    // A new property for each case, so that the default expected for 1e300 cannot be a value left
    // by the case before.
    CPropColor color;
    EXPECT_TRUE(Load(color, Replaced(saved, "3271557121", text)));
    EXPECT_EQ(color.GetColor().color(), packed) << text;
  }
  // With another type name the load is refused, where a bad number was not, and the property stays
  // unspecified.
  CPropColor color;
  EXPECT_FALSE(Load(color, Replaced(saved, "DvCmColor", "Other")));
  EXPECT_TRUE(color.IsUnspecified());
}

TEST_F(ColorProperty, PassesThroughTheHostsColorObjectWithItsNames) {
  const DvCmColor slate = *DvCmColor::parse(L"RGB:1,2,3|Slate|Stones");
  CPropColor color;
  EXPECT_TRUE(color.SetFromVariant(CPropColor(slate).GetColorVariant()));
  // Both sets that follow are refused, so the last check also shows that a refusal leaves the
  // earlier color in place.
  EXPECT_FALSE(color.SetFromVariant(CComVariant(L"red")));
  EXPECT_FALSE(color.SetFromComColor(nullptr));
  EXPECT_EQ(color.GetColor(), slate);
}

TEST_F(CurrentValue, OnlyTheLastApplyIsRemembered) {
  DvDbDatabase* drawing = Open("");
  CPropLineWeight weight;
  weight.SetLong(50);
  // This apply succeeds without making 50 current: the drawing still has ByLayer.
  ASSERT_TRUE(weight.ApplyToDatabase(drawing, APPLY_SAVE_CURRENT));
  EXPECT_EQ(drawing->celweight(), kLnWtByLayer);
  ASSERT_TRUE(weight.ApplyToDatabase(drawing, kAsATool));
  // The first tool apply remembers ByLayer and sets 50. The second finds 50 current and remembers
  // that instead, so the restore ends at 50 and not at ByLayer.
  ASSERT_TRUE(weight.ApplyToDatabase(drawing, kAsATool));
  weight.RestoreDatabase(drawing);
  EXPECT_EQ(drawing->celweight(), 50);
}

TEST_F(CurrentValue, LinetypeScaleSetAsAnIntegerAppliesAsThatNumber) {
  DvDbDatabase* drawing = Open("");
  CPropLinetypeScale scale;
  // The variant holds an integer while the setting is a real number, so the value has to be
  // converted and not ignored.
  scale.SetVariant(CComVariant(3));
  ASSERT_TRUE(scale.ApplyToDatabase(drawing, kAsATool));
  EXPECT_EQ(drawing->celtscale(), 3);
}

TEST_F(LayerProperty, FrozenLayerIsThawedThenFrozenAgain) {
  DvDbDatabase* drawing = Open(R"(<Layer name="Ice" frozen="true"/>)");
  const std::string before = DrawingText(*drawing);
  CPropLayer layer;
  layer.SetValueText(L"Ice");
  ASSERT_TRUE(layer.ApplyToDatabase(drawing, kAsATool));
  EXPECT_EQ(RecordName(drawing->clayer()), L"Ice");
  // Thawing changes the user's drawing, so a message has to name the layer.
  EXPECT_THAT(Told(), HasSubstr("Ice"));
  // The restore has two things to undo, the current layer and the thaw. Comparing the whole
  // drawing text catches either one left behind.
  layer.RestoreDatabase(drawing);
  EXPECT_EQ(DrawingText(*drawing), before);
}

TEST_F(LayerProperty, HiddenLayerIsReportedUnlessItIsCurrentAlready) {
  DvDbDatabase* drawing = Open(R"(
      <Layer name="Dark" off="true"/> <Layer name="Away"/> <Layer name="Shown"/>
      <Viewport anchor="v"><Frozen layer="Away"/></Viewport>)",
                               R"(viewport="#v")");
  // The order matters. Dark is reported when it becomes current and not the second time, when it
  // already is. Away is frozen only in viewport v, which the drawing has as its own, and that
  // counts as hidden too.
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"Dark", true}, {L"Dark", false}, {L"Away", true}, {L"Shown", false}};
  for (const auto& [name, reported] : cases) {
    CPropLayer layer;
    layer.SetValueText(name);
    ASSERT_TRUE(layer.ApplyToDatabase(drawing, APPLY_MAKE_CURRENT));
    // The second Dark can pass only if Told gives just what was reported since the call before.
    EXPECT_EQ(!Told().empty(), reported) << name;
  }
  // A layer that is off is made current as it is, unlike a frozen one, which is thawed.
  EXPECT_TRUE(OpenRecord<DvDbLayerTableRecord>(*drawing, L"Dark")->isOff());
}

TEST_F(LayerProperty, NameWithoutACopyReloadsUnspecifiedUnlessEveryDrawingHasIt) {
  for (const auto* name : {L"Walls", L"0"}) {
    CPropLayer layer, loaded;
    // Neither name was captured, so no definition is saved with it. Layer 0 needs none, but Walls
    // could not be created later and reloads as unspecified.
    layer.SetValueText(name);
    Load(loaded, Save(layer));
    EXPECT_EQ(loaded.IsUnspecified(), name != kLayerZero);
  }
}

TEST_F(LayerProperty, CopyOutlivesARefreshInADrawingWithoutTheLayer) {
  CPropLayer layer;
  Capture(layer, L"walls", Open(R"(<Layer name="Walls" color="1"/>)"));
  DvDbDatabase* drawing = Open("");
  EXPECT_TRUE(layer.RefreshFromDatabase(drawing));
  // Only the case differs, so the copy still belongs to this name and is kept, although a refresh
  // from a drawing without the layer now fails.
  layer.SetValueText(L"WALLS");
  EXPECT_FALSE(layer.RefreshFromDatabase(drawing));

  CPropLayer loaded;
  ASSERT_TRUE(Load(loaded, Save(layer)));
  // Making current does not create, so this fails in a drawing without the layer. FindOrCreate
  // then builds it from the copy, with the spelling of the source drawing.
  EXPECT_FALSE(loaded.ApplyToDatabase(drawing, APPLY_MAKE_CURRENT));
  EXPECT_EQ(RecordName(loaded.FindOrCreate(*drawing)), L"Walls");
}

TEST_F(LinetypeProperty, DefinitionIsRefusedOnlyWithoutWhatItCannotBeMadeWithout) {
  CPropLinetype linetype;
  Capture(linetype, L"Gas", Open(R"(
      <TextStyle name="Notes" file="hand.shx"/>
      <Linetype name="Gas"><Dash length="1"/><Dash length="-2" style="Notes" text="G"/><Dash/>
      </Linetype>)"));
  const std::string saved = Save(linetype);
  // The source has a dash, a gap with text and a dot. A count of 12 is accepted with only these
  // three present, while 13 and -1 are refused. A missing length refuses the definition, but an
  // unreadable one does not, and neither does a missing text.
  const struct {
    std::string from, to;
    bool readable;
  } cases[] = {
      {R"(Elements="3")", R"(Elements="-1")", false},
      {R"(Elements="3")", R"(Elements="12")", true},
      {R"(Elements="3")", R"(Elements="13")", false},
      {"<Dash>1.000000</Dash>", "", false},
      {"<Space>-2.000000</Space>", "", false},
      {"<Dash>1.000000</Dash>", "<Dash>nan</Dash>", true},
      {"<TextString>G</TextString>", "", true},
      {"<TextString>G</TextString>", "<ShapeNumber>0</ShapeNumber>", true},
      {R"(ComplexLinetypeElement handle)", "ComplexLinetypeElement other", true},
      // A text style that cannot be read is left out.
      {"isShapeFilePointer", "other", true},
      {R"(fontOrShapeFile="hand.shx" bigFontFile="")", R"(bigFontFile="big.shx")", true},
  };
  for (const auto& [from, to, readable] : cases) {
    CPropLinetype loaded;
    EXPECT_EQ(Load(loaded, Replaced(saved, from, to)), readable) << from << " as " << to;
    EXPECT_EQ(loaded.IsUnspecified(), !readable);
  }
}

TEST_F(LinetypeProperty, OnlyAReservedNameAppliesWithoutACopy) {
  DvDbDatabase* drawing = Open(R"(<Linetype name="Gas"/>)");
  CPropLinetype linetype;
  // The drawing has a linetype of this name, yet the apply fails because the property holds no
  // copy of it.
  linetype.SetValueText(L"Gas");
  EXPECT_FALSE(linetype.ApplyToDatabase(drawing, kAsATool));
  // A reserved name takes its standard spelling as soon as it is set.
  linetype.SetValueText(L"CONTINUOUS");
  EXPECT_EQ(linetype.Text(), L"Continuous");
  EXPECT_TRUE(linetype.ApplyToDatabase(drawing, kAsATool));
  EXPECT_EQ(RecordName(drawing->celtype()), L"Continuous");
}

TEST_F(TextStyleProperty, StandardStyleIsNeverCarried) {
  CPropTextStyle style, loaded;
  Capture(style, L"standard", Open(R"(<TextStyle name="Standard" textSize="5"/>)"));
  EXPECT_THAT(Save(style), testing::Not(HasSubstr("CreateInfo")));
  ASSERT_TRUE(Load(loaded, Save(style)));
  DvDbDatabase* target = Open("");
  // The name resolves to the target's own record, so the size 5 of the source does not travel.
  EXPECT_EQ(loaded.FindOrCreate(*target), target->textstyle());
}

// Only the name, or a shape file's file, is needed; what else is missing or cannot be read keeps
// the default of a new style.
TEST_F(TextStyleProperty, StyleIsReadWithWhatItHolds) {
  CPropTextStyle style;
  Capture(style, L"Notes", Open(R"(<TextStyle name="Notes" file="hand.shx" xScale="0.75"/>)"));
  const std::string saved = Save(style);
  const struct {
    std::string from, to;
    bool readable;
  } cases[] = {
      {R"(isShapeFilePointer="FALSE" )", "", true},
      {R"(fontOrShapeFile="hand.shx" bigFontFile="")", R"(bigFontFile="big.shx")", true},
      {R"(widthRatio="0.750000")", R"(widthRatio="nan")", true},
      {"<SymbolTableNameRecord>Notes</SymbolTableNameRecord>", "", false},
  };
  for (const auto& [from, to, readable] : cases) {
    // A replacement that matched nothing would leave the text whole, and the case would pass
    // without testing anything.
    ASSERT_THAT(saved, HasSubstr(from));
    CPropTextStyle loaded;
    EXPECT_EQ(Load(loaded, Replaced(saved, from, to)), readable) << to;
    if (!readable) continue;
    const auto created = Peek<DvDbTextStyleTableRecord>(loaded.FindOrCreate(*Open("")));
    ASSERT_TRUE(created) << to;
    // The source has no big font. The case that names big.shx has lost its main font file, and a
    // big font is not kept without one.
    EXPECT_EQ(created->settings().bigFontFileName, L"") << to;
  }
}

TEST_F(PlotStyleProperty, ChoicesAreTheDrawingsStylesThatItsTableDefines) {
  folder_.Write(L"pens.pst", "Faint\r\nUnused\r\n");
  constexpr std::string_view kNames = R"(
      <Dictionary entry="PlotStyleNames">
        <PlaceHolder entry="Faint"/> <PlaceHolder entry="Undefined"/>
      </Dictionary>)";
  // Faint is in both the drawing and the table. Undefined is only in the drawing and Unused only
  // in the table, so neither is offered. A drawing with color-dependent styles offers no named
  // ones and no Other entry.
  CPropPlotStyle named, byColor;
  EXPECT_THAT(Choices(named, Open(kNames, R"(plotStyleTable="pens.pst")")),
              ElementsAre(L"ByLayer", L"ByBlock", L"Faint", L"Normal", L"Other..."));
  EXPECT_THAT(Choices(byColor, Open("", R"(colorDependentPlotStyles="true")")),
              ElementsAre(L"ByLayer", L"ByBlock", L"Normal"));
}

TEST_F(PlotStyleProperty, MeansNothingWhereColorsDecide) {
  DvDbDatabase* drawing =
      Open(R"(<Line plotStyle="Color_3"/>)", R"(colorDependentPlotStyles="true")");
  CPropPlotStyle style;
  // The capture succeeds but takes nothing, even though the line names a plot style.
  EXPECT_TRUE(style.CaptureFromEntity(Peek<DvDbEntity>(ModelSpaceIds(*drawing).front()), *drawing));
  EXPECT_TRUE(style.IsUnspecified());
  style.SetValueText(L"Faint");
  // Applying a named style here counts as success and changes nothing.
  EXPECT_TRUE(style.ApplyToDatabase(drawing, kAsATool));
  EXPECT_EQ(dvedGetVar(L"CPLOTSTYLE"), TextValue(L"ByLayer"));
}

}  // namespace
