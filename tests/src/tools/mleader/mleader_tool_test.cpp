/*
 * Drives the multileader tool through palette commands and its COM interface, then reads the
 * outcome from its property list, saved XML, picture or the multileader it draws. The fixture adds
 * a tool M, which takes position 1, so a tool made from a dropped drawing is addressed as 2.
 * Settings stay on a tool from one command to the next, and several tests build on the values left
 * by the steps before.
 */
#include "src/tools/mleader/mleader_tool.h"

#include "host/db/mleader.h"
#include "host/editor/dynamic_linker.h"
#include "host/util/utilities.h"
#include "platform/text/format.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class MLeaderTool : public HostTest {
 protected:
  MLeaderTool() { Run("add mleader M"); }

  static const DvDbMLeaderOverrides& LastOverrides() {
    // The newest entity is the last id in model space, so something must have been drawn before
    // this is called.
    return Peek<DvDbMLeader>(ModelSpaceIds(Drawing()).back())->overrides();
  }

  // The document is added without being saved, which matters to tools that have to find a block in
  // the drawing's file.
  static void OpenUnsaved(std::string_view body) {
    dvDocManagerPtr()->addDocument(DrawingFrom(body));
  }
};

TEST_F(MLeaderTool, SavesNeitherBlockTypeNorLinetypeScale) {
  const std::string xml = SavedXml(ToolNamed(L"M"));
  EXPECT_THAT(xml, Not(HasSubstr("LinetypeScale")));
  // Matching the whole tail pins the order of the elements as well as their values. The block type
  // needs no element, because SourceBlock already determines it.
  EXPECT_THAT(xml,
              testing::EndsWith(
                  "</MLeaderStyle><ContentType>2</ContentType><DefaultText/>"
                  "<TextLeftAttachment>-1</TextLeftAttachment><TextRightAttachment>-1"
                  "</TextRightAttachment><SourceBlock>_DetailCallout</SourceBlock><BlockAttachment>"
                  "-1</BlockAttachment><LeaderType>-1</LeaderType><HorizontalLanding>-1"
                  "</HorizontalLanding><LandingGapDistance>0</LandingGapDistance><SourceBlockFile/>"
                  "<Scale>1</Scale></MLeader>"));
}

TEST_F(MLeaderTool, ContentDecidesWhatIsShownAndLeaderTypeWhatIsEditable) {
  EXPECT_THAT(Run("props M"), AllOf(HasSubstr("DefaultText"), Not(HasSubstr("Block")),
                                    Not(HasSubstr("LinetypeScale"))));
  EXPECT_THAT(Run("set M ContentType=Block\nprops M"),
              AllOf(HasSubstr("BlockType = Detail callout\n"), Not(HasSubstr("Text"))));
  Run("set M LeaderType=Straight HorizontalLanding=No");
  // The leader type is applied before the landing in the same command, so the landing is already
  // read-only when its turn comes.
  EXPECT_THAT(RunFailing("set M LeaderType=Spline HorizontalLanding=Yes"), HasSubstr("read-only"));
  EXPECT_THAT(Run("set M ContentType=None\nprops M"),
              AllOf(Not(HasSubstr("Landing")), Not(HasSubstr("Attachment"))));
}

TEST_F(MLeaderTool, BlockTypeIsAViewOfTheSourceBlock) {
  const auto tool = ComCast<IDravMLeaderTool>(ToolNamed(L"M"));
  int32_t type = -1;
  // The three cases are a stock block, a name that is not a stock block, which counts as 6, and no
  // name, which counts as 0. The first pair fixes the element type for the braced ones after it.
  for (const auto& [name, expected] : {std::pair(L"_TagBox", 3), {L"Mine", 6}, {L"", 0}}) {
    tool->put_SourceBlock(CComBSTR(name));
    tool->get_BlockType(&type);
    EXPECT_EQ(type, expected);
  }
  CComBSTR block;
  // 6 is the highest type accepted. The two refused values that follow must leave the source block
  // at the "_User" that this call wrote.
  EXPECT_EQ(tool->put_BlockType(6), S_OK);
  EXPECT_EQ(tool->put_BlockType(7), E_INVALIDARG);
  EXPECT_EQ(tool->put_BlockType(-1), E_INVALIDARG);
  tool->get_SourceBlock(block.Out());
  EXPECT_EQ(block.Text(), L"_User");
}

TEST_F(MLeaderTool, PictureFollowsAChangeOfContent) {
  // Gives the pixels of the tool's first image for a content, or an empty vector if it has none.
  // They are copied out because they are compared after later calls have changed the tool.
  const auto pixels = [this](const std::string& content) {
    Run("set M ContentType=" + content);
    const DvTcImageList& images = ThePalette().Tool(L"M").GetImageList();
    if (images.GetImageCount() == 0) return std::vector<HvPixel>();
    const auto shown = images.GetImage(0).GetBitmap()->pixels();
    return std::vector(shown.begin(), shown.end());
  };
  EXPECT_TRUE(pixels("Text").empty());
  const auto block = pixels("Block");
  EXPECT_FALSE(block.empty());
  // Going back to text must drop the block's picture; a stale image would compare equal here.
  EXPECT_NE(pixels("Text"), block);
  EXPECT_THAT(RunFailing("set M ContentType=5"), HasSubstr("it is one of Text, Block, None"));
}

TEST_F(MLeaderTool, ChosenPictureIsKeptAndAReadOnlyPaletteLocksTheLanding) {
  const std::string tool = ToUtf8(Format(LR"(<Tool name="T" class="%s" customImage="true"/>)",
                                         DvUt::GuidToString(CDravMLeaderTool::kClsid)));
  folder_.Write(L"open.dtc", "<Palette>" + tool + "</Palette>");
  folder_.Write(L"locked.dtc", "<Palette readOnly='true'>" + tool + "</Palette>");
  Run("palette open.dtc\nset T ContentType=Block");
  // Block content would normally give the tool a picture. With customImage set none is drawn, so
  // the count stays at the zero that the palette was loaded with.
  EXPECT_EQ(ThePalette().Tool(L"T").GetImageList().GetImageCount(), 0);

  Run("palette locked.dtc");
  // Starts as true so that a false can only have come from the call.
  BOOL editable = true;
  ComCast<IOPMPropertyExtension>(ToolNamed(L"T"))
      ->IsPropertyEditable(DISPID_MLEADER_LANDING_GAP, &editable);
  EXPECT_FALSE(editable);
}

TEST_F(MLeaderTool, OnlyTheChoicesMadeForItsContentOverrideTheStyle) {
  EXPECT_FALSE(dvrxServiceIsRegistered(kDimService));
  Run("set M DefaultText=Note LandingGapDistance=0.5\nclick M 0,0 1,1");
  // Neither the leader type nor the left attachment was chosen, so both stay with the style; only
  // the gap set above is an override.
  EXPECT_FALSE(LastOverrides().leaderLineType || LastOverrides().textLeftAttachment);
  EXPECT_EQ(LastOverrides().landingGap, 0.5);

  // The value holds blanks, so it has to be quoted to stay one setting.
  Run("set M TextRightAttachment=\"Middle of text\" LeaderType=Spline\nclick M 0,0 1,1");
  EXPECT_EQ(LastOverrides().leaderLineType, LeaderType::kSpline);
  EXPECT_EQ(LastOverrides().textRightAttachment, TextAttachment::kMiddle);

  Run("set M ContentType=Block BlockType=Box LeaderType=Straight HorizontalLanding=No Scale=2");
  EXPECT_THAT(Run("click M 0,0 1,1\nlist"), HasSubstr("scale=2 block=_TagBox"));
  EXPECT_EQ(LastOverrides().enableDogleg, false);
  // The gap of 0.5 and the right attachment were set for text and never cleared, yet a block
  // leader must not carry them.
  EXPECT_FALSE(LastOverrides().landingGap || LastOverrides().textRightAttachment);
}

TEST_F(MLeaderTool, SettingsThatMakeNoMultileaderDrawNothing) {
  for (const std::string data :
       {"<ContentType>5</ContentType>", "<Scale>0</Scale>", "<LeaderType>9</LeaderType>"}) {
    // The odd values are accepted when the tool is loaded and are refused only when it is used.
    DvTcTool& tool = AddTool(L"mleader", L"Odd", "<MLeader>" + data + "</MLeader>");
    EXPECT_THAT(RunFailing("click Odd 0,0 1,1"), HasSubstr("not the settings")) << data;
    // Frees the name, so that "click Odd" in the next round reaches the new tool and not this one.
    tool.SetName(L"Tried");
  }
  AddTool(L"mleader", L"Lost",
          "<MLeader><ContentType>1</ContentType><SourceBlock>Flag</SourceBlock>"
          "<SourceBlockFile>gone.dwg</SourceBlockFile></MLeader>");
  EXPECT_THAT(RunFailing("click Lost 0,0 1,1"),
              HasSubstr(R"(Block "Flag" could not be brought in from "gone.dwg")"));
  // One empty listing covers the four failed clicks above, since they share the drawing.
  EXPECT_EQ(Run("list"), "");
}

TEST_F(MLeaderTool, BlockThatIsNotInTheStyleComesFromTheSavedDrawing) {
  OpenUnsaved(R"(<Block name="Flag"><Line end="1,1"/></Block>
                 <MLeader contentType="1" block="Flag" leaderLineType="2" blockConnectionType="1">
                   <Vertex value="0,0"/><Vertex value="1,1"/></MLeader>)");
  EXPECT_THAT(RunFailing("drop-entities 1"), HasSubstr("Save the drawing first"));
  // Saving gives the drawing a file that the tool can name as the block's source. The leader's
  // line type 2 then reads as Spline and its connection type 1 as Insertion point, while the
  // landing, which the leader does not override, reads as the current one.
  EXPECT_THAT(Run("save flags.dwg\ndrop-entities 1\nprops 2"),
              AllOf(HasSubstr("LeaderType = Spline\n"), HasSubstr("= Insertion point\n"),
                    HasSubstr("HorizontalLanding = (use current)\n")));
  // The new drawing has no Flag of its own, so the block must be brought in from flags.dwg.
  EXPECT_THAT(Run("new\nclick 2 0,0 1,1\nlist"), HasSubstr("block=Flag"));
}

TEST_F(MLeaderTool, TextLeaderForgetsABlockThatNoFileHas) {
  OpenUnsaved(R"(<Block name="Flag"/><MLeader text="Note" block="Flag"/>)");
  // The drop works without saving, because a text leader needs no block from a file. The tool
  // falls back to the default source block instead of naming one it could not find.
  Run("drop-entities 1");
  EXPECT_THAT(SavedXml(ToolNamed(L"2")), HasSubstr("<SourceBlock>_DetailCallout<"));
}

TEST_F(MLeaderTool, FlyoutPutsTheDrawingsSettingsBack) {
  // The flyout names the group in shapeCatalog and the tool inside it in currentShape, so these
  // ids must agree in both places.
  constexpr auto kGroup = L"{00000000-0000-0000-0000-000000000001}";
  constexpr auto kShape = L"{00000000-0000-0000-0000-000000000002}";
  const CString mleaderClass = DvUt::GuidToString(CDravMLeaderTool::kClsid);
  folder_.Write(L"p.dtc",
                ToUtf8(Format(LR"(<Palette>
      <Group id="%s"><Tool id="%s" class="%s"/></Group>
      <Tool name="F" class="%s" flyout="on" shapeCatalog="%s" currentShape="%s"/></Palette>)",
                              kGroup, kShape, mleaderClass, mleaderClass, kGroup, kShape)));
  EXPECT_THAT(Run("palette p.dtc\nset F Color=red\nclick F 0,0 1,1\nlist"),
              ContainsRegex("1 mleader [^\n]*color=1 "));
  // The multileader came out red, which is color 1, but the drawing's current color must be back
  // at its default after the click.
  EXPECT_EQ(Drawing().cecolor(), DvCmColor());
}

}  // namespace
