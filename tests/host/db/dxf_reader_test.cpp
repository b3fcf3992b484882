/*
 * Feeds small DXF files to the reader and checks the resulting drawing, the report and the
 * refusals. The samples are written as group codes and values separated by spaces, and Dxf puts
 * them on lines of their own before the text goes to a scratch folder. From there readFile or
 * dxfIn fills a database, which Outline sums up as kinds with their extents and DrawingText as the
 * host's own format. The tests cover unknown content, forward references, numbers out of range,
 * truncated files, names of sheets and code pages.
 */
#include <gmock/gmock.h>

#include "tests/support/drawings.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Mixes what the reader must understand with what it must pass over: an unknown header variable
// with a bad number, a whole unknown section, comments in the middle of an entity, and an
// application's group in braces whose 10 must not become the line's start. Several names are used
// before they are defined or in another case, such as Dashed for DASHED, Inner inside Outer, and
// outer for Outer.
const std::string kSample = R"(999 comment
  0 SECTION 2 HEADER 9 $OTHER 70 x 9 $INSUNITS 70 4 9 $INSBASE 10 1 20 2 30 0 0 ENDSEC
  0 ENDSEC
  0 SECTION 2 NOVELTIES 0 LINE 10 nonsense 0 ENDSEC
  0 SECTION 2 TABLES
    0 TABLE 2 LAYER 0 LAYER 2 Walls 62 -1 6 Dashed 370 50 0 ENDTAB
    0 TABLE 2 LTYPE 0 LTYPE 2 DASHED 40 3 49 2 49 -1 0 ENDTAB
    0 TABLE 2 STYLE 0 STYLE 2 Notes 3 notes.ttf 41 0.8 0 ENDTAB
  0 ENDSEC
  0 SECTION 2 BLOCKS
    0 BLOCK 2 *Paper_Space 0 LINE 0 ENDBLK
    0 BLOCK 2 Outer 0 INSERT 2 Inner 0 ATTDEF 2 NO 3 Number 70 8 0 ENDBLK 0 ENDBLK
    0 BLOCK 2 Inner 10 1 20 0 0 LINE 10 1 11 2 21 1 0 ENDBLK
  0 ENDSEC
  0 SECTION 2 ENTITIES
    0 LINE 102 {OTHER 10 77 102 } 8 Walls 420 66051 10 0 20 0 999 comment 11 +1.0E1 21 5
    0 POINT 8 Undeclared 10 3 20 4
    0 SPLINE 0 POLYLINE 0 VERTEX 0 VERTEX 0 SEQEND 0 SPLINE 0 ENDBLK
    0 CIRCLE 10 5 40 1 230 -1
    0 ARC 40 2 50 90 51 180
    0 ELLIPSE 11 4 40 0.5 41 0 42 6.283186
    0 LWPOLYLINE 70 1 10 0 20 0 10 2 20 0 42 1
    0 TEXT 1 \U+00C4b 7 Notes 40 10 72 2 11 14 21 0
    0 MTEXT 3 a 1 b\Pc 40 3
    0 INSERT 66 1 2 outer 10 10 41 2 42 2 50 90 0 ATTRIB 2 NO 1 7 70 1 0 SEQEND
  0 ENDSEC 0 EOF)";

TEST(DxfReader, ReadsWhatItKnowsAndCountsTheRest) {
  const ScratchFolder folder;
  // Both line endings have to give the same result. The extension is in capitals, and readFile
  // must still recognise the format.
  for (const char* lineEnd : {"\n", "\r\n"}) {
    DvDbDatabase database(DvDbDatabase::kEmpty);
    ASSERT_EQ(database.readFile(folder.Write(L"a.DXF", Dxf(kSample, lineEnd))), eOk)
        << ToUtf8(database.readReport());
    // The vertices and the end of the old-style polyline belong to it and are not counted on their
    // own. The line in paper space is dropped without a mention.
    EXPECT_EQ(database.readReport(), L"left out 1 POLYLINE, 2 SPLINE");
    // The extents are worked out by hand. The circle's extrusion of -1 mirrors x, so centre 5
    // becomes -5 and the box runs from -6 to -4. The inserted line runs from 0,0 to 1,1 once the
    // base point 1,0 is taken off; scaled by 2, turned by 90 degrees and moved by 10, it fills 8,0
    // to 10,2.
    EXPECT_THAT(Outline(database),
                ElementsAre("line 0,0,10,5", "point 3,4,3,4", "circle -6,-1,-4,1", "arc -2,0,0,2",
                            "ellipse -4,-2,4,2", "polyline 0,0,2,1", "text 0,0,14,10",
                            "mtext 0,-8,4.2,0", "insert 8,0,10,2"));
    // Two values change form on the way: colour -1 means colour 1 on a layer that is off, and the
    // true colour 66051 is 1 * 65536 + 2 * 256 + 3, hence RGB:1,2,3.
    for (const char* part :
         {R"(insunits="4")", R"(insbase="1,2")", R"(<Dash length="-1"/>)",
          R"(<Layer name="Walls" color="1" linetype="Dashed" lineweight="50" off="true"/>)",
          R"(<TextStyle name="Notes" file="notes.ttf" xScale="0.8"/>)", R"(color="RGB:1,2,3")",
          R"(tag="NO" prompt="Number" preset="true")", R"(text="Äb" height="10" style="Notes")",
          R"(<Attribute tag="NO" invisible="true" text="7"/>)"}) {
      EXPECT_THAT(DrawingText(database), HasSubstr(part));
    }
  }
}

// The table of block records comes after the styles, and a linetype names its dashes' text style by
// a handle that is only defined after it.
TEST(DxfReader, BlocksKeepTheirUnitsAndDashesTheirTextsAndShapes) {
  // Flag 3 in group 74 combines text with a fixed rotation, and 4 marks a shape. Handle 1F leads
  // to Notes, while 2A is defined nowhere, so the shape is kept without a style. The handle zz is
  // not hexadecimal and must not make the file fail.
  const std::string dxf = R"(0 SECTION 2 HEADER 9 $INSUNITS 70 4 0 ENDSEC
  0 SECTION 2 TABLES
    0 TABLE 2 LTYPE 0 LTYPE 2 GAS 3 Gas 40 1.75
      49 1 74 0 49 -0.5 74 3 75 0 340 1F 46 0.1 50 90 44 -0.1 45 -0.05 9 G\U+00C4S
      49 -0.25 74 4 75 131 340 2A 46 2 0 ENDTAB
    0 TABLE 2 STYLE 0 STYLE 5 1F 2 Notes 3 notes.shx 0 STYLE 5 zz 2 Odd 0 ENDTAB
    0 TABLE 2 BLOCK_RECORD 0 BLOCK_RECORD 2 *Model_Space 70 4 0 BLOCK_RECORD 2 *Paper_Space1 70 1
      0 BLOCK_RECORD 2 Bolt 70 1 0 BLOCK_RECORD 2 Nut 70 99999 0 ENDTAB
  0 ENDSEC
  0 SECTION 2 BLOCKS
    0 BLOCK 2 Bolt 0 LINE 11 1 0 ENDBLK 0 BLOCK 2 Nut 0 LINE 11 1 0 ENDBLK
  0 ENDSEC 0 SECTION 2 ENTITIES 0 INSERT 2 Bolt 0 ENDSEC 0 EOF)";
  const ScratchFolder folder;
  DvDbDatabase database(DvDbDatabase::kEmpty);
  ASSERT_EQ(database.readFile(folder.Write(L"a.dxf", Dxf(dxf, "\n"))), eOk)
      << ToUtf8(database.readReport());
  const std::string text = DrawingText(database);
  for (const char* part :
       {R"(<Block name="Bolt" units="1">)", R"(<Dash length="1"/>)",
        R"(<Dash length="-0.5" style="Notes" text="GÄS" ucsOriented="true" offset="-0.1,-0.05" )"
        R"(rotation="1.5707963267948966" scale="0.1"/>)",
        R"(<Dash length="-0.25" shape="131" scale="2"/>)"}) {
    EXPECT_THAT(text, HasSubstr(part));
  }
  EXPECT_THAT(text, testing::Not(HasSubstr("Paper_Space1")));
  // Nut's unit of 99999 is out of range, so the tag may carry an origin but no units.
  EXPECT_THAT(text, testing::ContainsRegex(R"(<Block name="Nut"( origin="[^"]*")?>)"));
}

// 65541 and 65537 would be 5 and 1 if they were cut to a short.
TEST(DxfReader, SettingBeyondAShortKeepsTheDefault) {
  const ScratchFolder folder;
  DvDbDatabase database(DvDbDatabase::kEmpty);
  ASSERT_EQ(database.readFile(folder.Write(
                L"a.dxf", Dxf("0 SECTION 2 HEADER 9 $INSUNITS 70 65541 9 $MEASUREMENT 70 65537 "
                              "0 ENDSEC 0 EOF",
                              "\n"))),
            eOk);
  const std::string text = DrawingText(database);
  // These lines rule out the cut values and do not state the defaults, so they would fail if a
  // default were itself 5 or 1.
  EXPECT_THAT(text, testing::Not(HasSubstr(R"(insunits="5")")));
  EXPECT_THAT(text, testing::Not(HasSubstr(R"(measurement="1")")));
}

TEST(DxfReader, FileThatIsCutShortAnywhereIsRefused) {
  const ScratchFolder folder;
  const std::string text = Dxf(kSample);
  // Starts with an empty file and cuts at every 13th character, which falls in codes, values and
  // line ends alike. The bound leaves out the text that lacks just its last character.
  for (size_t length = 0; length < text.size() - 1; length += 13) {
    EXPECT_EQ(DvDbDatabase().dxfIn(folder.Write(L"a.dxf", text.substr(0, length))), eFileDamaged);
  }
}

TEST(DxfReader, DamageIsRefusedWithItsReason) {
  const ScratchFolder folder;
  std::string thirteenDashes;
  for (int dash = 0; dash < 13; ++dash) thirteenDashes += " 49 1";
  const std::pair<std::string, std::string> cases[] = {
      {"2 ENTITIES 0 LINE 10 nan", "line 6: this LINE"},
      {"2 TABLES 0 LTYPE 2 Long" + thirteenDashes, "line 6: a linetype has at most 12 dashes"},
      {"2 ENTITIES 0 LINE 62 1e30", "this LINE"},
      {"2 ENTITIES 0 LINE ten 1", "breaks off"},
      {"2 ENTITIES 0 MTEXT 71 99", "this MTEXT"},
      {"2 ENTITIES 0 INSERT 2 Absent", "\"Absent\" is not defined"},
      {"2 BLOCKS 0 BLOCK 2 A 0 INSERT 2 A 0 ENDBLK", "contains itself"},
  };
  for (const auto& [section, reason] : cases) {
    DvDbDatabase database;
    EXPECT_EQ(
        database.dxfIn(folder.Write(L"a.dxf", Dxf("0 SECTION " + section + " 0 ENDSEC 0 EOF"))),
        eFileDamaged);
    EXPECT_THAT(ToUtf8(database.readReport()), HasSubstr(reason));
  }
}

TEST(DxfReader, OnlyTheSheetsOwnNamesAreTakenForThem) {
  const ScratchFolder folder;
  // What a line in the block becomes: drawn in model space, left out of paper space, or inserted.
  const std::pair<std::string, std::string> cases[] = {
      {"*Model_Space", "line"},    {"$MODEL_SPACE", "line"},    {"*Paper_Space", ""},
      {"*paper_space12", ""},      {"$Paper_Space", ""},        {"$Model_Space_copy", "insert"},
      {"*Model_Spaces", "insert"}, {"$Paper_Space2", "insert"}, {"*Paper_Space_1", "insert"},
      {"Model_Space", "insert"},
  };
  for (const auto& [name, kind] : cases) {
    // A definition alone draws nothing, so an ordinary block is also inserted. The names of sheets
    // get no reference, and a line in the outline can then only come from the block's own content.
    const bool isBlock = kind == "insert";
    DvDbDatabase database;
    ASSERT_EQ(database.dxfIn(folder.Write(
                  L"a.dxf", Dxf("0 SECTION 2 BLOCKS 0 BLOCK 2 " + name + " 0 LINE 11 1 0 ENDBLK " +
                                "0 ENDSEC 0 SECTION 2 ENTITIES " +
                                (isBlock ? "0 INSERT 2 " + name : "") + " 0 ENDSEC 0 EOF"))),
              eOk)
        << name << ": " << ToUtf8(database.readReport());
    const std::vector<std::string> outline = Outline(database);
    EXPECT_EQ(outline.empty() ? "" : outline.front().substr(0, kind.size()), kind) << name;
    // Needed beside the check above: for an empty kind that one compares two empty strings and
    // would pass whatever was drawn.
    EXPECT_EQ(outline.size(), kind.empty() ? 0u : 1u) << name;
  }
}

TEST(DxfReader, TextsOfAnOlderFileAreInTheCodePageThatItNames) {
  const ScratchFolder folder;
  // The literal is split after \xFC because the d that follows is a hexadecimal digit and would be
  // taken into the escape.
  const std::string west =
      "B\xFCro\x96S\xFC"
      "d\x80";  // Büro–Süd€ in the Western page
  // The first case mixes bytes of the code page with a \U+ escape, so both have to be decoded in
  // one text. The second names its page in lower case.
  const std::pair<std::string, std::string> cases[] = {
      {"9 $ACADVER 1 AC1015 9 $DWGCODEPAGE 3 ANSI_1252 0 ENDSEC 0 SECTION 2 ENTITIES 0 TEXT 1 " +
           west + "\\U+2191",
       "Büro–Süd€↑"},
      {"9 $DWGCODEPAGE 3 ansi_1251 0 ENDSEC 0 SECTION 2 ENTITIES 0 MTEXT 1 \xCF\xEB\xE0\xED",
       "План"},
      // From this version on, texts are UTF-8 whatever the file says.
      {"9 $ACADVER 1 AC1021 9 $DWGCODEPAGE 3 ANSI_1252 0 ENDSEC 0 SECTION 2 ENTITIES 0 TEXT 1 "
       "Büro–Süd€",
       "Büro–Süd€"},
      // A page that is not known, or none, is read as UTF-8 where it can be and else as Latin-1.
      {"9 $ACADVER 1 AC1015 9 $DWGCODEPAGE 3 ANSI_932 0 ENDSEC 0 SECTION 2 ENTITIES 0 TEXT 1 "
       "B\xFCro",
       "Büro"},
      {"9 $ACADVER 1 AC1015 0 ENDSEC 0 SECTION 2 ENTITIES 0 TEXT 1 Büro", "Büro"},
  };
  for (const auto& [body, text] : cases) {
    DvDbDatabase database;
    ASSERT_EQ(database.dxfIn(
                  folder.Write(L"a.dxf", Dxf("0 SECTION 2 HEADER " + body + " 0 ENDSEC 0 EOF"))),
              eOk)
        << body << ": " << ToUtf8(database.readReport());
    EXPECT_THAT(DrawingText(database), HasSubstr("text=\"" + text + "\"")) << body;
  }
}

}  // namespace
