/*
 * Follows hatch tools from their saved data through property edits, clicks, drags and drops to the
 * pattern dialog. Using a tool sets the host's hatch variables and pattern file for a while, so
 * many tests take Settings first and compare it afterwards, also when the use fails or is cut
 * short. AddPattern builds tools from saved XML, and the COM interfaces are called directly where
 * a script cannot reach. PatternDialog extends the fixture with two tools of different patterns,
 * to show what happens when both are edited together.
 */
#include "src/tools/hatch/hatch_tool.h"

#include "host/db/block_record.h"
#include "host/db/com_color.h"
#include "host/db/hatch/pattern_file.h"
#include "host/editor/editor.h"
#include "host/palette/palette_drops.h"
#include "host/palette/paste.h"
#include "host/util/utilities.h"
#include "platform/text/encoding.h"
#include "src/module/exports.h"
#include "src/tools/hatch/gradient_names.h"
#include "src/tools/hatch/sample_hatch.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The text goes in as it is, so elements can be nested and special characters must already be
// escaped.
std::string Element(const std::string& name, const std::string& text) {
  return "<" + name + ">" + text + "</" + name + ">";
}

class HatchTool : public HostTest {
 protected:
  // The pattern file name is kept by the host and would otherwise reach the next test.
  ~HatchTool() override { QWKHatchWriteRegistryHPFileName(L""); }

  // Builds the tool from saved data rather than through the setters, so it can hold values that
  // they refuse. Children in more come after the name and the file.
  DvTcTool& AddPattern(std::wstring_view tool, const std::string& name,
                       const std::string& more = {}, const std::string& file = "drav.pat") {
    return AddTool(
        L"hatch", tool,
        Element("Hatch", Element("PatternName", name) + Element("SourceFile", file) + more));
  }

  CComPtr<IDravHatchTool> Hatch(std::wstring_view name) {
    return ComCast<IDravHatchTool>(ToolNamed(name));
  }

  // What a click may change for a while, and must put back.
  std::string Settings() {
    std::string script;
    // The order counts: the drop tests look for runs of neighbouring lines, such as HPANG to
    // GFCLR1.
    for (const char* name : {"HPANG", "HPSCALE", "HPSPACE", "HPDOUBLE", "GFCLR1", "GFCLR2", "GFANG",
                             "GFSHIFT", "GFNAME", "GFCLRSTATE", "OSMODE"}) {
      script += std::string("getvar ") + name + "\n";
    }
    return Run(script) + ToUtf8(*QWKHatchGetRegistryHPFileName());
  }

  static void BeginDrop(IUnknown* tool) {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    ComCast<IDvDropHook>(tool)->BeginDrop(&cancel);
  }
  static void EndDrop(IUnknown* tool) { ComCast<IDvDropHook>(tool)->EndDrop(VARIANT_TRUE); }

  // The names of the properties that can be edited, of those that depend on the pattern type.
  std::string Editable(std::wstring_view name) {
    std::string names;
    const auto tool = ComCast<IOPMPropertyExtension>(ToolNamed(name));
    // Relies on the ids from the pattern name to the double flag being consecutive. An id for
    // which the call sets nothing counts as not editable.
    for (DISPID id = DISPID_HATCH_PATTERN_NAME; id <= DISPID_HATCH_DOUBLE; ++id) {
      BOOL editable = false;
      tool->IsPropertyEditable(id, &editable);
      if (editable) names += ToUtf8(IDravHatchTool::kTypeInfo.Find(id)->name) + " ";
    }
    return names;
  }
};

TEST_F(HatchTool, NewToolSavesItsDefaultsInOrderAndShowsOnlyThePatternGroup) {
  EXPECT_THAT(Run("add hatch T\nprops T"),
              AllOf(HasSubstr("PatternType = Predefined\n"), Not(HasSubstr("Gradient")),
                    Not(HasSubstr("LinetypeScale"))));
  EXPECT_THAT(
      SavedXml(ToolNamed(L"T")),
      testing::EndsWith(
          R"(<Hatch hatchObjectType="0"><HatchType>1</HatchType><PatternName/><SourceFile/>)"
          "<Angle>0</Angle><Scale>1</Scale><AuxiliaryScale>NONE</AuxiliaryScale>"
          "<Spacing>1</Spacing><PenWidth>100</PenWidth><Double>0</Double>"
          "<BlockExtent>0</BlockExtent><GradientAngle>0</GradientAngle>"
          "<GradientCentered>1</GradientCentered><GradientName>LINEAR</GradientName></Hatch>"));
}

TEST_F(HatchTool, PatternTypeDecidesWhatCanBeEdited) {
  // DRAV_IS is one letter short of the prefix that makes the pen width editable, and the prefix
  // counts in either case. For types 0 and 2 the ISO name makes no difference.
  AddPattern(L"Plain", "DRAV_IS");
  AddPattern(L"Iso", "drav_iso");
  AddPattern(L"User", "DRAV_ISO", Element("HatchType", "0"));
  AddPattern(L"Custom", "DRAV_ISO", Element("HatchType", "2"));
  EXPECT_EQ(Editable(L"Plain"), "PatternName Angle Scale AuxiliaryScale ");
  EXPECT_EQ(Editable(L"Iso"), "PatternName Angle Scale AuxiliaryScale ISOPenWidth ");
  EXPECT_EQ(Editable(L"User"), "Angle Spacing Double ");
  EXPECT_EQ(Editable(L"Custom"), "Angle Scale AuxiliaryScale ");
}

TEST_F(HatchTool, NewToolThatIsGivenAPatternNameHasImagesAndHatches) {
  EXPECT_EQ(Run("add hatch T\nset T PatternName=tile Scale=2"), "");
  EXPECT_EQ(ThePalette().Tool(L"T").GetImageList().GetImageCount(), 2);
  EXPECT_THAT(Run("click T 1,1 13,7\nlist"), HasSubstr("pattern=TILE angle=0 scale=2 lines=3 "));
}

TEST_F(HatchTool, SwitchingTheTypeSuppliesColoursOrASolidPatternAndKeepsBoth) {
  EXPECT_THAT(Run("add hatch T\nset T HatchObjectType=Gradient\nprops T"),
              AllOf(HasSubstr("GradientColor1 = RGB:0,0,255\nGradientColor2 = RGB:255,255,153\n"),
                    Not(HasSubstr("PatternName"))));
  // The gradient values are set before the tool becomes a pattern again. Having no pattern name,
  // it gets SOLID, and the later switch back finds the gradient as it was left.
  Run("set T GradientColor2=red GradientName=\"Inverted curved\" HatchObjectType=Pattern");
  EXPECT_THAT(Run("click T 0,0 1,1\nset T HatchObjectType=Gradient\nclick T 0,0 1,1\nlist"),
              AllOf(HasSubstr("1 hatch pattern=SOLID"),
                    HasSubstr("2 hatch gradient=INVCURVED color1=RGB:0,0,255 color2=1 ")));
  for (const std::string edit : {"GradientColor1=ByLayer", "GradientName=Plaid"}) {
    EXPECT_THAT(RunFailing("set T " + edit), HasSubstr("cannot be"));
  }
}

TEST_F(HatchTool, ScaleSpacingAndPenWidthStayInStep) {
  AddPattern(L"T", "DRAV_ISO_DASH");
  // The pen width is a hundred times the scale, so 2.5 gives 250, while 1e300 stops at the largest
  // 32-bit integer.
  EXPECT_THAT(Run("set T Scale=2.5\nprops T"), HasSubstr("Spacing = 2.5\nISOPenWidth = 250\n"));
  EXPECT_THAT(Run("set T \"ISOPenWidth=0.35 mm\"\nprops T"),
              HasSubstr("Scale = 0.35\nAuxiliaryScale = NONE\nSpacing = 0.35\n"));
  EXPECT_THAT(Run("set T Scale=1e300\nprops T"), HasSubstr("ISOPenWidth = 2147483647\n"));
  // Comparisons with NaN are false, so a check that only asks whether the value is too small would
  // let it through.
  for (const double refused : {-1.0, 5e-7, std::nan("")}) {
    EXPECT_EQ(Hatch(L"T")->put_Scale(refused), E_INVALIDARG);
    EXPECT_EQ(Hatch(L"T")->put_Spacing(refused), E_INVALIDARG);
  }
}

TEST_F(HatchTool, OnlyAnotherPatternResetsTheSourceFileAndTheSampleSize) {
  AddPattern(L"T", "TILE", Element("BlockExtent", "7"), "own.pat");
  const auto tool = Hatch(L"T");
  // Differs from TILE only in case, so it counts as the same pattern and resets nothing.
  EXPECT_EQ(tool->put_PatternName(CComBSTR(L"tile")), S_OK);
  EXPECT_THAT(SavedXml(tool), AllOf(HasSubstr(">own.pat<"), HasSubstr("<BlockExtent>7<")));
  EXPECT_EQ(tool->put_PatternName(CComBSTR(L"SOLID")), S_OK);
  EXPECT_THAT(SavedXml(tool), AllOf(HasSubstr("drav.pat<"), HasSubstr("<BlockExtent>0.5<")));
}

TEST_F(HatchTool, PatternTypeWorksBeforeThePaletteHasAskedForItsChoices) {
  AddPattern(L"T", "TILE");
  CComBSTR type;
  // No list of choices has been requested yet, so the names of the types must be there without it.
  EXPECT_EQ(Hatch(L"T")->get_PatternType(type.Out()), S_OK);
  EXPECT_EQ(type.Text(), L"Predefined");
  const auto tool = Hatch(L"T");
  EXPECT_EQ(tool->SetValue(DISPID_HATCH_PATTERN_TYPE, CComVariant(L"Custom")), S_OK);
  EXPECT_EQ(tool->put_PatternType(CComBSTR(L"Woven")), E_FAIL);
  EXPECT_THAT(SavedXml(tool), HasSubstr("<HatchType>2<"));
}

TEST_F(HatchTool, ValueWithoutTextAndNullColourChangeNothing) {
  AddPattern(L"T", "TILE");
  const auto tool = Hatch(L"T");
  const std::string before = SavedXml(tool);
  // A number is refused even though 2 is what the saved data holds for Custom.
  EXPECT_EQ(tool->SetValue(DISPID_HATCH_PATTERN_TYPE, CComVariant(2)), E_INVALIDARG);
  EXPECT_EQ(tool->SetValue(DISPID_HATCH_PATTERN_NAME, CComVariant(1.5)), E_INVALIDARG);
  EXPECT_EQ(tool->put_GradientColor2(nullptr), E_FAIL);
  EXPECT_EQ(SavedXml(tool), before);

  // Giving only the second colour makes the first one blue, so that a gradient has both.
  ASSERT_EQ(tool->put_GradientColor2(ToComColor(DvCmColor::fromIndex(3))), S_OK);
  CComPtr<IDispatch> first;
  ASSERT_EQ(tool->get_GradientColor1(first.Out()), S_OK);
  EXPECT_EQ(FromComColor(first), DvCmColor::fromRgb({0, 0, 255}));
}

TEST_F(HatchTool, ImageSampleGrowsUntilItHasFiveLines) {
  folder_.Write(
      L"own.pat",
      "*FINE\n0,0,0.1,0,0.3\n*WIDE\n0,0,1,0,7\n*NEVER\n0,0,-1,0,1e30\n*DENSE\n0,0,0,0,4e-5\n");
  // Five lines span four gaps: 4 × 0.3 = 1.2 fits into 1.5, and 4 × 7 = 28 into 31. The tool's
  // scale of 50 plays no part, or FINE would need 60. NEVER ends at 0.5 instead of growing without
  // end, and DENSE gets 0 and a message.
  const std::pair<const char*, const char*> cases[] = {
      {"FINE", "1.5"}, {"WIDE", "31"}, {"NEVER", "0.5"}, {"DENSE", "0"}};
  for (const auto& [pattern, side] : cases) {
    AddPattern(FromUtf8(pattern), pattern, Element("Scale", "50"), "own.pat");
    const auto tool = ToolNamed(FromUtf8(pattern));
    ComCast<IDravTool2>(tool)->Refresh();
    EXPECT_THAT(SavedXml(tool), HasSubstr(Element("BlockExtent", side))) << pattern;
  }
  EXPECT_THAT(TakeOutput(), HasSubstr("too dense"));
}

TEST_F(HatchTool, SampleInTheViewIsTheSameSizeWithAndWithoutAViewport) {
  Run("setvar VIEWSIZE 970");
  EXPECT_DOUBLE_EQ(CSampleHatch::SideInCurrentView(), 49);
  // Now there is no viewport to ask, and the view size set above must still count.
  dvDocManagerPtr()->closeAll();
  EXPECT_DOUBLE_EQ(CSampleHatch::SideInCurrentView(), 49);
}

TEST_F(HatchTool, AuxiliaryScaleMultipliesOnlyByANumberOtherThanZero) {
  // CELTSCALE is set to 3 below, so the scale becomes 2 × 3 = 6, and OSMODE gives 2 × 37 = 74. The
  // others supply no usable factor and leave the 2.
  const std::pair<std::string, std::string> cases[] = {
      {"CELTSCALE", "6"}, {"OSMODE", "74"}, {"BLOCKEDITOR", "2"}, {"CLAYER", "2"}, {"NOSUCH", "2"}};
  // A source that gives no factor is refused when it is set, but one saved elsewhere still loads.
  for (const auto& [source, scale] : cases) {
    AddPattern(FromUtf8(source).View(), "SLANT",
               Element("Scale", "2") + Element("AuxiliaryScale", source));
    EXPECT_THAT(Run("new\nsetvar CELTSCALE 3\nclick " + source + " 0,0 9,9\nlist"),
                HasSubstr(" scale=" + scale + " "))
        << source;
  }
  AddPattern(L"T", "SLANT", Element("Scale", "2"));
  // A denominator of 4 makes the factor 1/4, and 2 × 1/4 = 0.5.
  dvDocManagerPtr()->addDocument(DrawingFrom(
      "<Dictionary entry='DRAV_LAYOUT'><Layout entry='Model' denominator='4'/></Dictionary>"));
  EXPECT_THAT(Run("set T AuxiliaryScale=plotscale\nclick T 0,0 9,9\nlist"),
              HasSubstr(" scale=0.5 "));
}

TEST_F(HatchTool, VariablesHoldTheToolsValuesDuringADrop) {
  AddPattern(L"User", "_USER",
             "<HatchType>0</HatchType><Angle>0.5</Angle><Scale>2</Scale><Spacing>3</"
             "Spacing><Double>1</Double>");
  // The spacing of 3 and the double flag count only for user-defined patterns, so here the
  // variables get 1 and 0 instead.
  AddPattern(L"Plain", "TILE", "<Scale>4</Scale><Spacing>3</Spacing><Double>1</Double>");
  AddTool(L"hatch", L"Bare",
          R"(<Hatch hatchObjectType="1"><GradientName>PLAID</GradientName></Hatch>)");
  // These settings show what a drop leaves alone: GFCLR1 stays red for a pattern, and GFNAME stays
  // 4 for Bare, whose gradient name is unknown.
  Run("setvar GFNAME 4\nsetvar GFCLRSTATE 0\nsetvar GFCLR1 red\nadd hatch Curved\n"
      "set Curved HatchObjectType=Gradient GradientColor1=red GradientColor2=RGB:1,20,3 "
      "GradientAngle=2 GradientCentered=No GradientName=Curved");
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"User", "HPANG = 0.5\nHPSCALE = 2\nHPSPACE = 3\nHPDOUBLE = 1\nGFCLR1 = red\n"},
      {L"Plain", "HPANG = 0\nHPSCALE = 4\nHPSPACE = 1\nHPDOUBLE = 0\n"},
      {L"Curved",
       "GFCLR1 = RGB:255,000,000\nGFCLR2 = RGB:001,020,003\nGFANG = 2\nGFSHIFT = 1\nGFNAME = 6\n"
       "GFCLRSTATE = 0\n"},
      {L"Bare",
       "GFCLR1 = RGB:000,000,255\nGFCLR2 = RGB:255,255,153\nGFANG = 0\nGFSHIFT = 0\nGFNAME = 4\n"
       "GFCLRSTATE = 1\n"}};
  const std::string before = Settings();
  for (const auto& [name, expected] : cases) {
    const auto tool = ToolNamed(name);
    BeginDrop(tool);
    // A second start must not mistake the values already changed for those to put back, so a
    // single end restores the originals.
    BeginDrop(tool);
    EXPECT_THAT(Settings(), HasSubstr(expected));
    EndDrop(tool);
    EXPECT_EQ(Settings(), before);
  }
}

TEST_F(HatchTool, VariablesComeBackWhateverHappensToTheToolMeanwhile) {
  AddPattern(L"T", "TILE", Element("Scale", "4"));
  const std::string before = Settings();
  // Each ending has to undo what BeginDrop set, whatever the tool has become since; the second one
  // turns the pattern tool into a gradient in mid-drop.
  const std::function<void(IDravHatchTool*)> endings[] = {
      [](IDravHatchTool* tool) { ComCast<IDravTool>(tool)->ResetTool(); },
      [](IDravHatchTool* tool) { tool->put_HatchObjectType(1), EndDrop(tool); },
      // Without a drawing the styles cannot be restored.
      [](IDravHatchTool* tool) { dvDocManagerPtr()->closeAll(), EndDrop(tool); }};
  for (const auto& end : endings) {
    const auto tool = Hatch(L"T");
    BeginDrop(tool);
    end(tool);
    EXPECT_EQ(Settings(), before);
  }
}

TEST_F(HatchTool, VariablesAreSetEvenWhereTheStylesCannotBe) {
  AddPattern(L"T", "TILE", Element("Scale", "4"));
  const std::string before = Settings();
  // Without a drawing the styles cannot be applied.
  dvDocManagerPtr()->closeAll();
  const auto tool = ToolNamed(L"T");
  BeginDrop(tool);
  EXPECT_THAT(Settings(), HasSubstr("HPSCALE = 4\n"));
  EndDrop(tool);
  EXPECT_EQ(Settings(), before);
}

TEST_F(HatchTool, FlyoutSetsItsOwnVariablesAndPutsBackThoseFromBeforeItsShape) {
  const DvTcTool& shape = AddPattern(L"Shape", "TILE", Element("Scale", "4"));
  AddPattern(L"T", "TILE", Element("Scale", "9"));
  const std::string before = Settings();
  const auto tool = ToolNamed(L"T");
  // The shape's scale is 4 and the flyout's is 9, which tells whose value is in force. The end
  // must go back to the settings from before both, not to values that the shape left.
  ComCast<IDravToolFlyoutShape>(tool)->SetFlyoutShapes(
      CComVariant::Array(VT_BSTR, {DvUt::GuidToString(shape.GetID())}));
  BeginDrop(tool);
  EXPECT_THAT(Settings(), HasSubstr("HPSCALE = 9\n"));
  EndDrop(tool);
  EXPECT_EQ(Settings(), before);
}

TEST_F(HatchTool, ClickLeavesTheSettingsAsTheyWereAndAFailedOneTheDrawingToo) {
  folder_.Write(L"own.pat", "*WAVE\n0,0,0,0,1\n*TORN\n0,0,zero\n");
  AddPattern(L"Own", "WAVE", "<Scale>2</Scale><Angle>1</Angle>", "own.pat");
  AddPattern(L"Missing", "WAVE", "", "gone.pat");
  AddPattern(L"Damaged", "TORN", "", "own.pat");
  AddPattern(L"Nameless", "", Element("HatchType", "0"));
  AddPattern(L"Dense", "WAVE", Element("Scale", "0.0005"), "own.pat");
  const std::string settings = Settings();
  const std::string drawing = DrawingText(Drawing());

  // Each failure has a different cause: no file, an unreadable line, no pattern name, too small a
  // scale, too large an area and an area without width. The settings are compared after each one.
  const std::pair<std::string, std::string> failures[] = {
      {"Missing 0,0 9,9", "The pattern file of this tool could not be found."},
      {"Damaged 0,0 9,9", "or the pattern file is damaged."},
      {"Nameless 0,0 9,9", "The hatch could not be made"},
      {"Dense 0,0 9,9", "Use a larger scale or spacing."},
      {"Own 0,0 1e9,1e9", "too dense for so large an area"},
      {"Own 0,0 0,9", "encloses nothing"}};
  for (const auto& [click, message] : failures) {
    EXPECT_THAT(RunFailing("click " + click), HasSubstr(message));
    EXPECT_EQ(Settings(), settings) << click;
  }
  EXPECT_EQ(Run("click Own 0,0 cancel"), "Cancelled.\n");
  EXPECT_EQ(Settings(), settings);
  EXPECT_EQ(DrawingText(Drawing()), drawing);

  // One hatch comes from the click and one from the drag. A name with QWK in the lists would be
  // something left over from making them.
  EXPECT_THAT(Run("click Own 0,0 9,9\ndrag Own 0,0 5,5\nlist\nlist blocks"),
              AllOf(HasSubstr("2 hatch pattern=WAVE angle=1 scale=2 "), Not(HasSubstr("QWK"))));
  EXPECT_EQ(Settings(), settings);
}

TEST_F(HatchTool, SampleThatCannotBeWrittenIsAFailure) {
  CSampleHatch sample;
  ASSERT_EQ(sample.SetSide(1), eOk);
  DvDbDatabase database;
  // Model space is held open for writing during the call, so the sample cannot open it for itself
  // and must report that.
  const auto busy = OpenModelSpace(database, kForWrite);
  EXPECT_NE(sample.WriteTo(database, {}), eOk);
}

TEST_F(HatchTool, DroppedHatchesAreNamedAndDescribedAndAnUnknownPatternIsReported) {
  const auto source = DrawingFrom(R"(
    <Hatch pattern="DRAV_ISO_DASH" scale="0.5"/> <Hatch pattern="LOST"/>
    <Hatch patternType="0" pattern="ANY"/>
    <Hatch objectType="1" gradient="INVCYLINDER" gradientShift="0.5"/>
    <Hatch pattern="DRAV_ISO_DASH" scale="1e300"/>)");
  const DvDbObjectIdArray ids = ModelSpaceIds(*source);
  // Index 1 is the LOST pattern, dropped alone so that the message is certain to be about it.
  EXPECT_EQ(DropEntities(ThePalette(), {&ids[1], 1}), 0);
  EXPECT_EQ(TakeOutput(),
            "Hatches whose patterns are not in the current pattern file were left out.\n");
  for (const size_t index : {0, 2, 3}) EXPECT_EQ(DropEntities(ThePalette(), {&ids[index], 1}), 1);

  EXPECT_EQ(Run("tools"), "1 hatch ISO_DASH\n2 hatch User-defined\n3 hatch Inverted cylinder\n");
  EXPECT_EQ(ThePalette().Tool(L"1").GetDescription(), L"Dashed lines that follow the pen width");
  EXPECT_THAT(SavedXml(ToolNamed(L"1")),
              AllOf(HasSubstr("<SourceFile>drav.pat<"), HasSubstr("<PenWidth>50<")));
  EXPECT_THAT(Run("props 3"), HasSubstr("GradientCentered = No\n"));
  // A pen width is a hundred times the scale, as far as an integer goes.
  EXPECT_EQ(DropEntities(ThePalette(), {&ids[4], 1}), 1);
  EXPECT_THAT(SavedXml(ToolNamed(L"4")), HasSubstr("<PenWidth>2147483647<"));
}

TEST_F(HatchTool, ContentOfADraggedToolBecomesAToolWithTheSamePatternFile) {
  // The file lies in a folder of its own, so the new tool has to keep the whole path to find it.
  const CString file = folder_.Write(L"far/own.pat", "*WAVE,Waves\n0,0,0,0,1\n");
  const DvTcTool& original = AddPattern(L"T", "WAVE", Element("Scale", "2"), ToUtf8(file));
  const CComVariant ids = CComVariant::Array(VT_VARIANT, {DvUt::GuidToString(original.GetID())});
  const CDvTcUiDataSource content;
  const auto source = ComCast<IDravToolDragSource>(ToolNamed(L"T"));
  ASSERT_EQ(source->DragIntoDrawing(&ids, &ids, content.GetDataObject(), MK_LBUTTON), S_OK);
  EXPECT_EQ(GetGlobalData(content.GetDataObject(), NativeClipboardFormat())->size(),
            1120 + 2 * (file.GetLength() + 4) + 4);

  ASSERT_EQ(DropOnPalette(ThePalette(), content.GetDataObject()), 1);
  EXPECT_EQ(ThePalette().Tool(L"WAVE").GetDescription(), L"Waves");
  EXPECT_THAT(SavedXml(ToolNamed(L"WAVE")), AllOf(HasSubstr(ToUtf8(file)), HasSubstr("<Scale>2<")));
  DeleteFileW(file);
  // The same data gives no tool once the file is gone, so the drop depends on the pattern file
  // itself.
  EXPECT_EQ(DropOnPalette(ThePalette(), content.GetDataObject()), 0);
  source->EndDrag();
}

TEST_F(HatchTool, PatternsSortBeforeGradients) {
  // By name G would come before P, so a negative order has to come from the kind of hatch.
  Run("add hatch P\nadd hatch G\nset G HatchObjectType=Gradient");
  int32_t order = 0;
  EXPECT_EQ(ComCast<IDravToolSort>(ToolNamed(L"P"))->CompareTools(ToolNamed(L"G"), 1, &order),
            S_OK);
  EXPECT_LT(order, 0);
}

TEST_F(HatchTool, GradientNamesAreThereAgainAfterTheHostsCleanUp) {
  Run("add hatch T\nset T HatchObjectType=Gradient");
  for (const AppMessage message : {kQuitMessage, kBeforeQuitMessage}) {
    // The clean-up runs while the module stays in use, so the names have to be built again when
    // next asked for.
    EXPECT_EQ(dvrxEntryPoint(message, nullptr), kAppOk);
    EXPECT_EQ(GetGradientDisplayName(L"CURVED"), L"Curved");
    EXPECT_EQ(Run("set T \"GradientName=Inverted curved\"\nset T GradientName=Linear"), "");
  }
  EXPECT_EQ(GetGradientDisplayName(L"PLAID"), L"");
}

class PatternDialog : public HatchTool {
 protected:
  PatternDialog() {
    AddPattern(L"A", "DRAV_ISO_DASH");
    AddPattern(L"B", "TILE");
  }

  // Type and name, as the property palette shows them.
  std::string Pattern(const std::string& tools) {
    const std::string shown = Run("props " + tools);
    const auto value = [&](const std::string& name) {
      // Takes the text from after the first "= " that follows the name to the end of the line, so
      // "PatternName = TILE" gives TILE.
      const size_t start = shown.find("= ", shown.find(name)) + 2;
      return shown.substr(start, shown.find('\n', start) - start);
    };
    return value("PatternType") + " " + value("PatternName");
  }
};

TEST_F(PatternDialog, WritesTypeAndNameToEveryEditedTool) {
  folder_.Write(L"wave.pat", "*WAVE\n0,0,0,0,1\n");
  // Each step starts from the result of the one before. Predefined therefore follows _USER and
  // falls back to SOLID, and the last step confirms Custom WAVE unchanged. Browse takes two
  // answers, one for this dialog and one for the palette it opens.
  const std::pair<std::string, std::string> steps[] = {
      {"answer Pattern=BRICK ok", "Predefined BRICK"},
      {"answer Type=User-defined ok", "User-defined _USER"},
      {"answer Type=Predefined ok", "Predefined SOLID"},
      {"answer Browse ok\nanswer Pattern=ISO_DASH ok", "Predefined DRAV_ISO_DASH"},
      {"answer Type=Custom Name=WAVE ok", "Custom WAVE"},
      {"answer ok", "Custom WAVE"}};
  for (const auto& [answers, expected] : steps) {
    Run(answers + "\ndialog A,B PatternType");
    EXPECT_EQ(Pattern("A,B"), expected) << answers;
  }
  // Lines are 1 apart, so the height from 0.5 to 5.5 takes in those at 1 to 5, which makes five.
  EXPECT_THAT(Run("click B 0,0.5 5,5.5\nlist"), HasSubstr("pattern=WAVE angle=0 scale=1 lines=5 "));
}

TEST_F(PatternDialog, CancellingOrLeavingWhatVariesChangesNeitherTool) {
  Run("answer Type=Custom Name=TILE ok\ndialog B PatternType");
  // The last answer confirms without touching a field: as type and name differ between the tools,
  // neither may be levelled.
  for (const std::string answer : {"", "answer Type=User-defined cancel", "answer ok"}) {
    Run(answer + "\ndialog A,B PatternType");
    EXPECT_EQ(Pattern("A") + ", " + Pattern("B"), "Predefined DRAV_ISO_DASH, Custom TILE")
        << answer;
  }
}

TEST_F(PatternDialog, StaysOpenForACustomPatternThatDoesNotExist) {
  // The refused ok does not close the dialog, which keeps the rejected name in its field; the
  // cancel that follows leaves the tool alone.
  EXPECT_THAT(Run("answer Type=Custom Name=NOSUCH ok\ndialog A PatternType"),
              AllOf(HasSubstr("Pattern = ISO_DASH {"), HasSubstr("There is no custom pattern"),
                    HasSubstr("> Name = NOSUCH\n> cancel\n")));
  EXPECT_EQ(Pattern("A"), "Predefined DRAV_ISO_DASH");
}

TEST_F(PatternDialog, ForTheNameIsTheHostsPatternPalette) {
  EXPECT_THAT(Run("dialog A,B PatternName"), testing::StartsWith("Pattern palette\n"));
  // With no answer the palette changes nothing: the type is common to both tools, and the name
  // still differs.
  EXPECT_EQ(Pattern("A,B"), "Predefined (varies)");
  Run("answer Pattern=PLANK ok\ndialog A,B PatternName");
  EXPECT_EQ(Pattern("A,B"), "Predefined PLANK");
  EXPECT_TRUE(IsFloatingWindowsHookEnabled());
}

}  // namespace
