/*
 * Drives the table tool through the host's text commands and through its automation interface.
 * Tools come from AddTool with stored XML or from a table dropped out of a drawing; tests then
 * change properties, click the tool, and look at the table in the current drawing or at the XML
 * that the tool saves. Documents are part of the state: a click works on the current one, so the
 * order of adding a drawing, dropping, "new" and clicking matters.
 */
#include "src/tools/table/table_tool.h"

#include "host/catalog/catalog_manager.h"
#include "host/db/table/data_link.h"
#include "host/db/table/table.h"
#include "host/palette/drop_interfaces.h"
#include "host/palette/native_format.h"
#include "platform/com/activation.h"
#include "src/manager/tool_utils.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The tool's own counts, which stand beside those of a TableTemplate and are joined with other
// elements in the tests below.
const std::string kTwoByTwo = R"(<Rows NumRows="2"/><Columns NumColumns="2"/>)";

class TableTool : public HostTest {
 protected:
  // Makes the tool "Table" from the first entity of a drawing, and goes on in an empty one.
  void DropFrom(std::string_view body) {
    dvDocManagerPtr()->addDocument(DrawingFrom(body));
    // The drop has to come before "new", since it takes its entity from the drawing that was just
    // added.
    Run("drop-entities 1\nnew");
  }

  // The new table is the last entity of model space. The cast is to a reference, so it throws if
  // that entity is something else. The result belongs to the drawing and must not be used after
  // the drawing is gone.
  const DvDbTable& Click() {
    Run("click Table 0,0");
    return dynamic_cast<const DvDbTable&>(*dvdbPeekObject(ModelSpaceIds(Drawing()).back()));
  }

  CComPtr<IDravTableTool> Automation() { return ComCast<IDravTableTool>(ToolNamed(L"Table")); }
};

TEST_F(TableTool, BlankToolSavesItsDefaultsUnderTheStoredNames) {
  AddTool(L"table", L"Table", "");
  // Only the end of the saved text is compared, as general tool data may stand before the Table
  // element. The literal fixes the order of the elements as well as their defaults, and with them
  // the 1 by 1 size of a blank tool.
  EXPECT_THAT(
      SavedXml(ToolNamed(L"Table")),
      testing::EndsWith(
          R"(<Table isTitleSuppressed="0" isHeaderSuppressed="0"><Rows NumRows="1"/>)"
          R"(<Columns NumColumns="1"/><flowDirection>0</flowDirection><Width>1</Width>)"
          "<Height>1</Height><VertCellMargin>0</VertCellMargin>"
          "<HorzCellMargin>0</HorzCellMargin><EnableBreak>0</EnableBreak>"
          "<BreakFlowDirection>1</BreakFlowDirection><RepeatTopLabels>0</RepeatTopLabels>"
          "<RepeatBottomLabels>0</RepeatBottomLabels><TableBreakHeight>0</TableBreakHeight>"
          "<TableBreakSpacing>0</TableBreakSpacing><InsertLabelCells>0</InsertLabelCells>"
          "<InsertDataCells>0</InsertDataCells><InsertBlocks>0</InsertBlocks>"
          "<InsertDatalinks>0</InsertDatalinks><InsertFields>0</InsertFields>"
          "<InsertFormulas>0</InsertFormulas><RetainCellStyle>1</RetainCellStyle></Table>"));
}

TEST_F(TableTool, CountBelowOneIsRefusedAndALargeOneOnlyDrawsAWarning) {
  AddTool(L"table", L"Table", "<Table/>");
  const auto tool = Automation();
  EXPECT_EQ(tool->put_Rows(0), E_FAIL);
  // With 40 columns, 49 rows make 1960 cells and no output, while 50 rows make exactly 2000 and
  // bring the warning. The product of 40 and 1 << 30 is ten times 2 to the power of 32, which
  // would wrap to 0 in 32 bits, so the last step needs a wider product to warn.
  EXPECT_EQ(tool->put_Columns(40), S_OK);
  EXPECT_EQ(tool->put_Rows(49), S_OK);
  EXPECT_EQ(TakeOutput(), "");
  for (const int32_t rows : {50, 1 << 30}) {
    EXPECT_EQ(tool->put_Rows(rows), S_OK);
    EXPECT_THAT(TakeOutput(), HasSubstr("2000 cells"));
  }
}

TEST_F(TableTool, ImagesFollowAChangedCountUpToFiveHundredCells) {
  DvTcImageList& images = AddTool(L"table", L"Table", "<Table/>").GetImageList();
  // The tool has one column, so the number of rows is the number of cells. 501 is over the limit
  // and 500 is just within it. The second 500 changes nothing, so the deleted images are not drawn
  // again.
  const std::pair<int32_t, bool> steps[] = {{501, false}, {500, true}, {500, false}};
  for (const auto tool = Automation(); const auto& [rows, redrawn] : steps) {
    images.DeleteAllImages();
    tool->put_Rows(rows);
    EXPECT_EQ(images.GetImageCount() > 0, redrawn) << rows;
  }
}

TEST_F(TableTool, InsertBlocksIsSavedButNeverShown) {
  AddTool(L"table", L"Table", "");
  const auto tool = ToolNamed(L"Table");
  auto& object = dynamic_cast<CDravTableTool&>(*DvTcGetToolObject(tool));
  VARIANT_BOOL on = VARIANT_FALSE;
  // 2 is neither VARIANT_FALSE (0) nor VARIANT_TRUE (-1). It counts as on, reads back as
  // VARIANT_TRUE and is saved as 1.
  EXPECT_EQ(object.put_InsertBlocks(2), S_OK);
  EXPECT_EQ(object.get_InsertBlocks(&on), S_OK);
  EXPECT_EQ(on, VARIANT_TRUE);
  EXPECT_THAT(SavedXml(tool), HasSubstr("<InsertBlocks>1<"));
  EXPECT_THAT(Run("props Table"), testing::Not(HasSubstr("InsertBlocks")));
}

TEST_F(TableTool, BreakDirectionIsNamedAfterTheFlow) {
  AddTool(L"table", L"Table", "");
  // The break direction is set while the flow still runs down, so Down means along the flow.
  // Turning the flow round keeps that meaning, and the same setting is then shown as Up.
  Run("set Table BreakFlowDirection=Down FlowDirection=Up");
  EXPECT_THAT(Run("props Table"), HasSubstr("BreakFlowDirection = Up"));
  // The names that can be set follow the flow too: Up under an upward flow, Down under a downward
  // one. Each flow therefore has to be set before its break direction.
  Run("set Table FlowDirection=Up BreakFlowDirection=Up FlowDirection=Down "
      "BreakFlowDirection=Down");
}

TEST_F(TableTool, SettingsOfTheDroppedTableReachTheNewOne) {
  DropFrom(R"(<Table flowDirection="1" horzCellMargin="0.5" vertCellMargin="0.25"
                     titleSuppressed="true" break="true" breakDirection="4" repeatTopLabels="true"
                     repeatBottomLabels="true" breakHeight="9" breakSpacing="2" color="red">
                <Column width="3"/><Column width="5"/><Row height="2"/></Table>)");
  const DvDbTable& table = Click();
  // The number 4 in the drawing stands for kLeft here, and the format below takes the horizontal
  // margin before the vertical one.
  EXPECT_EQ(table.breakSettings(), (DvTableBreak{true, DvTableBreak::kLeft, true, true, 9, 2}));
  EXPECT_EQ(table.content().tableFormat(),
            (DvTableFormat{{DvTableFormat::kAll}, kBottomToTop, 0.5, 0.25, true, false}));
  EXPECT_EQ(table.color(), DvCmColor::fromIndex(1));
  // The widths add up to 3 + 5 = 8 and the height is 2. The flow runs from bottom to top, so the
  // table rises from the clicked point 0,0.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("table 0,0,8,2"));
}

TEST_F(TableTool, EachInsertPropertyBringsItsOwnKindOfContent) {
  DropFrom(R"(
    <Dictionary entry="DataLinks"><DataLink entry="L" adapter="A" connection="C"/></Dictionary>
    <Table><Column/><Column/><Column/><Column/>
      <Row><Cell text="title"/></Row>
      <Row style="Data">
        <Cell text="data"/><Cell field="field"/><Cell formula="formula"/><Cell dataLink="L"/>
      </Row>
    </Table>)");
  // The text expected when only that one property is on. A linked cell shows #### here. The
  // property is spelled InsertDataLinks, while the saved element is InsertDatalinks.
  const std::pair<std::string, const wchar_t*> cases[] = {{"InsertLabelCells", L"title"},
                                                          {"InsertDataCells", L"data"},
                                                          {"InsertFields", L"field"},
                                                          {"InsertFormulas", L"formula"},
                                                          {"InsertDataLinks", L"####"}};
  for (const auto& [property, expected] : cases) {
    Run("set Table " + property + "=Yes");
    CString shown;
    // Joins the text of all used cells, so content of a wrong kind would show up as extra letters.
    // A copy is walked, which leaves the table in the drawing alone.
    DvDbTableContent(Click().content()).forEachUsedCell([&](const DvCell& cell, int, int) {
      for (const DvCellContent& content : cell.contents) shown += content.text();
    });
    EXPECT_EQ(shown, expected);
    // Without this the next round would bring the content of this one as well.
    Run("set Table " + property + "=No");
  }
}

TEST_F(TableTool, DropThatFindsNoTableInTheEndMakesNoToolAndSaysSo) {
  const CString path = folder_.Path(L"dragged.dwg");
  ASSERT_EQ(DrawingFrom("<Table><Column/><Row/></Table>")->saveAs(path), eOk);
  // The dragged data names the drawing by its path, so the file can be given other content between
  // DragEnter and Drop.
  const auto data =
      CreateDataObject(NativeClipboardFormat(), *EncodeDescriptorHeader({.drawingPath = path}));
  const auto target = CoCreateInstance<IDravToolDropTarget>(CDravTableTool::kClsid);
  DropEffect effect = DROPEFFECT_NONE;
  target->DragEnter(data, MK_LBUTTON, &effect);
  // DragEnter has to change the effect from none to copy. Drop must then take it back, as the
  // value is still copy when Drop is called.
  EXPECT_EQ(effect, DROPEFFECT_COPY);

  // The dragged drawing is written anew while the drop is on its way.
  ASSERT_EQ(DrawingFrom(R"(<Line end="1,1"/>)")->saveAs(path), eOk);
  CComVariant made;
  target->Drop(data, MK_LBUTTON, &effect,
               {DvTcGetManager()->FindStockTool(L"table")->GetID(), ThePalette().Root().GetID()},
               made.Out());
  EXPECT_EQ(effect, DROPEFFECT_NONE);
  EXPECT_THAT(ElementsOf(made), testing::IsEmpty());
}

TEST_F(TableTool, LinkDoesNotTurnIntoANamesakeThatLeadsElsewhere) {
  const auto linkTo = [](const std::string& source) {
    return R"(<Dictionary entry="DataLinks"><DataLink entry="L" adapter="A" connection=")" +
           source + R"("/></Dictionary>)";
  };
  DropFrom(linkTo("doors") + R"(<Table><Column/><Row><Cell dataLink="L"/></Row></Table>)");
  // The current drawing now has its own link L, which leads to "windows", while the tool remembers
  // the L that leads to "doors".
  dvDocManagerPtr()->addDocument(DrawingFrom(linkTo("windows")));
  Run("set Table InsertDataLinks=Yes");
  // Goes from the cell to the link object and compares where it leads, because the name alone
  // would not tell the two apart.
  const auto link = OpenForRead<DvDbDataLink>(Click().content().cell(0, 0).dataLink);
  EXPECT_EQ(link->settings().connectionString, L"doors");
}

TEST_F(TableTool, ChosenStyleWinsOverTheTemplatesAndAnOpenOneIsTheDrawings) {
  DropFrom("<Table><Column/><Row/></Table>");
  dvDocManagerPtr()->addDocument(
      DrawingFrom(R"(<Dictionary entry="TableStyles"><TableStyle entry="Ledger"/></Dictionary>)"));
  // "new" opens a drawing without Ledger, so the click has to bring the style along.
  Run("set Table TableStyle=Ledger\nnew");
  EXPECT_EQ(Click().content().tableStyle().name(), L"Ledger");
  // Using a style for one table must not make it the current style of the drawing.
  EXPECT_EQ(Run("getvar CTABLESTYLE"), "CTABLESTYLE = Standard\n");

  // This tool has no chosen style, and the drawing does not know its template's style. The table
  // then takes the current style, Ledger, which is in this drawing only because of the click
  // above. That click also left a table there, so the new one is number 2 in the list.
  AddTool(L"table", L"Open", R"(<Table><TableTemplate Tablestyle="Gone"/></Table>)");
  EXPECT_THAT(Run("setvar CTABLESTYLE Ledger\nclick Open 0,0\nlist"),
              HasSubstr("2 table style=Ledger"));
}

TEST_F(TableTool, SavingAgainLeavesTheFirstNodeWhole) {
  DropFrom("<Table><Column/><Row/></Table>");
  const auto tool = ToolNamed(L"Table");
  const XmlNode first = Xml("<Data/>");
  tool->Save(first);
  EXPECT_THAT(SavedXml(tool), HasSubstr("<TableTemplate"));
  // An XML element has one parent. If the tool handed out its own template element instead of a
  // copy, the second save would pull it out of the first node.
  EXPECT_EQ(InnerXml(first), SavedXml(tool));
}

TEST_F(TableTool, OlderLayoutSurvivesASaveAndMakesItsTable) {
  // Cells are placed by their Row and Column attributes here, and sizes are child elements. The
  // third Row and the cells in rows 2 and -1 lie outside the two rows and must do no harm.
  AddTool(L"table", L"Old", R"(<Table>
    <Rows NumRows="2"><Row><Height>1</Height></Row><row><Height>3</Height></row><Row/></Rows>
    <Columns NumColumns="2"><Column><Width>7.5</Width></Column></Columns>
    <Width>10</Width><Height>4</Height>
    <Cells>
      <Cell Row="1" Column="0" alignment="9" isBackgroundColorNone="TRUE">
        <Rotation>1</Rotation><HorzTop lineWeight="50" LinetypeName="Ignored"/>
      </Cell>
      <Cell Row="1" Column="1" isBackgroundColorNone="FALSE"><Rotation>5</Rotation></Cell>
      <Cell Row="2" Column="0" alignment="9"/><Cell Row="-1" Column="0" alignment="9"/>
    </Cells>
    <MergedCells><MergedCell><CellRange Left="0" Top="0" Right="1" Bottom="0"/></MergedCell></MergedCells>
  </Table>)");
  const std::string saved = SavedXml(ToolNamed(L"Old"));
  AddTool(L"table", L"Table", saved);
  // Loading the saved text and saving it again must change nothing. The click below uses this
  // second tool, so the table is made from the saved text and not from the one above.
  EXPECT_EQ(SavedXml(ToolNamed(L"Table")), saved);

  const DvDbTableContent& table = Click().content();
  // The height comes from the element written as "row", so the case of the name does not matter.
  EXPECT_EQ(table.row(1).size, 3);
  EXPECT_EQ(table.column(0).size, 7.5);
  // DvCellRange puts rows before columns: Left 0, Top 0, Right 1, Bottom 0 becomes {0, 0, 0, 1},
  // the two cells of the first row.
  EXPECT_THAT(table.mergedRanges(), ElementsAre(DvCellRange{0, 0, 0, 1}));
  const DvContentFormat& text = table.cell(1, 0).contents.at(0).format;
  EXPECT_EQ(text.alignment, kBottomRight);
  // Rotation 1 is a quarter turn. The 5 of the neighbouring cell is not wrapped round to another
  // quarter turn; it gives 0.
  EXPECT_EQ(text.rotation, kPi / 2);
  EXPECT_EQ(table.format(1, 0).mask, DvCellFormat::kBackground);
  // Only the lineweight is taken over from the grid line. Its LinetypeName leaves no bit in the
  // mask.
  EXPECT_EQ(table.format(1, 0).gridLine(kHorzTop).mask, DvGridProperty::kLineWeight);
  EXPECT_EQ(table.cell(1, 1).contents.at(0).format.rotation, 0);
  // The FALSE for the background of this cell sets nothing at all, whereas TRUE sets the
  // background bit in the cell beside it.
  EXPECT_TRUE(table.format(1, 1).isEmpty());
}

TEST_F(TableTool, NumbersThatNoTableCanHoldAreLeftOutAndTheRestArrives) {
  // The same bad numbers in both forms: first in the tool's own rows and columns, then in a
  // template, which also has contents with a real and a point that are not finite.
  const std::string layouts[] = {
      R"(<Rows NumRows="2"><Row><Height>nan</Height></Row><Row><Height>-5</Height></Row></Rows>
         <Columns NumColumns="2"><Column><Width>inf</Width></Column></Columns>)",
      kTwoByTwo +
          R"(<InsertLabelCells>1</InsertLabelCells><TableTemplate NumRows="2" NumColumns="2">
        <Columns><Column Width="inf"/><Column Width="-5"/></Columns>
        <Rows><Row Height="nan"><Cells><Cell><Contents>
          <Content><value><Real>nan</Real></value></Content>
          <Content><value><Point><Z>inf</Z></Point></value></Content>
        </Contents></Cell></Cells></Row></Rows></TableTemplate>)"};
  for (const std::string& layout : layouts) {
    DvTcTool& tool = AddTool(L"table", L"Table",
                             "<Table><Width>8</Width><Height>4</Height>" + layout + "</Table>");
    const DvDbTableContent& table = Click().content();
    // The sizes that were left out are shared out from the whole: 8 / 2 = 4 for a column and 4 / 2
    // = 2 for a row.
    EXPECT_DOUBLE_EQ(table.column(0).size, 4);
    EXPECT_DOUBLE_EQ(table.row(0).size, 2);
    for (const DvCellContent& content : table.cell(0, 0).contents) EXPECT_EQ(content.text(), L"");
    // Frees the name "Table", so that the click in the next round finds the next tool.
    tool.SetName(L"Tried");
  }
}

TEST_F(TableTool, ImpossibleSizeMakesNoTable) {
  int number = 0;
  // The data without any XML fails as well. 65536 times 65536 is 2 to the power of 32, which would
  // wrap to 0 in 32 bits and look small. The last template asks for 1001 * 1000 = 1,001,000 cells.
  for (const std::string& data : {
           std::string(),
           std::string(R"(<Table><Rows NumRows="0"/></Table>)"),
           std::string(R"(<Table><Rows NumRows="65536"/><Columns NumColumns="65536"/></Table>)"),
           "<Table>" + kTwoByTwo + R"(<TableTemplate NumRows="-1"/></Table>)",
           "<Table>" + kTwoByTwo + R"(<TableTemplate NumRows="1001" NumColumns="1000"/></Table>)",
       }) {
    AddTool(L"table", L"Table", data);
    // All these tools have the same name, so each is clicked by its number, counted from 1.
    EXPECT_THAT(RunFailing("click " + std::to_string(++number) + " 0,0"),
                HasSubstr("The table could not be made."));
  }
  // A refused click must not leave a half-made table behind.
  EXPECT_THAT(ModelSpaceIds(Drawing()), testing::IsEmpty());
}

}  // namespace
