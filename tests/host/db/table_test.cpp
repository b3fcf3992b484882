/*
 * Checks tables in memory, as drawn and as filed. Grid and Put build a content, tests format or
 * merge it, and a DvDbTable made from it is measured, drawn or turned into a template. Drawn
 * passes the table to a Recorder, which keeps texts with their positions and merely counts parts.
 * Rows run down from y 0, so positions inside a table are negative in y.
 */
#include "host/db/table/table.h"

#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/table/data_link.h"
#include "host/db/table/table_look.h"
#include "platform/text/format.h"
#include "tests/support/drawings.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;

// Stands in for a row or column index where a format applies to a whole column or row.
constexpr int32_t kWhole = DvDbTableContent::kWhole;

// Rows 1 high and columns 10 wide.
DvDbTableContent Grid(int32_t rows, int32_t columns) {
  DvDbTableContent table;
  // Sizes are set while there is one row and one column, because those added afterwards take them
  // over.
  table.setSize(1, 1);
  table.editRow(0).size = 1;
  table.editColumn(0).size = 10;
  table.setSize(rows, columns);
  return table;
}

void Put(DvDbTableContent& table, int32_t row, int32_t column, DvCellContent::Data data) {
  table.editCell(row, column).contents.push_back({std::move(data)});
}

struct Recorder final : DvGiWorldDraw {
  void polyline(std::span<const DvGePoint3d>, bool) override {}
  void fill(std::span<const DvGePoint3dArray>) override {}
  void text(const DvGiText& text) override {
    texts.push_back(Format(L"%s@%.2f,%.2f", text.text, text.position.x, text.position.y));
  }
  void part(const DvDbEntity&, const DvGeMatrix3d&) override { ++parts; }

  CStringArray texts;
  int parts = 0;
};

Recorder Drawn(const DvDbTable& table) {
  Recorder recorder;
  table.worldDraw(recorder);
  return recorder;
}

TEST(Table, NewDrawingHasTheStandardStyleWhoseCellStylesAnswerInEitherSpelling) {
  DvDbDatabase database;
  const auto style = OpenForRead<DvDbTableStyle>(database.tablestyle());
  EXPECT_EQ(style->name(), L"Standard");
  EXPECT_EQ(&style->cellStyle(L"title"), &style->cellStyle(L"_TITLE"));
  EXPECT_EQ(&style->cellStyle(L"Unknown"), &style->cellStyle(L"Data"));
  EXPECT_EQ(style->textStyle(L"Data"), database.textstyle());
  EXPECT_EQ(PostTableStyle(database, L"STANDARD", std::make_unique<DvDbTableStyle>()).status(),
            eDuplicateKey);
}

TEST(Table, EachCopyOptionLeavesOutWhatItNamesAndNothingElse) {
  DvDbDatabase database;
  DvDbTableContent source = Grid(3, 4);
  Put(source, 1, 0, DvValue::fromString(L"label"));
  Put(source, 2, 0, DvValue::fromLong(7));
  Put(source, 2, 1, DvCellField{L"%<Date>%"});
  Put(source, 2, 2, DvCellFormula{L"=A3"});
  Put(source, 2, 3, DvCellBlock{OpenModelSpace(database).id()});
  source.editCell(2, 0).contents[0].format.set(&DvContentFormat::textHeight, 3);
  source.editCell(0, 0).dataLink = AddDataLink(database, L"Prices", {}).id();
  source.editCell(0, 1).style = L"Note";

  const TableCopyOption options[] = {kTableCopySkipLabelCells, kTableCopySkipDataCells,
                                     kTableCopySkipFields,     kTableCopySkipFormulas,
                                     kTableCopySkipBlocks,     kTableCopySkipDataLinks,
                                     kTableCopySkipCellStyles};
  for (size_t skipped = 0; skipped < std::size(options); ++skipped) {
    const DvDbTable table(source, options[skipped]);
    const DvDbTableContent& made = table.content();
    const auto gone = [&](int row, int column) {
      // A content that is left out keeps its entry and its format and loses its data, so at(0)
      // finds it under each option.
      return made.cell(row, column).contents.at(0).holdsNothing();
    };
    std::vector<bool> expected(std::size(options));
    // The options stand in the order of the checks below, and the one in force is the one that may
    // leave a gap.
    expected[skipped] = true;
    EXPECT_THAT(expected,
                ElementsAre(gone(1, 0), gone(2, 0), gone(2, 1), gone(2, 2), gone(2, 3),
                            made.cell(0, 0).dataLink.isNull(), made.cell(0, 1).style.IsEmpty()));
    EXPECT_EQ(made.cell(2, 0).contents[0].format.textHeight, 3);
  }
}

TEST(Table, MergedRangesStayInsideTheTableAndApartFromEachOther) {
  DvDbTableContent table = Grid(4, 4);
  EXPECT_EQ(table.mergeCells({2, 2, 4, 3}), eInvalidInput);
  EXPECT_EQ(table.mergeCells({2, 2, 1, 3}), eInvalidInput);
  table.mergeCells({0, 2, 1, 3});
  table.mergeCells({1, 0, 3, 3});
  table.mergeCells({2, 1, 3, 2});
  table.setSize(3, 4);
  // The second range loses columns 2 and 3 to the first, which holds them in row 1, and row 3 when
  // the table shrinks. Of the third nothing is left: column 1 is taken, and in three rows the rest
  // would be the single cell 2,2.
  EXPECT_THAT(table.mergedRanges(), ElementsAre(DvCellRange{0, 2, 1, 3}, DvCellRange{1, 0, 2, 1}));
}

TEST(Table, TemplateHandsInheritedFormatsToTheContents) {
  DvDbTableContent content = Grid(1, 2);
  content.editFormat(kWhole, 0).content.set(&DvContentFormat::alignment, kTopRight);
  content.editFormat(kWhole, 0).content.set(&DvContentFormat::textHeight, 1);
  content.editFormat(0, 0).content.set(&DvContentFormat::textHeight, 2);
  const DvDbTableTemplate made = DvDbTable(content, 0).createTemplate();
  const DvContentFormat& format = made.cell(0, 0).contents.at(0).format;
  // The alignment comes from the column and the height from the cell, which beats the column's 1.
  // The mask names what is set, so nothing else may be handed on.
  EXPECT_EQ(format.mask, DvContentFormat::kAlignment | DvContentFormat::kTextHeight);
  EXPECT_EQ(format.textHeight, 2);
  EXPECT_TRUE(made.cell(0, 1).contents.empty());
  EXPECT_EQ(made.row(0).style, L"_TITLE");
}

TEST(Table, GridLineComesFromTheNearestFormatThatSetsIt) {
  DvDbTableContent table = Grid(3, 2);
  const auto weigh = [&](int row, int column, GridLineType type, int weight) {
    table.editFormat(row, column)
        .gridLine(type)
        .set(&DvGridProperty::lineWeight, LineWeight(weight));
  };
  weigh(kWhole, 0, kHorzTop, 10);
  weigh(kWhole, 0, kHorzInside, 20);
  weigh(1, kWhole, kHorzBottom, 30);
  weigh(2, 1, kHorzTop, 40);
  const DvTableLook look(table);
  const auto above = [&](int row, int column) {
    const auto before = row > 0 ? std::optional(DvCellAddress{row - 1, column}) : std::nullopt;
    return look.gridLine(DvTableLook::kHorizontal, before, DvCellAddress{row, column}).lineWeight;
  };
  // Row 1's bottom of 30 beats the column's inside line of 20, and the top of 40 set on cell 2,1
  // beats the row in turn. Column 1 has nothing set between rows 0 and 1, so the default remains.
  EXPECT_THAT((std::vector{above(0, 0), above(1, 0), above(2, 0), above(2, 1), above(1, 1)}),
              ElementsAre(10, 20, 30, 40, kLnWtByBlock));
}

TEST(Table, ContentsAreFormattedAndAlignedInTheirMergedCell) {
  DvDbTableContent content = Grid(2, 2);
  content.mergeCells({0, 0, 0, 1});
  Put(content, 0, 0, DvValue::fromDate(86400));
  Put(content, 0, 1, DvValue::fromString(L"covered"));
  Put(content, 1, 1, DvValue::fromDouble(2.5));
  DvContentFormat& format = content.editFormat(kWhole, 1).content;
  format.set(&DvContentFormat::format, L"%.3f");
  format.set(&DvContentFormat::alignment, kBottomRight);
  format.set(&DvContentFormat::textHeight, 0.2);
  content.editFormat(0, kWhole).content.set(&DvContentFormat::textHeight, 0.4);
  const Recorder drawn = Drawn(DvDbTable(content, 0));
  // The date is 10 * 0.7 * 0.4 = 2.8 wide and centred in the merged 20, so it starts at 10 - 1.4 =
  // 8.6. The number is 0.7 wide and ends 0.06 short of the right edge: 20 - 0.06 - 0.7 = 19.24.
  // The covered content is not drawn.
  EXPECT_THAT(drawn.texts, ElementsAre(L"1970-01-02@8.60,-0.70", L"2.500@19.24,-1.94"));
  EXPECT_EQ(drawn.parts, 6);
}

TEST(Table, BrokenTableRepeatsItsLabelsInEachPart) {
  DvDbTableContent content = Grid(7, 1);
  Put(content, 0, 0, DvValue::fromString(L"T"));
  const struct {
    DvTableBreak::Direction direction;
    bool repeat;
    const wchar_t* extents;
    size_t titles;
  } cases[] = {{DvTableBreak::kRight, false, L"0,-4 21,0", 1},
               {DvTableBreak::kLeft, true, L"-22,-4 10,0", 3},
               {DvTableBreak::kVertical, true, L"0,-13 10,0", 3}};
  for (const auto& [direction, repeat, extents, titles] : cases) {
    DvDbTable table(content, 0);
    // Parts are at most 4 high and 1 apart. Without repeats 7 rows split into 4 and 3, which is 10
    // + 1 + 10 = 21 wide. With repeats two label rows head each part and leave room for 2 of the
    // other 5, so there are three parts; stacked they take 4 + 1 + 4 + 1 + 3 = 13.
    table.editBreakSettings() = {true, direction, repeat, false, 4, 1};
    const DvDbExtents box = table.getGeomExtents();
    EXPECT_EQ(ToFieldText(box.minPoint()) + L" " + ToFieldText(box.maxPoint()), extents);
    EXPECT_EQ(Drawn(table).texts.size(), titles);
  }
}

TEST(Table, FileKeepsWhatIsSetEvenWhereItEqualsTheDefault) {
  const auto drawing = DrawingFrom(R"(
    <Block name="Mark"><Line start="0,0" end="1,1"/></Block>
    <Table>
      <Column/><Column/>
      <Row>
        <Cell integer="0" textHeight="0.18"><Format background="None"><Top invisible="0"/></Format></Cell>
        <Cell><Content text=""/><Content block="Mark" textStyle="Standard"/></Cell>
      </Row>
    </Table>)");
  const std::string text = DrawingText(*drawing);
  for (const char* kept :
       {R"(integer="0" textHeight="0.18")", R"(background="None")", R"(<Top invisible="0")",
        R"(<Content text="")", R"(<Content block="Mark" textStyle="Standard")"}) {
    EXPECT_THAT(text, testing::HasSubstr(kept));
  }
}

TEST(Table, FileWithAnImpossibleTableIsRefused) {
  const ScratchFolder folder;
  // The cases are a column without rows, more cells than columns, and a block that contains itself
  // through a cell of its own table.
  for (const std::string body :
       {"<Table><Column/></Table>", "<Table><Column/><Row><Cell/><Cell/></Row></Table>",
        R"(<Block name="Loop"><Table><Column/><Row><Cell block="Loop"/></Row></Table></Block>)"}) {
    DvDbDatabase drawing(DvDbDatabase::kEmpty);
    EXPECT_EQ(drawing.readFile(folder.Write(L"table.dwg", "<Drawing>" + body + "</Drawing>")),
              eFileDamaged)
        << body;
  }
}

TEST(Table, RowsShrinkInProportionButNotBelowTheirText) {
  DvDbTableContent content = Grid(4, 1);
  content.editRow(3).size = 5;
  DvDbTable table(content, 0);
  table.setHeight(1.6);
  // Rows of 1, 1, 1 and 5 shrink by 1.6 / 8 = 0.2. Row 2 would get 0.2, less than a text of 0.18
  // with a margin of 0.06 on either side, so it stops at 0.3; row 3 gets its 1.
  EXPECT_DOUBLE_EQ(table.content().row(2).size, 0.18 + 2 * 0.06);
  EXPECT_DOUBLE_EQ(table.content().row(3).size, 1);
}

}  // namespace
