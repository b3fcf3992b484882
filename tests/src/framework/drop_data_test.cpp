#include "src/framework/drop_data.h"

#include <gmock/gmock.h>

#include "src/framework/content_tool.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;
using Descriptor = CONTENT_DROP_DESCRIPTOR;

PaletteDropData Classified(CLIPFORMAT format, const STGMEDIUM& medium) {
  return PaletteDropData::Classify(CreateDataObject(format, medium));
}

Bytes BytesOfText(std::string_view text) { return {text.begin(), text.end()}; }

// One button, whose first text claims that length.
Bytes ToolbarBlock(int32_t count, int32_t nameLength) {
  Bytes items;
  ByteWriter writer(items);
  writer.Write(count).Write<int32_t>(1).Write(nameLength).WriteText(L"Line");
  for (const std::wstring_view text : {L"ID", L"\x03\x03_LINE\n\r", L"", L"", L"", L""}) {
    writer.Write<uint32_t>(2 * text.size()).WriteText(text);
  }
  Bytes block;
  ByteWriter(block).Write<uint32_t>(items.size()).WriteBytes(items);
  return block;
}

TEST(DropData, HatchTextIsSplitAtItsFirstSemicolon) {
  const Bytes block = *EncodeDescriptor(
      {.kind = Descriptor::kHatch, .name = L"A;B;CD", .patternFile = L"mine.pat"});
  EXPECT_EQ(block.size(), 1152U);
  const PaletteDropData drop = Classified(DvTcNativeFormat(), block);
  EXPECT_EQ(drop.kind, PaletteDropData::kContent);
  EXPECT_EQ(drop.header.patternFile, L"mine.pat");
  EXPECT_EQ(drop.header.name, L"A;B;CD");
}

// Cut to fit, the path would be that of whatever file has its beginning.
TEST(DropData, PathThatFillsItsFieldIsKeptAndALongerOneIsNeverCut) {
  const CString start = L"C:\\" + CString(std::wstring(255, L'a'));
  const CString longest = start + L"b";
  const Bytes block = *EncodeDescriptor({.drawingPath = longest, .sourcePath = longest});
  const PaletteDropData drop = Classified(DvTcNativeFormat(), block);
  EXPECT_EQ(drop.header.drawingPath, longest);
  EXPECT_EQ(drop.header.sourcePath, longest);
  EXPECT_FALSE(EncodeDescriptor({.drawingPath = longest + L"c"}));
  // The field counts units of UTF-16, of which this character takes two.
  EXPECT_FALSE(EncodeDescriptor({.sourcePath = start + L"\U0001F6AA"}));
}

// Where the source path only names the source, the tool keeps it whole and the field is left empty.
TEST(DropData, LongSourcePathIsRefusedOnlyWhereItIsOpened) {
  const CString longer = L"C:\\" + CString(std::wstring(260, L'a'));
  for (const Descriptor::Kind kind :
       {Descriptor::kEntities, Descriptor::kDrawingFile, Descriptor::kXref}) {
    EXPECT_FALSE(EncodeDescriptor({.kind = kind, .sourcePath = longer})) << kind;
  }
  EXPECT_FALSE(EncodeDescriptor({.kind = Descriptor::kRasterImage, .sourcePath = longer}));
  for (const Descriptor& descriptor :
       {Descriptor{.kind = Descriptor::kBlock, .drawingPath = L"C:\\t.dwg", .sourcePath = longer},
        Descriptor{.kind = Descriptor::kBlockWithAttributes,
        .drawingPath = L"C:\\t.dwg",
        .sourcePath = longer},
        Descriptor{
            .kind = Descriptor::kRasterImage, .drawingPath = L"C:\\t.dwg", .sourcePath = longer}}) {
    const std::optional<Bytes> block = EncodeDescriptor(descriptor);
    ASSERT_TRUE(block) << descriptor.kind;
    const PaletteDropData drop = Classified(DvTcNativeFormat(), *block);
    EXPECT_EQ(drop.header.drawingPath, L"C:\\t.dwg");
    EXPECT_EQ(drop.header.sourcePath, L"");
  }
}

TEST(DropData, MalformedDescriptorsAreRefused) {
  Bytes endlessHatchText = *EncodeDescriptor({.kind = Descriptor::kHatch, .name = L"BRICK"});
  endlessHatchText.resize(1122);
  Bytes endlessPath(Descriptor::kHeaderSize);
  std::fill_n(endlessPath.begin(), 520, 'x');
  for (const Bytes& block : {Bytes(1119), endlessHatchText, endlessPath}) {
    EXPECT_FALSE(Classified(DvTcNativeFormat(), block).valid) << block.size();
  }
}

TEST(DropData, ToolbarItemsAreBoundedByTheirBlock) {
  const auto read = [](const Bytes& block) {
    return DvTcReadToolbarItems(CreateDataObject(DvTcToolbarItemFormat(), block));
  };
  EXPECT_EQ(read(ToolbarBlock(1, 8)).value().at(0).macro, L"^C^C_LINE;^M");
  for (const auto& [count, length] :
       {std::pair{-1, 8}, {INT32_MAX, 8}, {1, 7}, {1, -2}, {1, 4000}}) {
    EXPECT_FALSE(read(ToolbarBlock(count, length))) << count << ' ' << length;
  }
}

TEST(DropData, WebFormatsYieldOnlyDrawings) {
  const auto package = [](std::string_view xml) {
    return Classified(RegisterClipboardFormatW(L"CF_ZLINK_PKGSTM"), CreateStream(BytesOfText(xml)))
        .webItems;
  };
  EXPECT_THAT(package(R"(<package><dataset defaultsrc="d.dwg">
                  <datasrc clipformat="cf_zlink.DWG"><datafile src="a.DWG"/></datasrc>
                  <datasrc clipformat="CF_ZLINK.dwg"><datafile src="b.txt"/></datasrc></dataset></package>)"),
              ElementsAre(L"a.DWG"));
  EXPECT_THAT(package(R"(<package><dataset defaultsrc="d.dwg"/></package>)"),
              ElementsAre(L"d.dwg"));
  EXPECT_THAT(package(R"(<package><dataset defaultsrc="d.dwg"><datasrc/></dataset></package>)"),
              ElementsAre());

  const CLIPFORMAT url = RegisterClipboardFormatW(L"CF_ZLINK_DEFURL");
  EXPECT_THAT(Classified(url, BytesOfText({"u.dwg", 6})).webItems, ElementsAre(L"u.dwg"));
  EXPECT_FALSE(Classified(url, BytesOfText("unterminated.dwg")).valid);
}

}  // namespace
