/*
 * Checks how records and entities pass from one drawing to another: by copying entities, cloning
 * blocks, inserting whole drawings and attaching external references. Source and target are mostly
 * built from short texts, and the target is judged by its own text and outlines afterwards. Where
 * an operation is refused or taken back, the text from before must come out again unchanged.
 */
#include "host/db/cloning.h"

#include <gmock/gmock.h>

#include <fstream>

#include "host/db/block_record.h"
#include "host/db/curves.h"
#include "host/db/records.h"
#include "tests/support/drawings.h"
#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Clones a single block, found by name, into the target's block table. The mapping is dropped, so
// this suits tests that look only at the status and the target.
ErrorStatus CloneBlock(const DvDbDatabase& source, std::wstring_view name, DvDbDatabase& target,
                       DuplicateRecordCloning rule) {
  DvDbIdMapping mapping;
  return source.wblockCloneObjects(std::array{FindRecord<DvDbBlockTableRecord>(source, name)},
                                   target.symbolTableId(SymbolTableKind::kBlocks), mapping, rule);
}

TEST(Cloning, CopiesBringWhatTheTargetLacksAndUseWhatItHas) {
  // Garden is reached only through a circle inside the block, and the text style only through
  // Garden's linetype, so the copy has to follow references several steps deep. Nothing refers to
  // Unused.
  auto source = DrawingFrom(R"(
    <TextStyle file="posts.shx" anchor="posts"/>
    <Linetype name="Fence"><Dash style="#posts"/></Linetype>
    <Layer name="Garden" linetype="Fence"/> <Layer name="Walls" color="1"/> <Layer name="Unused"/>
    <Dictionary entry="DRAV_SCALELIST"><Scale entry="Double" drawingUnits="2"/></Dictionary>
    <Block name="*U1"><Circle layer="Garden"/></Block>
    <BlockReference block="*U1" layer="Walls" annotationScale="Double">
      <Attribute tag="T" invisible="true"/>
    </BlockReference>)");
  // The font and the layer differ from the source's only in letter case, and *U1 is another block
  // under the same name.
  const auto target = DrawingFrom(R"(
    <TextStyle file="POSTS.shx"/> <Layer name="WALLS" color="2"/> <Block name="*U1"><Line/></Block>)");

  const CopiedEntities copied = CopyEntities(ModelSpaceIds(*source), ModelSpaceId(*target),
                                             DvGeMatrix3d::translation({10, 0}));
  // The copies have to stand on their own: anything in the target that still led into the source
  // would now lead nowhere.
  source.reset();

  EXPECT_EQ(copied.ids, ModelSpaceIds(*target));
  // This reaches 2 each way round the shifted point 10,0, as a circle does, so the reference shows
  // the copied block and not the line in the target's own *U1.
  EXPECT_THAT(Outline(*target), ElementsAre("insert 8,-2,12,2"));
  // Garden and its linetype came along, while the font and the Walls layer are those of the
  // target, with its spelling and colour. The attribute at 10,0 shows that the shift reached it
  // too.
  EXPECT_THAT(
      DrawingText(*target),
      AllOf(HasSubstr(R"(<Layer name="Garden" linetype="Fence"/>)"),
            HasSubstr(R"(<TextStyle file="POSTS.shx" anchor="1"/>)"),
            HasSubstr(R"(annotationScale="Double" layer="WALLS")"),
            HasSubstr(R"(<Attribute tag="T" invisible="true" position="10,0"/>)"),
            Not(HasSubstr("Unused")), Not(HasSubstr("posts")), Not(HasSubstr("color=\"1\""))));
}

TEST(Cloning, CopyThatTheScaleTakesBeyondWhatADrawingCanHoldIsRefused) {
  const auto source = DrawingFrom(R"(
    <Block name="Chair"><AttributeDefinition tag="NO"/></Block>
    <Block name="Wall"><Line end="10,0"/></Block>
    <Line start="1,0" end="2,0"/>
    <BlockReference block="Wall"/>
    <BlockReference block="Chair" scale="25.4"/>
    <BlockReference block="Chair" position="0,0"><Attribute tag="NO" position="3,0"/></BlockReference>)");
  // A double ends near 1.8e308. At 1e308 the line's end at 2, the wall's at 10, the scale of 25.4
  // and the attribute at 3 all go beyond that; at 1e300 they have ample room.
  const std::pair<double, ErrorStatus> cases[] = {{1e300, eOk}, {1e308, eInvalidInput}};
  // Each entity goes alone into a new target, so that one refusal cannot hide what happens to
  // another.
  for (const DvDbObjectId entity : ModelSpaceIds(*source)) {
    for (const auto& [factor, status] : cases) {
      const auto target = DrawingFrom("");
      const DvGeMatrix3d scaling = DvGeMatrix3d::scaling(DvGeScale3d::uniform(factor));
      ASSERT_EQ(CopyEntities({&entity, 1}, ModelSpaceId(*target), scaling).status, status)
          << factor;
      // A copy that was accepted must also be one that the drawing can write out.
      EXPECT_FALSE(status == eOk && DrawingText(*target).empty());
    }
  }
}

TEST(Cloning, DuplicateRuleKeepsOrRedefinesTheBlockButNeverItsLayers) {
  const auto source = DrawingFrom(
      R"(<Layer name="L" color="1"/><Block name="B"><Circle radius="5" layer="L"/></Block>)");
  const auto target = DrawingFrom(
      R"(<Layer name="L" color="2"/><Block name="B"><Circle radius="9"/></Block><BlockReference block="B"/>)");
  const std::string before = DrawingText(*target);
  ASSERT_EQ(CloneBlock(*source, L"B", *target, kDrcIgnore), eOk);
  // With kDrcIgnore the target's block stands, with its radius of 9.
  EXPECT_EQ(DrawingText(*target), before);

  // Opens a command so that the replacement below can be taken back as a whole.
  target->undoController()->beginCommand();
  ASSERT_EQ(CloneBlock(*source, L"B", *target, kDrcReplace), eOk);
  // The reference that was there already now shows the source's radius of 5.
  EXPECT_THAT(Outline(*target), ElementsAre("insert -5,-5,5,5"));
  // Replacing the block does not reach the layer that its circle uses: colour 2 stays.
  EXPECT_THAT(DrawingText(*target), HasSubstr(R"(<Layer name="L" color="2"/>)"));
  target->undoController()->abandonCommand(true);
  target->undoController()->endCommand();
  // Undoing has to bring back the old contents of the block as well.
  EXPECT_EQ(DrawingText(*target), before);
}

TEST(Cloning, MappingLeadsEachOriginalToItsOwnCopy) {
  constexpr int kLines = 3'000;
  std::string lines;
  // Each line ends at another x, so a mapping that mixed up two copies would show in the end
  // points.
  for (int line = 0; line < kLines; ++line)
    lines += R"(<Line layer="L" end=")" + std::to_string(line) + R"(,1"/>)";
  const auto source = DrawingFrom(R"(<Layer name="L"/><Block name="B">)" + lines + "</Block>");
  const auto target = DrawingFrom(R"(<Layer name="L"/>)");
  const DvDbObjectId block = FindRecord<DvDbBlockTableRecord>(*source, L"B");
  DvDbIdMapping mapping;
  ASSERT_EQ(
      source->wblockCloneObjects(std::array{block}, target->symbolTableId(SymbolTableKind::kBlocks),
                                 mapping, kDrcIgnore),
      eOk);

  const DvDbObjectIdArray originals = Peek<DvDbBlockTableRecord>(block)->entityIds();
  ASSERT_EQ(originals.size(), kLines);
  for (const DvDbObjectId original : originals) {
    const auto* copy = Peek<DvDbLine>(mapping.at(original));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->database(), target.get());
    EXPECT_EQ(copy->endPoint(), Peek<DvDbLine>(original)->endPoint());
  }
  // The layer that the target has stands in for the source's.
  EXPECT_EQ(mapping.at(FindRecord<DvDbLayerTableRecord>(*source, L"L")),
            FindRecord<DvDbLayerTableRecord>(*target, L"L"));
  // The model space was not cloned, so it has no entry, and at() throws instead of giving a null
  // id.
  EXPECT_FALSE(mapping.contains(ModelSpaceId(*source)));
  EXPECT_THROW(mapping.at(ModelSpaceId(*source)), std::out_of_range);
}

TEST(Cloning, BlockIsNeverMadeToContainItself) {
  const auto source = DrawingFrom(R"(
    <Block name="A"><Line/></Block> <Block name="B"><BlockReference block="A"/></Block>
    <Block name="C"/> <BlockReference block="C"/>)");
  // The nesting is the reverse of the source's, where B holds A. Replacing B here would give A
  // holding B holding A.
  const auto target = DrawingFrom(
      R"(<Block name="B"><Line/></Block> <Block name="A"><BlockReference block="B"/></Block>)");
  const std::string before = DrawingText(*target);
  DvDbObjectId block;
  EXPECT_EQ(CloneBlock(*source, L"B", *target, kDrcReplace), eSelfReference);
  // The source's model space refers to its block C, so as a block named C it would hold itself.
  EXPECT_EQ(target->insert(block, L"C", *source), eSelfReference);
  // Both refusals come without a trace, even of the records that could have been brought.
  EXPECT_EQ(DrawingText(*target), before);
}

TEST(Cloning, BlockTravelsThroughADrawingOfItsOwnWithItsBasePointAndUnits) {
  const auto source =
      DrawingFrom(R"(<Block name="B" origin="1,2"><Circle/></Block>)", "insunits='4'");
  std::unique_ptr<DvDbDatabase> between;
  ASSERT_EQ(source->wblock(between, FindRecord<DvDbBlockTableRecord>(*source, L"B")), eOk);
  DvDbDatabase target;
  DvDbObjectId block;
  ASSERT_EQ(target.insert(block, L"Copy", *between), eOk);
  // The circle follows directly on the block's opening line, so the contents arrive without a
  // further block around them, and the base point and units come through the drawing in between.
  EXPECT_THAT(DrawingText(target),
              HasSubstr("<Block name=\"Copy\" origin=\"1,2\" units=\"4\">\n    <Circle/>"));
}

TEST(Cloning, ExternalReferenceKeepsItsRecordsApartAndFollowsItsFile) {
  const ScratchFolder folder;
  // Writes the same site with another radius for the tree and returns its path. The overlaid grid
  // has a circle of 99, which would dominate the extents if it came along.
  const auto writeSite = [&](const std::string& radius) {
    return folder.Write(
        L"site.dwg", "<Drawing><Layer name='Trees'/><Block name='Tree'><Circle radius='" + radius +
                         R"('/></Block>
      <Block name="Grid" path="grid.dwg" overlay="true"><Circle radius="99"/></Block>
      <BlockReference block="Tree" layer="Trees"/> <BlockReference block="Grid"/></Drawing>)");
  };
  DvDbDatabase site;
  ASSERT_EQ(site.readDwgFile(writeSite("2")), eOk);
  const auto target = DrawingFrom("<Block name='Tree'/>");
  DvDbObjectId block;
  // The target has a block of that name already, and an attachment does not replace it.
  EXPECT_EQ(dvdbAttachXref(block, *target, L"Tree", site, false), eDuplicateKey);
  ASSERT_EQ(dvdbAttachXref(block, *target, L"Site", site, false), eOk);
  // With the reference's name in front, the site's tree cannot be taken for the target's own Tree.
  EXPECT_THAT(DrawingText(*target), HasSubstr(R"(block="Site|Tree" layer="Site|Trees")"));
  const auto reach = [&] {
    return Peek<DvDbBlockTableRecord>(block)->getGeomExtents().maxPoint().x;
  };
  // The tree's radius; the overlay's 99 is left out.
  EXPECT_EQ(reach(), 2);

  const CString path = writeSite("3");
  EXPECT_THAT(dvdbReloadXrefs(*target).missing, testing::IsEmpty());
  // From here on the file is gone, so the next reload has nothing to read.
  DeleteFileW(path);
  const DvDbReloadedXrefs reloaded = dvdbReloadXrefs(*target);
  ASSERT_EQ(reloaded.missing.size(), 1U);
  EXPECT_EQ(reloaded.missing[0].path, path);
  EXPECT_EQ(reloaded.missing[0].reason, L"The file does not exist");
  // The 3 from the reload that worked: a missing file is reported, but the contents read last
  // stay.
  EXPECT_EQ(reach(), 3);
}

TEST(Cloning, DrawingIsAttachedToItselfOnlyByItsOwnFile) {
  const ScratchFolder folder;
  const auto read = [](const CString& path) {
    auto drawing = std::make_unique<DvDbDatabase>(DvDbDatabase::kEmpty);
    EXPECT_EQ(drawing->readDwgFile(path), eOk);
    return drawing;
  };
  const auto plan = read(folder.Write(L"Plan.dwg", "<Drawing><Line end='1,1'/></Drawing>"));
  // Written here, the name would be matched to the file that is there already.
  std::ofstream("plan.dwg") << "<Drawing><Line end='2,2'/></Drawing>";
  const auto other = read(folder.Path(L"plan.dwg"));
  // Another spelling of the path to the first file, so comparing paths as text would not see that
  // they are one.
  const auto itself = read(L"./Plan.dwg");
  DvDbObjectId block;
  EXPECT_EQ(dvdbAttachXref(block, *plan, L"Self", *itself, false), eSelfReference);
  // A name that differs only in letter case belongs to another file here, so it may be attached.
  EXPECT_EQ(dvdbAttachXref(block, *plan, L"Other", *other, false), eOk);
}

}  // namespace
