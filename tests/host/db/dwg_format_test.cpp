/*
 * Sends drawings in the text format through reading and saving and compares what comes out. A body
 * of text goes into a scratch folder, readDwgFile turns it into a database, and the result is
 * examined through Peek or written again with saveAs or DrawingText. Bare names such as out.dwg
 * land in the scratch folder, so the ScratchFolder is created before the save. Some tests hold
 * that nothing is lost on the round trip, others that damaged, cyclic or exploding drawings are
 * refused with a reason in readReport and leave the database as it was.
 */
#include <gmock/gmock.h>

#include "host/db/block_record.h"
#include "host/db/cloning.h"
#include "host/db/curves.h"
#include "host/db/dictionary.h"
#include "host/db/dimensions.h"
#include "host/db/mleader.h"
#include "host/db/records.h"
#include "tests/support/drawings.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// A class that the format has never heard of, with a list that starts out filled.
class DvDbGadget : public DvDbObject {
  DV_DECLARE_CLASS();

  // The names given here are the spellings in the file. The id becomes an attribute, the list
  // becomes repeated Size elements or, when it is empty, Size="none".
  void visitFields(DvDbFieldVisitor& visit) override {
    visit(L"partner", partner);
    visit(L"Size", sizes);
  }

  DvDbObjectId partner;
  // Starts filled so that an empty list differs from the default. Plain keeps {1, 2} and is
  // written without any Size, while Emptied has to say "none", or it would come back as {1, 2}.
  std::vector<int> sizes = {1, 2};
};

DV_DEFINE_CLASS(DvDbGadget, DvDbObject);

// In the writer's own order and spelling, and without a single default.
constexpr std::string_view kDrawing = R"(<Drawing clayer="Walls" insunits="4">
  <Linetype name="Fence">
    <Dash length="0.5"/>
    <Dash/>
    <Dash length="-0.25" style="#1"/>
  </Linetype>
  <TextStyle file="posts.shx" shapeFile="true" anchor="1"/>
  <Layer name="0" color="3" linetype=""/>
  <Layer name="Walls" color="RGB:1,2,3" linetype="Fence"/>
  <Block name="Door" origin="1,0">
    <Arc radius="0.1" end="1.5"/>
    <AttributeDefinition tag="NO" text="a &amp; b"/>
  </Block>
  <Dictionary entry="DRAV_SCALELIST">
    <Scale entry="1:10" drawingUnits="11"/>
  </Dictionary>
  <Dictionary entry="Gadgets">
    <Entry key="Alias" object="#2"/>
    <Gadget entry="Emptied" partner="#2" Size="none"/>
    <Gadget entry="Changed">
      <Size/>
      <Size value="5"/>
    </Gadget>
    <Gadget entry="Plain"/>
  </Dictionary>
  <BlockReference block="Door" scale="2" annotationScale="1:50" layer="Walls" anchor="2">
    <Attribute tag="NO" text="7"/>
  </BlockReference>
</Drawing>
)";

TEST(DwgFormat, WritesBackExactlyWhatItRead) {
  const ScratchFolder folder;
  DvDbDatabase database(DvDbDatabase::kEmpty);
  ASSERT_EQ(database.readDwgFile(folder.Write(L"in.dwg", kDrawing)), eOk)
      << ToUtf8(database.readReport());
  const auto* gadgets = Peek<DvDbDictionary>(FindNamedDictionary(database, L"Gadgets"));
  // Anchor 2 stands on the block reference near the end of the text, so the gadget refers to
  // something that is read after it.
  EXPECT_EQ(Peek<DvDbGadget>(gadgets->getAt(L"Emptied"))->partner, ModelSpaceIds(database)[0]);
  // The elements replace the starting list instead of adding to it, and the one without a value
  // reads as 1: the result is {1, 5}, not {1, 2, 1, 5}.
  EXPECT_THAT(Peek<DvDbGadget>(gadgets->getAt(L"Changed"))->sizes, testing::ElementsAre(1, 5));

  ASSERT_EQ(database.saveAs(L"out.dwg"), eOk);
  // EndsWith leaves room for whatever the writer puts ahead of the root element. From there on the
  // match is byte for byte, so order, spelling and omitted defaults all count.
  EXPECT_THAT(folder.Read(L"out.dwg"), testing::EndsWith(std::string(kDrawing)));
  // The save was given a bare name, but the database remembers the full path.
  EXPECT_EQ(database.getFilename(), folder.Path(L"out.dwg"));
}

TEST(DwgFormat, ErasedObjectsAndReferencesToThemAreNotSaved) {
  const auto database = DrawingFrom(R"(<Line anchor="a"/><Gadget entry="G" partner="#a"/>)");
  OpenForWrite<DvDbObject>(ModelSpaceIds(*database)[0])->erase();
  // The gadget itself stays and loses just the attribute that pointed to the erased line. "Line"
  // would match a Linetype element too, so this also relies on the writer leaving out the standard
  // linetypes.
  EXPECT_THAT(DrawingText(*database), Not(testing::AnyOf(HasSubstr("Line"), HasSubstr("partner"))));
}

TEST(DwgFormat, ValueThatCouldNotBeReadAgainIsNotSaved) {
  const ScratchFolder folder;
  DvDbDatabase database;
  // Past the check of new entities in model space, as a fault of the host's own could get.
  ASSERT_TRUE(OpenModelSpace(database, kForWrite)
                  ->appendDvDbEntity(std::make_unique<DvDbCircle>(DvGePoint3d(), HUGE_VAL)));
  EXPECT_EQ(database.saveAs(L"out.dwg"), eInvalidInput);
  // A refused save must not leave a file behind, not even a partial one.
  EXPECT_FALSE(PathFileExistsW(L"out.dwg"));
}

// Where the current styles are others, so that only the standard ones can be left out of a file.
// Files have always left them out.
TEST(DwgFormat, EntityThatNamesNoStyleIsInTheStandardOneWhicheverIsCurrent) {
  const ScratchFolder folder;
  constexpr std::string_view kStyled = R"(<Drawing dimstyle="Arch" mleaderstyle="Note">
    <DimStyle name="Arch"/>
    <Dictionary entry="MLeaderStyles"> <MLeaderStyle entry="Note"/> </Dictionary>
    <RotatedDimension/> <RotatedDimension style="Arch"/> <MLeader/> <MLeader style="Note"/>
  </Drawing>)";
  // Lists the style name of each entity in model space, in drawing order. Peek gives null for an
  // object of another class, which is how dimensions are told from leaders.
  const auto styles = [](const DvDbDatabase& database) {
    std::vector<CString> names;
    for (const DvDbObjectId id : ModelSpaceIds(database)) {
      const auto* dimension = Peek<DvDbDimStyledEntity>(id);
      names.push_back(dimension ? RecordName(dimension->dimensionStyle())
                                : MLeaderStyleName(Peek<DvDbMLeader>(id)->MLeaderStyle()));
    }
    return names;
  };
  const std::vector<CString> expected = {L"Standard", L"Arch", L"Standard", L"Note"};
  DvDbDatabase database(DvDbDatabase::kEmpty);
  ASSERT_EQ(database.readDwgFile(folder.Write(L"in.dwg", kStyled)), eOk)
      << ToUtf8(database.readReport());
  EXPECT_EQ(styles(database), expected);
  // The second round checks the writer. If it left out the current style's name instead of the
  // standard one's, the second dimension would come back as Standard instead of Arch.
  ASSERT_EQ(database.saveAs(L"out.dwg"), eOk);
  DvDbDatabase again(DvDbDatabase::kEmpty);
  ASSERT_EQ(again.readDwgFile(L"out.dwg"), eOk) << ToUtf8(again.readReport());
  EXPECT_EQ(styles(again), expected);
  EXPECT_EQ(RecordName(again.dimstyle()), L"Arch");
}

// The count is a copy and is used up by the loop; zero or less gives an empty string.
std::string Repeated(const std::string& part, int count) {
  std::string text;
  while (count-- > 0) text += part;
  return text;
}

// Defines blocks B0 to B<depth>, where B0 holds the innermost content and each later block refers
// to the one before it fanOut times. The text grows with depth times fanOut, but the drawn content
// with fanOut to the power of depth: 4 levels of 10 need 40 references and draw the content 10,000
// times.
std::string NestedBlocks(int depth, int fanOut, const std::string& innermost = "<Line/>") {
  std::string text = "<Block name='B0'>" + innermost + "</Block>";
  for (int level = 1; level <= depth; ++level) {
    text += "<Block name='B" + std::to_string(level) + "'>" +
            Repeated("<BlockReference block='B" + std::to_string(level - 1) + "'/>", fanOut) +
            "</Block>";
  }
  return text;
}

TEST(DwgFormat, DamageIsRefusedWithItsReasonAndLeavesNothingBehind) {
  const ScratchFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {"<Line/><Lin", "line 1"},
      {"<Spaceship/>", "no kind of object"},
      {"<Entity/>", "no kind of object"},
      {"stray text<Line/>stray text", "no kind of object"},
      {"\n<Line colour='1'/>", "line 2: Line has no field \"colour\""},
      {"<Circle radius='1e999'/>", "no value for radius"},
      {"<Circle radius='-1'/>", "make no sense"},
      {"<Line layer='Nowhere'/>", "\"Nowhere\" is not defined"},
      {"<Line anchor='a' layer='#a'/>", "not defined"},
      {"<Layer name='A'/><Layer name='a'/>", "no place or name"},
      {"<Block name='A'><Layer name='B'/></Block>", "no place or name"},
      {"<Scale entry='DRAV_LAYOUT'/>", "no place or name"},
      {"<Polyline><Vertex><Line/></Vertex></Polyline>", "does not belong"},
      {"<BlockReference/>", "make no sense"},
      {"\n<Linetype name='Long'>" + Repeated("<Dash/>", 13) + "</Linetype>",
       "line 2: a linetype has at most 12 dashes"},
      {"<Block name='A'><BlockReference block='B'/></Block>"
       "<Block name='B'><BlockReference block='A'/></Block>",
       "contains itself"},
      {"<Block name='A'><BlockReference block='*Model_Space'/></Block>", "contains itself"},
      {NestedBlocks(500, 1), "too deeply"},
      {NestedBlocks(20, 10), "too long"},
      {NestedBlocks(5, 10, "<Hatch objectType='1'/>"), "too long"},
      {NestedBlocks(4, 10,
                    "<Table>" + Repeated("<Column/>", 60) + Repeated("<Row/>", 60) + "</Table>"),
       "too long"},
      // Shows only its boundary, and finds that out the slow way each time.
      {NestedBlocks(4, 10,
                    "<Hatch patternType='0' spacing='5e-6'><Loop><Vertex value='0,0'/>"
                    "<Vertex value='1,0'/><Vertex value='1,1'/></Loop></Hatch>"),
       "too long"},
  };
  // A fresh database is the yardstick: after a refused read the target must write the same text as
  // one that never read anything.
  const std::string untouched = DrawingText(DvDbDatabase());
  for (const auto& [body, reason] : cases) {
    DvDbDatabase database;
    EXPECT_EQ(database.readDwgFile(folder.Write(L"bad.dwg", "<Drawing>" + body + "</Drawing>")),
              eFileDamaged);
    EXPECT_THAT(ToUtf8(database.readReport()), HasSubstr(reason)) << body.substr(0, 80);
    EXPECT_EQ(DrawingText(database), untouched);
  }
  // A file that is not there has its own status and is not reported as damage.
  EXPECT_EQ(DvDbDatabase().readDwgFile(L"absent.dwg"), eFileNotFound);
}

// The host trusts only what it wrote itself, and only as long as the file stays as it wrote it.
TEST(DwgFormat, TemporaryDrawingThatChangedSinceTheHostWroteItIsCheckedAgain) {
  const ScratchFolder folder;
  const CString path = folder.Path(L"paste.dwg");
  ASSERT_EQ(DvDbDatabase().saveAs(path, Durability::kTemporary), eOk);
  EXPECT_EQ(DvDbDatabase().readDwgFile(path), eOk);

  ASSERT_EQ(DvDbDatabase().saveAs(path, Durability::kTemporary), eOk);
  // Same path as the save just above, but other content. The two blocks contain each other, so a
  // read that still relied on the earlier save would let the cycle in.
  folder.Write(L"paste.dwg",
               "<Drawing><Block name='A'><BlockReference block='B'/></Block>"
               "<Block name='B'><BlockReference block='A'/></Block></Drawing>");
  DvDbDatabase database;
  EXPECT_EQ(database.readDwgFile(path), eFileDamaged);
  EXPECT_THAT(ToUtf8(database.readReport()), HasSubstr("contains itself"));
}

TEST(DwgFormat, ExternalReferencesCannotMultiplyADrawingWithoutBound) {
  const ScratchFolder folder;
  const auto write = [&](std::wstring_view name, const std::string& blocks) {
    return folder.Write(name, "<Drawing>" + blocks + "<BlockReference block='B4'/></Drawing>");
  };
  // Each file alone draws its innermost content 10,000 times. Here that content is a reference to
  // inner.dwg, so together they would draw 10,000 times 10,000, or 100 million, lines.
  const CString path = write(
      L"outer.dwg", "<Block name='X' path='inner.dwg'/><Block name='Self' path='outer.dwg'/>" +
                        NestedBlocks(4, 10, "<BlockReference block='X'/>"));
  write(L"inner.dwg", NestedBlocks(4, 10));
  DvDbDatabase database;
  // Opening the outer drawing succeeds; the excess is reported when the references are reloaded.
  ASSERT_EQ(database.readFile(path), eOk);
  const DvDbReloadedXrefs reloaded = dvdbReloadXrefs(database);
  // The drawing that refers to itself is the single entry in this list. The one that grows too
  // large is reported in the problem text instead.
  ASSERT_EQ(reloaded.missing.size(), 1U);
  EXPECT_EQ(reloaded.missing[0].path, L"outer.dwg");
  EXPECT_EQ(reloaded.missing[0].reason, L"It is this drawing itself");
  EXPECT_THAT(ToUtf8(reloaded.problem), HasSubstr("too long"));
}

}  // namespace
