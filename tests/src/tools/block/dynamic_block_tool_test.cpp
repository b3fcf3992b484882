/*
 * Tests tools for dynamic blocks, whose parameters appear as properties of the tool and travel
 * with it as saved state. Most tests add one tool for the block Bar from a source written to disk,
 * edit it by script, and check the property list, the saved XML or the inserted extents. The last
 * group captures state from references directly, without a palette. Shared throughout is the rule
 * that state which can't be read or kept must not damage what is already held.
 */
#include "host/imaging/image_files.h"
#include "src/resources/resource_library.h"
#include "src/tools/block/object_filer.h"
#include "src/tools/block/object_info.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Bar is 10 long as drawn. Its parameters cover the cases that the tests tell apart: a length in
// steps of 5, a read-only value, an invisible one, one kept out of the palette, and a lookup whose
// row Long sets the length to 40.
constexpr char kSource[] = R"(<Drawing insunits="1">
  <Block name="Plain"><Line end="1,1"/></Block>
  <Block name="Bar"><Line end="10,0"/>
    <ExtensionDictionary><EvalGraph entry="DRAV_ENHANCEDBLOCK">
      <BlockLinearParameter end="10,0"><Distance name="Length" increment="5"/><Scale/>
      </BlockLinearParameter>
      <BlockXYParameter><X name="Fixed" readOnly="true"/><Y name="Hidden" visible="false"/>
      </BlockXYParameter>
      <BlockRotationParameter><Angle name="Inner" inPalette="false"/></BlockRotationParameter>
      <BlockLookupParameter><Choice name="Size"/>
        <Row name="Long"><Set property="Length" to="40"/></Row>
      </BlockLookupParameter>
    </EvalGraph></ExtensionDictionary>
  </Block></Drawing>)";

// The outer element is left open on purpose, because further properties follow this one in a tool
// with more parameters. A test that needs complete XML adds the end tag itself.
constexpr char kLengthOf25[] =
    R"(<DynamicProperties><DynamicProperty><PropValue unspecified="FALSE" valueType="3" value="25"/>)"
    R"(<PropKey nodeId="1" propertyName="Length" propertyAttributes="0"/></DynamicProperty>)";

class DynamicBlockTool : public HostTest {
 protected:
  // The first text goes inside the Block element, where current state is kept, and the second
  // after it, where the list of properties stands.
  DvTcTool& AddBar(const std::string& inBlock = "", const std::string& afterBlock = "") {
    folder_.Write(L"bars.dwg", kSource);
    return AddTool(L"block", L"Bar",
                   "<Block><BlockTypeEx>1</BlockTypeEx><BlockName>Bar</BlockName>"
                   "<SourceFile>bars.dwg</SourceFile>" +
                       inBlock + "</Block>" + afterBlock);
  }
};

TEST_F(DynamicBlockTool, ParametersAreShownAsTheBlockAsksAndSavedWithTheirKeys) {
  const DvTcTool& tool = AddBar();
  // 23 isn't on a step of 5 and becomes 25, the nearest one. No lookup row has that length, so
  // Size reads Custom.
  Run("set Bar Length=23");
  EXPECT_THAT(Run("props Bar"),
              AllOf(HasSubstr("Length = 25"), HasSubstr("Fixed = 1"), HasSubstr("Size = Custom"),
                    Not(HasSubstr("Hidden")), Not(HasSubstr("Inner"))));
  EXPECT_THAT(RunFailing("set Bar Fixed=2"), HasSubstr("read-only"));
  // Parameters that aren't shown are still saved: the attribute is 1 for the read-only value and 2
  // for the invisible one.
  EXPECT_THAT(InnerXml(tool.GetToolData()),
              AllOf(HasSubstr(std::string("</ObjectInfo></Block>") + kLengthOf25),
                    HasSubstr(R"(propertyName="Fixed" propertyAttributes="1")"),
                    HasSubstr(R"(propertyName="Hidden" propertyAttributes="2")")));
}

TEST_F(DynamicBlockTool, LookupSetsOthersAndARefusedValueGoesBack) {
  AddBar();
  // Long sets the length to 40. The negative length is refused and the property returns to 40, so
  // Size still matches its row.
  Run("set Bar Size=Long\nset Bar Length=-20");
  EXPECT_THAT(Run("props Bar"), AllOf(HasSubstr("Length = 40"), HasSubstr("Size = Long")));
  Run("setvar INSUNITS 4\nclick Bar 0,0");
  // 40 inches are 40 * 25.4 = 1016 mm.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 0,0,1016,0"));
}

TEST_F(DynamicBlockTool, OlderToolHoldsItsStateFromTheFirstLoad) {
  // This tool has its length in the property list alone, with no ObjectInfo element.
  const DvTcTool& tool = AddBar("", std::string(kLengthOf25) + "</DynamicProperties>");
  const auto converted = AllOf(HasSubstr("<Real>25</Real>"), Not(HasSubstr("DynamicPropert")));
  EXPECT_THAT(SavedXml(ToolNamed(L"Bar")), converted);
  // The palette's own data must be converted as well, not just what the object writes when saved.
  EXPECT_THAT(InnerXml(tool.GetToolData()), converted);
  Run("click Bar 0,0");
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 0,0,25,0"));
}

TEST_F(DynamicBlockTool, SavingTakesTheStateOutOfNoOtherTree) {
  const DvTcTool& tool = AddBar();
  Run("set Bar Length=25");
  const auto object = ToolNamed(L"Bar");
  const XmlNode first = Xml("<Data/>");
  object->Save(first);
  // The second save goes to another tree. If it moved the state instead of copying it, the first
  // tree would have lost it and the two texts would differ.
  EXPECT_EQ(SavedXml(object), InnerXml(first));
  EXPECT_THAT(InnerXml(tool.GetToolData()), HasSubstr("<ObjectInfo>"));
}

TEST_F(DynamicBlockTool, AnotherBlockDropsTheStateAndTheBadge) {
  const DvTcTool& tool = AddBar();
  Run("set Bar Length=25\nset Bar BlockName=Plain");
  EXPECT_THAT(InnerXml(tool.GetToolData()),
              AllOf(HasSubstr("<BlockTypeEx>0<"), Not(HasSubstr("ObjectInfo")),
                    Not(HasSubstr("DynamicPropert"))));
  EXPECT_FALSE(tool.GetOverlayImageInfo().IsSet());

  Run("set Bar BlockName=Bar");
  // Returning to Bar starts from the drawn length of 10, so the earlier 25 was really dropped and
  // not set aside.
  EXPECT_THAT(Run("props Bar"), HasSubstr("Length = 10"));
  const DVTC_IMAGE_INFO badge = tool.GetOverlayImageInfo();
  // Loading the bitmap proves that the badge's name leads to an existing resource.
  EXPECT_TRUE(LoadBitmapW(DvTcResourceLibrary(), badge.ResourceName()));
}

// The length of 25 reads, but the second entry leads nowhere.
constexpr char kDamagedState[] =
    R"(<ObjectInfo><Objects><Object objectId="1"><DvRxClassInfo className="DvDbXrecord"/>)"
    R"(<ObjectData><BaseData><Xrecord/><Resbufs><Resbuf restype="1"><Text>Length</Text></Resbuf>)"
    R"(<Resbuf restype="40"><Real>25</Real></Resbuf></Resbufs></BaseData></ObjectData></Object>)"
    R"(</Objects><BlockReference><Object objectId="0"><DvRxClassInfo/><ObjectData>)"
    R"(<ExtensionDictionary><Dictionary><Entries><Entry keyName="DRAV_ENHANCEDBLOCK" objectId="1"/>)"
    R"(<Entry keyName="Lost" objectId="2"/></Entries></Dictionary></ExtensionDictionary>)"
    R"(</ObjectData></Object></BlockReference></ObjectInfo>)";

TEST_F(DynamicBlockTool, DamagedStateIsReportedAndKeptAndTheBlockGoesInAsDrawn) {
  const std::string damaged = kDamagedState;
  const DvTcTool& tool = AddBar(damaged);
  EXPECT_THAT(Run("click Bar 0,0"), HasSubstr("\"Bar\" are damaged"));
  // The readable length of 25 isn't applied on its own: one bad entry rules out the whole state,
  // and the bar goes in 10 long.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 0,0,10,0"));
  EXPECT_THAT(DrawingText(Drawing()), Not(HasSubstr("ExtensionDictionary></BlockReference")));
  EXPECT_THAT(DrawingText(Drawing()), Not(HasSubstr(R"(is="25")")));
  EXPECT_THAT(Run("set Bar Scale=2"), HasSubstr("are damaged"));
  // Even after an edit that saves the tool, the damaged state is still there letter for letter.
  EXPECT_THAT(InnerXml(tool.GetToolData()), HasSubstr(damaged));
}

// A bar 25 long, and one whose extension dictionary nests deeper than a tool keeps.
std::string BarsWithADeepOne() {
  std::string nested;
  // This many dictionaries inside the extension dictionary are enough to pass the limit.
  for (int level = 0; level < CDravObjectFiler::kDeepestNesting; ++level)
    nested += "<Dictionary entry=\"Level\">";
  for (int level = 0; level < CDravObjectFiler::kDeepestNesting; ++level) nested += "</Dictionary>";
  return R"(<Block name="Bar"><Line end="10,0"/><ExtensionDictionary>
      <EvalGraph entry="DRAV_ENHANCEDBLOCK"><BlockLinearParameter end="10,0"><Distance name="Length"/>
      <Scale/></BlockLinearParameter></EvalGraph></ExtensionDictionary></Block>
    <BlockReference block="Bar"><ExtensionDictionary><Xrecord entry="DRAV_ENHANCEDBLOCK">
      <Value code="1" is="Length"/><Value code="40" is="25"/></Xrecord></ExtensionDictionary>
    </BlockReference>
    <BlockReference block="Bar"><ExtensionDictionary>)" +
         nested + "</ExtensionDictionary></BlockReference>";
}

TEST_F(DynamicBlockTool, StateThatCannotBeKeptIsReportedAndLeavesTheHeldOne) {
  folder_.Write(L"deep.dwg", "<Drawing>" + BarsWithADeepOne() + "</Drawing>");
  // Entity 2 is the deeply nested reference. The tool is still made, only without state.
  EXPECT_THAT(Run("open deep.dwg\ndrop-entities 2"), HasSubstr("\"Bar\" could not be kept"));
  EXPECT_THAT(SavedXml(ToolNamed(L"Bar")), Not(HasSubstr("ObjectInfo")));

  const auto drawing = DrawingFrom(BarsWithADeepOne());
  CObjectInfo state;
  ASSERT_TRUE(state.CaptureReferenceState(ModelSpaceIds(*drawing)[0]));
  // The failed capture must leave the object as the first one filled it, which the saved 25
  // confirms below.
  EXPECT_FALSE(state.CaptureReferenceState(ModelSpaceIds(*drawing)[1]));
  const XmlNode block = Xml("<Block/>");
  state.Save(block);
  EXPECT_THAT(InnerXml(block), AllOf(HasSubstr("<Real>25</Real>"), Not(HasSubstr("Level"))));
}

// The state is shared with the data that holds it, but no data loses it to another.
TEST_F(DynamicBlockTool, StateSavedElsewhereStaysInTheDataThatHeldIt) {
  const auto drawing = DrawingFrom(BarsWithADeepOne());
  CObjectInfo state;
  ASSERT_TRUE(state.CaptureReferenceState(ModelSpaceIds(*drawing)[0]));
  const XmlNode first = Xml("<Block/>");
  const XmlNode second = Xml("<Block/>");
  state.Save(first);
  state.Save(second);
  state.Save(first);
  CObjectInfo loaded;
  // Saves state that came from one tree into another, the case in which a shared node could be
  // pulled out of its first parent.
  loaded.Load(second);
  loaded.Save(first);
  for (const XmlNode& block : {first, second}) {
    EXPECT_THAT(InnerXml(block), HasSubstr("<Real>25</Real>"));
    // The first tree was saved into three times and still has one child, so a save replaces the
    // earlier state rather than adding to it.
    EXPECT_EQ(block->Children().size(), 1U);
  }
}

TEST_F(DynamicBlockTool, EditWithoutTheSourceKeepsTheState) {
  const DvTcTool& tool = AddBar();
  Run("set Bar Length=25");
  // The source is no longer a readable drawing, so the parameters can't be looked up during the
  // edit. The stored 25 has to survive it.
  folder_.Write(L"bars.dwg", "damaged");
  Run("set Bar Scale=2");
  EXPECT_THAT(InnerXml(tool.GetToolData()), HasSubstr("<Real>25</Real>"));
}

}  // namespace
