/*
 * Runs section tools from palette XML, property commands and the settings dialog, and checks the
 * sections they draw. The fixture adds two tools, A and B, so that the dialog can edit both at
 * once. Settings are kept per pair of section type and geometry, and most tests read them back
 * from the drawing's listing, where a pair appears as in "Live.Fill.hatched:true".
 */
#include "src/tools/section/section_tool.h"

#include "host/db/curves.h"
#include "host/db/section.h"
#include "host/editor/commands.h"
#include "host/util/xml_functions.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class SectionTool : public HostTest {
 protected:
  SectionTool() { Run("add section A\nadd section B"); }

  // The listing of a section that the tool draws.
  std::string Drawn(const std::string& tool) {
    // Starts a new drawing so that the listing holds this section alone. That also lets listings
    // taken before and after an edit be compared as text.
    Run("new\nclick " + tool + " 0,0 10,0");
    return Run("list");
  }
};

TEST_F(SectionTool, SavesEveryPairInOrderWithWhatTheHostSupports) {
  const XmlNode data = ThePalette().Tool(L"A").GetToolData();
  std::string pairs;
  for (const XmlNode& type :
       DvUt::GetNestedChildNode(data, L"Section/SectionSettings")->Children()) {
    pairs += " " + ToUtf8(*type->Attribute(L"sectionType")) + ":";
    for (const XmlNode& look : type->Children()) {
      pairs +=
          ToUtf8(*look->Attribute(L"sectionGeometry")) + (look->Children().empty() ? "-" : "+");
    }
  }
  // A plus marks a pair that has settings and a minus one written as an empty element. Type 1, for
  // instance, has nothing for geometries 4 and 16, but both still take their place in the order.
  EXPECT_EQ(pairs, " 1:1+2+4-8+16- 2:1+2+4+8+16+ 4:1+2+4+8+16-");
  EXPECT_THAT(InnerXml(data),
              AllOf(HasSubstr("<Section><IndicatorTransparency>50</IndicatorTransparency>"),
                    HasSubstr("<Visible>1</Visible><Color>"),
                    HasSubstr("<HatchVisibility>0</HatchVisibility><HatchPatternType>1"
                              "</HatchPatternType><HatchPatternName>SOLID</HatchPatternName>")));
}

TEST_F(SectionTool, LoadTakesOnlyWhatIsWholeAndSupported) {
  AddTool(L"section", L"Odd", R"(<Section><SectionSettings currentSectionType="3">
      <sectiontypesettings sectionType="1">
        <SECTIONGEOMETRYSETTINGS sectionGeometry="2">
          <HatchVisibility>7</HatchVisibility><HatchPatternType>2</HatchPatternType>
          <HatchScale>1e999</HatchScale><LayerName>Unsupported</LayerName>
        </SECTIONGEOMETRYSETTINGS>
        <SectionGeometrySettings><Visible>0</Visible></SectionGeometrySettings>
        <SectionGeometrySettings sectionGeometry="64"><Visible>0</Visible></SectionGeometrySettings>
      </sectiontypesettings>
      <SectionTypeSettings>
        <SectionGeometrySettings sectionGeometry="2"><Visible>0</Visible></SectionGeometrySettings>
      </SectionTypeSettings></SectionSettings></Section>)");
  // Type 1 with geometry 2 is Live.Fill, found although its element names differ in letter case.
  // Its visibility of 7 counts as true, while the scale of 1e999, too large for a double, is not
  // taken. Elements with a missing type, a missing geometry or geometry 64 are skipped, and the
  // current type of 3 leaves Live in place. Since the layer follows directly, no other setting got
  // through.
  EXPECT_THAT(Drawn("Odd"), HasSubstr("type=Live settings=Live.Fill.hatched:true layer="));
}

TEST_F(SectionTool, ResetToolHasNoSettingsToSaveOrApply) {
  const auto tool = ToolNamed(L"A");
  tool->ResetTool();
  const std::string xml = SavedXml(tool);
  EXPECT_THAT(xml, Not(HasSubstr("SectionSettings")));

  DvDbSection section;
  DvDbSectionSettings flat;
  // The section is made Flat beforehand, so that settings applied by the tool would show as a
  // change of type.
  flat.setCurrentSectionType(kFlatSection);
  section.setSettings(flat);
  DvDbLine line;
  const auto base = ComCast<IDravBaseTool>(tool);
  EXPECT_EQ(base->ApplyPropertiesTo(static_cast<DvRxObject*>(&line)), E_INVALIDARG);
  EXPECT_EQ(base->ApplyPropertiesTo(static_cast<DvRxObject*>(&section)), S_OK);
  // The indicator is still applied after a reset; only the section settings are left alone.
  EXPECT_EQ(section.indicatorTransparency(), 50);
  EXPECT_EQ(section.getSettings().currentSectionType(), kFlatSection);

  // Settings are required on loading, so what a reset tool saves cannot be loaded again.
  EXPECT_EQ(tool->Load(Xml("<Data>" + xml + "</Data>")), E_FAIL);
}

TEST_F(SectionTool, IndicatorAndNameGoToTheSection) {
  // Both values lie just outside the accepted range, whose upper end, 100, is used next.
  for (const std::string refused : {"0", "101"})
    RunFailing("set A IndicatorTransparency=" + refused);
  Run("set A IndicatorTransparency=100 IndicatorColor=green");
  EXPECT_THAT(Drawn("A"), HasSubstr("name=A transparency=100 fill=3 "));
  ThePalette().Tool(L"A").SetName(L"");
  // Without a name the tool is reached by its position, and the section falls back to the name
  // "Section".
  EXPECT_THAT(Drawn("1"), HasSubstr("name=Section "));
}

TEST_F(SectionTool, PointsThatMeetInPlanMakeNoSection) {
  Run("new");
  EXPECT_THAT(RunFailing("click A 3,3 3,3"),
              HasSubstr("The two points of a section plane must differ in plan."));
  // Nor at two heights, as a macro can give them.
  EXPECT_EQ(dvedRunMacro(L"_SECTIONPLANE 3,3,0 3,3,5 "), CommandOutcome::kFailed);
  // The macro was not started through Run, so its message comes out with this listing.
  EXPECT_THAT(Run("list"),
              AllOf(HasSubstr("must differ in plan."), Not(HasSubstr("section name"))));
}

TEST_F(SectionTool, DroppedSectionGetsTheFixedPicture) {
  dvDocManagerPtr()->addDocument(DrawingFrom("<Section name='Cut'/>"));
  Run("drop-entities 1");
  const DVTC_IMAGE_INFO& picture = ThePalette().Tool(L"Cut").GetImageList().GetImageInfo(0);
  EXPECT_EQ(picture.ResourceName(), L"RCDATA_16_SECTIO");
  EXPECT_EQ(picture.size, (HvSize{16, 16}));
}

TEST_F(SectionTool, DialogChangesAllEditedToolsAndKeepsWhereTheyDiffer) {
  // Answers are queued before the dialog opens. This one gives A a lineweight that B lacks, which
  // is why the next dialog shows it as varying.
  Run("answer lineweight=50 ok\ndialog A SectionSettings");
  const std::string edit = "answer Current=Solid Type=Flat Geometry=Fill color=red ";
  const std::string before = Drawn("A") + Drawn("B");
  EXPECT_THAT(Run(edit + "Geometry=Behind cancel\ndialog A,B SectionSettings"),
              HasSubstr("lineweight = (varies)"));
  // Cancelling must discard the edits already made in the dialog, the red color and the current
  // type among them.
  EXPECT_EQ(Drawn("A") + Drawn("B"), before);

  // The refused "wide" keeps the dialog open, and the second answer completes it with 2.
  EXPECT_THAT(Run(edit + "hatchScale=wide ok\nanswer hatchScale=2 ok\ndialog A,B SectionSettings"),
              HasSubstr("hatchScale cannot be \"wide\"."));
  const std::string shared = "Flat.Fill.color:1;Flat.Fill.hatchScale:2 ";
  // Current sets the type of the section, while Type only picks the settings being edited: the
  // result is Solid with changes under Flat. A keeps its own lineweight, because a value that
  // varies and is not touched is not written to the tools.
  EXPECT_THAT(Drawn("A"), HasSubstr("type=Solid settings=Live.Boundary.lineweight:50;" + shared));
  EXPECT_THAT(Drawn("B"), HasSubstr("type=Solid settings=" + shared));
}

}  // namespace
