/*
 * Checks that a table style survives capture, saving and loading, and can be rebuilt in a drawing
 * that lacks it, together with the linetypes and text styles that it uses. Most tests start from
 * saved text, either captured from the Ledger drawing or written by hand, load it into a property
 * and apply that to a new database. Damaged or older text must lose as little as possible, and a
 * style that the target already has must stay as it is.
 */
#include "src/styles/prop_table_style.h"

#include "src/manager/tool_utils.h"
#include "tests/src/styles/style_fixture.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Ledger refers to a linetype and a text style, so a copy of it alone is not enough. The pattern
// length 0.75 is the dash of 0.5 plus the gap of 0.25.
constexpr std::string_view kLedger = R"(
  <Linetype name="Dashed" patternLength="0.75"><Dash length="0.5"/><Dash length="-0.25"/></Linetype>
  <TextStyle name="Narrow" file="narrow.shx" xScale="0.75"/>
  <Dictionary entry="TableStyles">
    <TableStyle entry="Ledger" description="For sums" flowDirection="1" horzCellMargin="0.25"
                vertCellMargin="0.125" titleSuppressed="true" headerSuppressed="true">
      <CellStyle name="Header"><Bottom linetype="Dashed"/></CellStyle>
      <CellStyle name="Sum" background="RGB:1,2,3" dataType="2" unitType="1" format="%.2f"
                 alignment="9" color="red" textStyle="Narrow" textHeight="0.3">
        <VertInside lineStyle="2" lineweight="50" linetype="Dashed" color="blue" spacing="0.5"/>
      </CellStyle>
    </TableStyle>
  </Dictionary>)";

class PropTableStyle : public StyleTest {
 protected:
  // The saved property, after the drawing that it was captured in is gone.
  static std::string Captured(std::wstring_view name) {
    CPropTableStyle property;
    // The drawing is a temporary that is destroyed at the end of this statement, so the save below
    // can draw only on the property's own copy.
    Capture(property, name, DrawingFrom(kLedger).get());
    return Save(property);
  }
};

// Writes saved text by hand, for content that a capture would not give. The attributes go into the
// definition's opening tag and the cell styles after its margins. The name is Old, and neither
// title nor header is suppressed.
std::string StoredStyle(const std::string& attributes, const std::string& cellStyles) {
  return R"(<Tool><Tablestyle><BasicPropInfo><PropValue valueType="1" value="Old"/></BasicPropInfo>
            <CreateInfo><TablestyleInfo isTitleSuppressed="FALSE" isHeaderSuppressed="FALSE" )" +
         attributes + "><HorzCellMargin>1</HorzCellMargin><VertCellMargin>1</VertCellMargin>" +
         cellStyles + "</TablestyleInfo></CreateInfo></Tablestyle></Tool>";
}

TEST_F(PropTableStyle, ArrivesWholeInAnEmptyDrawingAfterSavesAndLoads) {
  CPropTableStyle property;
  const std::string captured = Captured(L"Ledger");
  ASSERT_TRUE(Load(property, captured));
  const std::string saved = Save(property);
  // Loading into a property that already has a value must replace it, not add to it, or the next
  // save would differ.
  ASSERT_TRUE(Load(property, saved));
  EXPECT_EQ(Save(property), saved);
  EXPECT_EQ(saved, captured);

  DvDbDatabase target;
  // Taken before the apply, because afterwards the new style is the current one.
  const DvDbObjectId standard = target.tablestyle();
  const ApplyResult applied = property.ApplyToDatabase(&target, kAsATool);
  ASSERT_TRUE(applied);
  EXPECT_EQ(target.tablestyle(), applied.id);
  // The target started empty, so the linetype and the text style must have come with the property.
  // The source's red and blue are written back as the color numbers 1 and 5.
  EXPECT_THAT(
      DrawingText(target),
      testing::AllOf(HasSubstr(R"(<Linetype name="Dashed" patternLength="0.75">)"),
                     HasSubstr(R"(<TextStyle name="Narrow" file="narrow.shx" xScale="0.75"/>)"),
                     HasSubstr(R"(description="For sums" flowDirection="1" horzCellMargin="0.25" )"
                               R"(vertCellMargin="0.125" titleSuppressed="true" )"
                               R"(headerSuppressed="true")"),
                     HasSubstr(R"(name="Sum" background="RGB:1,2,3" dataType="2" unitType="1" )"
                               R"(format="%.2f" alignment="9" color="1" textStyle="Narrow" )"
                               R"(textHeight="0.3")"),
                     HasSubstr(R"(<VertInside lineStyle="2" lineweight="50" linetype="Dashed" )"
                               R"(color="5" invisible="0" spacing="0.5"/>)")));
  EXPECT_TRUE(property.RestoreDatabase(&target));
  EXPECT_EQ(target.tablestyle(), standard);
}

TEST_F(PropTableStyle, StyleOfThatNameInTheTargetIsUntouched) {
  CPropTableStyle property;
  Load(property, Captured(L"Ledger"));
  const auto target =
      DrawingFrom(R"(<Dictionary entry="TableStyles"><TableStyle entry="LEDGER"/></Dictionary>)");
  const std::string before = DrawingText(*target);
  // The names differ only in case and count as the same, so the apply succeeds by finding the
  // style. Equal text shows that neither its content nor the current style changed.
  EXPECT_TRUE(property.ApplyToDatabase(target.get(), APPLY_CREATE));
  EXPECT_EQ(DrawingText(*target), before);
}

TEST_F(PropTableStyle, StandardStyleIsOnlyAName) {
  // Without CreateInfo no definition is saved, unlike Ledger, whose saved text is enough to
  // rebuild it.
  EXPECT_THAT(Captured(L"Standard"), Not(HasSubstr("CreateInfo")));
}

TEST_F(PropTableStyle, DefinitionWithoutCellStylesLeavesThePropertyUnspecified) {
  CPropTableStyle property;
  // The text has margins and a flow direction but no element for cell styles at all, and that is
  // refused. An empty CellStyles element is accepted in a later test.
  EXPECT_FALSE(Load(property, StoredStyle("flowDirection='0'", "")));
  EXPECT_TRUE(property.IsUnspecified());
}

// A value that cannot be read takes its default, and the rest of the definition is kept, so that
// the next save of the palette loses no more than that value.
TEST_F(PropTableStyle, ValueThatCannotBeReadTakesItsDefaultAndTheDefinitionIsKept) {
  const std::string captured = Captured(L"Ledger");
  const struct {
    std::string from, to;
  } cases[] = {
      {"<HorzCellMargin>0.25</HorzCellMargin>", "<HorzCellMargin>nan</HorzCellMargin>"},
      {"<Dash>0.500000</Dash>", "<Dash>nan</Dash>"},
      {R"(flowDirection="1")", R"(flowDirection="99999999999")"},
      {R"(isTitleSuppressed="TRUE" )", ""},
      {"<TextHeight>0.3</TextHeight>", "<TextHeight>inf</TextHeight>"},
  };
  for (const auto& [from, to] : cases) {
    ASSERT_THAT(captured, HasSubstr(from));
    CPropTableStyle property;
    // Has to exist before the load, since it collects the names of the values that the load cannot
    // read.
    const DvTcUnreadableItems unreadable;
    ASSERT_TRUE(Load(property, Replaced(captured, from, to))) << to;
    EXPECT_FALSE(property.IsUnspecified());
    // An attribute that is absent counts as a default and is not reported. One that is present but
    // unreadable is reported exactly once.
    EXPECT_EQ(unreadable.Names().size(), to.empty() ? 0u : 1u) << to;
    const std::string saved = Save(property);
    // A damaged value may shorten the text a little, but losing a cell style would take more than
    // a tenth. A capture of 4,000 characters has to save as more than 3,600.
    EXPECT_GT(saved.size(), captured.size() * 9 / 10) << to;
    EXPECT_THAT(saved, AllOf(HasSubstr(R"(CellName="Sum")"), HasSubstr(R"(<Linetype>)"),
                             HasSubstr("<VertInside")))
        << to;
    DvDbDatabase target;
    EXPECT_TRUE(property.ApplyToDatabase(&target, APPLY_CREATE)) << to;
  }
}

TEST_F(PropTableStyle, PartsThatCannotBeReadAreLeftOut) {
  // Three texts with gaps: no flow direction and an empty list, a row type that does not say which
  // row it is, and a content color with no value. Each must still load and give a style that can
  // be created.
  for (const std::string& xml :
       {StoredStyle("", "<CellStyles/>"),
        StoredStyle("flowDirection='0'", "<RowTypes><RowType/></RowTypes>"),
        StoredStyle(
            "flowDirection='0'",
            "<CellStyles><CellStyle CellName='A'><ContentColor/></CellStyle></CellStyles>")}) {
    CPropTableStyle property;
    EXPECT_TRUE(Load(property, xml)) << xml;
    DvDbDatabase target;
    EXPECT_TRUE(property.ApplyToDatabase(&target, APPLY_CREATE)) << xml;
  }
}

// A cell style without a name cannot be captured. The others are, yet the capture fails.
TEST_F(PropTableStyle, CellStyleThatCannotBeCapturedIsLeftOutAndTheCaptureFails) {
  CPropTableStyle property;
  property.SetValueText(L"Odd");
  const auto drawing = DrawingFrom(R"(<Dictionary entry="TableStyles"><TableStyle entry="Odd">
      <CellStyle name=""/><CellStyle name="Kept" alignment="3"/></TableStyle></Dictionary>)");
  // The failure reports the nameless cell style, but the property still keeps the copy of the
  // others, as the saved text shows.
  EXPECT_FALSE(property.RefreshFromDatabase(drawing.get()));
  const std::string saved = Save(property);
  EXPECT_THAT(saved, HasSubstr(R"(<CellStyle CellName="Kept" )"));
  EXPECT_THAT(saved, Not(HasSubstr(R"(CellName="")")));

  DvDbDatabase target;
  // The target is empty, so the style found here was built from that incomplete copy.
  const auto style = OpenForRead<DvDbTableStyle>(property.FindOrCreate(target));
  ASSERT_TRUE(style);
  EXPECT_EQ(style->cellStyle(L"Kept").content.alignment, 3);
}

TEST_F(PropTableStyle, OlderRowTypesBecomeTheThreeCellStyles) {
  CPropTableStyle property;
  // Row type 2 becomes Title, 4 Header and 1 Data, as the alignments 1, 2 and 3 show below. The
  // second element is written in lower case and must be read all the same.
  ASSERT_TRUE(Load(property, StoredStyle("", R"(<RowTypes>
    <RowType rowType="2" alignment="1" isBackgroundColorNone="FALSE"/>
    <rowtype rowType="4" alignment="2" cellUnitType="4"><HorzTop LinetypeName="Missing"/></rowtype>
    <RowType rowType="1" alignment="3"><HorzTop gridVisibility="1" lineWeight="50"/></RowType>
  </RowTypes>)")));
  DvDbDatabase target;
  const auto style = OpenForRead<DvDbTableStyle>(property.FindOrCreate(target));
  ASSERT_TRUE(style);
  const DvCellFormat& title = style->cellStyle(L"Title");
  const DvCellFormat& header = style->cellStyle(L"Header");
  const DvCellFormat& data = style->cellStyle(L"Data");
  // The extra parentheses keep the preprocessor from taking the commas inside the braces as
  // separators of macro arguments.
  EXPECT_THAT(
      (std::array{title.content.alignment, header.content.alignment, data.content.alignment}),
      testing::ElementsAre(1, 2, 3));
  // The text says that the title has a background but gives no color, so none is set. The header's
  // unit type comes without a data type and is not set either.
  EXPECT_FALSE(title.has(&DvCellFormat::background));
  EXPECT_FALSE(header.content.has(&DvContentFormat::unitType));
  // No linetype called Missing exists in the target, so the grid line is left without one and the
  // style is still created.
  EXPECT_TRUE(header.gridLine(kHorzTop).linetype.isNull());
  // The row type gives a line weight too, but only the visibility is marked as set.
  EXPECT_EQ(data.gridLine(kHorzTop).mask, DvGridProperty::kVisibility);
}

}  // namespace
