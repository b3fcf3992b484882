/*
 * Checks that a table template survives the way to XML and back through CTableFiler. Drawings are
 * built from text, the first entity of model space becomes a template, and Written and Read carry
 * that template to XML and into a drawing again. The earlier tests start from a whole drawing; the
 * later ones hand Read small XML pieces with gaps, unknown names and places out of range, and look
 * at what is left. Their root is called T, as Read takes whatever root element it is given.
 */
#include "src/tools/table/table_filer.h"

#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/table/table.h"
#include "host/util/xml_functions.h"
#include "platform/xml/xml_text.h"
#include "src/manager/tool_utils.h"
#include "tests/support/drawings.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// What a template names but does not carry.
const std::string kInBothDrawings = R"(
  <Block name="Mark"><Line end="1,1"/></Block>
  <Dictionary entry="TableStyles"><TableStyle entry="Ledger"/></Dictionary>)";

// The linetype, the text style and the data link are defined here and not in kInBothDrawings. A
// drawing made from the shorter text lacks them, so they can only get there by way of the
// template's XML.
const std::string kEverything = kInBothDrawings + R"(
  <Linetype name="Dashed" patternLength="0.75"><Dash length="0.5"/><Dash length="-0.25"/></Linetype>
  <TextStyle name="Narrow" file="narrow.shx" xScale="0.75"/>
  <Dictionary entry="DataLinks">
    <DataLink entry="Prices" adapter="Sheet" connection="prices!A1" updateOption="3"
              description="Weekly" toolTip="From the office"/>
  </Dictionary>
  <Table style="Ledger">
    <Column name="Item" style="Sum" width="3"><Format><VertInside linetype="Dashed"/></Format></Column>
    <Column width="0.1"/>
    <Column/>
    <Row style="Title" height="2">
      <Format background="None" marginLeft="1" marginTop="2" marginRight="3" marginBottom="4"/>
      <Cell rowSpan="2" columnSpan="2" text=" a &lt;b&gt; " dataType="4" unitType="2" format="%s"
            rotation="0.5" scale="2" alignment="3" color="RGB:9,8,7" textStyle="Narrow"
            textHeight="0.4" autoScale="false">
        <Format background="green" layout="4">
          <Top lineStyle="2" lineweight="35" linetype="Continuous" color="red" spacing="0.25"/>
          <Right invisible="1" lineweight="13"/>
        </Format>
      </Cell>
      <Cell/>
      <Cell style="Note" dataLink="Prices"><Content/></Cell>
    </Row>
    <Row style="_HEADER"><Cell/><Cell/><Cell alignment="6"/></Row>
    <Row style="Data">
      <Cell>
        <Content integer="-7"/><Content real="0.1" textStyle="Standard"/><Content general="g"/>
        <Content date="1700000000"/><Content point="1,2"/><Content point3d="1,2,0"/>
      </Cell>
      <Cell><Content field="%&lt;Date&gt;%"/><Content formula="=A3*2"/><Content block="Mark"/></Cell>
      <Cell dataLink="Prices"><Content/></Cell>
    </Row>
  </Table>)";

// A failed write marks the test as failed but does not stop it; the text gathered so far is still
// returned.
std::string Written(const DvDbTableTemplate& table) {
  const XmlNode element = DvTcCreateXmlElement(L"TableTemplate");
  EXPECT_TRUE(CTableFiler::WriteTable(table, element));
  return WriteXml(*element);
}

// The first entity of model space must be a table. An empty model space makes at(0) fail.
DvDbTableTemplate FirstTemplate(const DvDbDatabase& drawing) {
  return OpenForRead<DvDbTable>(ModelSpaceIds(drawing).at(0))->createTemplate();
}

// The drawing is not const because reading can add the definitions that the table uses.
DvDbTableTemplate Read(DvDbDatabase& drawing, const std::string& xml) {
  DvDbTableTemplate table;
  CTableFiler::ReadTable(drawing, table, ParseXml(xml).root);
  return table;
}

TEST(TableFiler, TableThatUsesEverythingIsTheSameInAnotherDrawing) {
  const auto source = DrawingFrom(kEverything);
  const std::string xml = Written(FirstTemplate(*source));
  const auto target = DrawingFrom(kInBothDrawings);
  const DvDbTableTemplate table = Read(*target, xml);
  // Writing the template that was just read must give the same text, which shows that the template
  // lost nothing. The comparison of whole drawings below also covers the definitions that reading
  // added to the target.
  EXPECT_EQ(Written(table), xml);
  ASSERT_TRUE(AppendToModelSpace(*target, std::make_unique<DvDbTable>(table, 0)));
  EXPECT_EQ(DrawingText(*target), DrawingText(*source));
}

TEST(TableFiler, WritesTheItemsUnderTheirStoredNames) {
  // The temporary drawing lives until the end of this full expression, so it is still there while
  // Written runs.
  const std::string xml = Written(FirstTemplate(*DrawingFrom(kEverything)));
  // Each piece is literal text, so the spelling, the letter case and the order of the attributes
  // are all fixed by it. The merged cell at row 0, column 0 spans 2 by 2, and its range is written
  // with inclusive ends: Right is 0 + 2 - 1 = 1, and so is Bottom.
  for (
      const char* expected :
      {R"(<TableTemplate NumRows="3" NumColumns="3" Tablestyle="Ledger">)",
       "<Textstyles>\n      <Textstyle>\n        <BasicPropInfo>",
       R"(<Column Name="Item" CellStyle="Sum" Width="3">)",
       R"(<Format MarginLeft="1" MarginTop="2" MarginRight="3" MarginBottom="4">)",
       R"(<HorzTop lineWeight="35" GridLineStyle="2" DoubleLineSpacing="0.25" LinetypeName="Continuous">)",
       R"(<ContentFormat cellDataType="4" cellUnitType="2" Format="%s" Rotation="0.5" Scale="2" )"
       R"(alignment="3" TextHeight="0.4" AutoScale="FALSE">)",
       R"(<DataLink Name="Prices" AdapterId="Sheet" ConnectionString="prices!A1" )"
       R"(UpdateOptions="3" Description="Weekly" ToolTip="From the office"/>)",
       R"(<CellRange Left="0" Top="0" Right="1" Bottom="1"/>)"}) {
    EXPECT_THAT(xml, HasSubstr(expected));
  }
}

TEST(TableFiler, LinkedRangeIsWrittenOnceWithTheValueOfItsFirstCell) {
  const std::string xml = Written(FirstTemplate(*DrawingFrom(R"(
    <Dictionary entry="DataLinks"><DataLink entry="L" adapter="A" connection="C"/></Dictionary>
    <Table><Column/><Column/>
      <Row><Cell dataLink="L" text="first"/><Cell dataLink="L" text="second"/></Row>
    </Table>)")));
  // The first and the last match are at the same place only if there is no second one. Both cells
  // link to L and lie side by side, so one link element stands for the two.
  EXPECT_EQ(xml.find("<DataLink"), xml.rfind("<DataLink"));
  EXPECT_THAT(xml, HasSubstr("<Text>first</Text>"));
  EXPECT_THAT(xml, testing::Not(HasSubstr("second")));
}

// The linetype of a grid line can only be missing where its own definition could not be read.
TEST(TableFiler, GridLineWhoseLinetypeIsMissingKeepsItsOtherSettings) {
  DvDbDatabase drawing;
  const DvDbTableTemplate table = Read(drawing, R"(<T NumRows="1" NumColumns="1"><Rows><Row>
    <Format><HorzTop lineWeight="35" LinetypeName="Missing"/></Format></Row></Rows></T>)");
  // The XML gives the format to the row and not to a cell, so it is looked up with kWhole in place
  // of a column.
  const DvGridProperty& line = table.format(0, DvDbTableContent::kWhole).gridLine(kHorzTop);
  // The mask tells which settings are present. The unknown linetype must not set its bit, while
  // the lineweight beside it still counts.
  EXPECT_EQ(line.mask, DvGridProperty::kLineWeight);
  EXPECT_EQ(line.lineWeight, 35);
}

TEST(TableFiler, ContentThatCannotBeMadeIsSkippedWithItsFormat) {
  DvDbDatabase drawing;
  // Contents and formats are paired by position. Contents 2 to 5 cannot be made, so their formats
  // go too; the Other elements still hold places 4 and 5, which is how Scale 6 meets the sixth
  // content. That one stays, without its impossible date and its unknown text style. Names in
  // lower case are read as well, and cell 0,0 exists although no counts are given.
  const DvDbTableTemplate table = Read(drawing, R"(<T><Rows><Row><Cells><Cell>
    <Contents>
      <Content/><Content><Field/></Content><Content><Block>Missing</Block></Content>
      <Content><Block>*Model_Space</Block></Content><Content><DataLink Name="L"/></Content>
      <content><value><Date>1e300</Date></value></content>
    </Contents>
    <ContentFormats>
      <ContentFormat Scale="1"/><ContentFormat Scale="2"/><ContentFormat Scale="3"/><Other/><Other/>
      <ContentFormat Scale="6"><TextstyleName>Unknown</TextstyleName></ContentFormat>
    </ContentFormats>
  </Cell></Cells></Row></Rows></T>)");
  const auto emptyAtScale = [](double scale) {
    DvCellContent content;
    content.format.set(&DvContentFormat::scale, scale);
    return content;
  };
  EXPECT_THAT(table.cell(0, 0).contents, ElementsAre(emptyAtScale(1), emptyAtScale(6)));
}

TEST(TableFiler, WhatLiesOutsideTheTableIsSkipped) {
  DvDbDatabase drawing;
  // Other takes up row 0, so the row with height 5 is row 1 and the last Row falls outside the two
  // rows. The second column and the second cell are beyond the single column. Of the ranges, one
  // ends at row 2, one starts at column -1 and one has no Top; were a missing Top read as 0, that
  // last range would fit.
  const DvDbTableTemplate table = Read(drawing, R"(<T NumRows="2" NumColumns="1">
    <Columns><Column Width="7"/><Column Width="8"/></Columns>
    <Rows><Other/><Row Height="5"><Cells><Cell/><Cell CellStyle="X"/></Cells></Row><Row/></Rows>
    <MergedCells>
      <MergedCell><CellRange Left="0" Top="0" Right="0" Bottom="2"/></MergedCell>
      <MergedCell><CellRange Left="-1" Top="0" Right="0" Bottom="1"/></MergedCell>
      <MergedCell><CellRange Left="0" Right="0" Bottom="1"/></MergedCell>
    </MergedCells></T>)");
  // The width of the whole table is 7 and not 7 + 8 = 15, so the surplus column added nothing.
  EXPECT_EQ(table.width(), 7);
  EXPECT_EQ(table.row(1).size, 5);
  EXPECT_TRUE(table.mergedRanges().empty());
  EXPECT_TRUE(table.hasSoundFields());
}

}  // namespace
