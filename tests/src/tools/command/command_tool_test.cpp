/*
 * Checks how command tools store and run their macros, how a flyout borrows the macro of its
 * shape, and how the editors for colour, lineweight and plot style treat what is typed. Most steps
 * are scripted as a user would do them; COM calls are used where a script cannot go, as for a tool
 * that sits in no palette. CommandTool and GeneralProperties are the same fixture under two names,
 * which only group the tests.
 */
#include "src/tools/command/command_tool.h"

#include "host/db/com_color.h"
#include "host/db/plot_style_names.h"
#include "host/editor/editor.h"
#include "host/palette/property_editors.h"
#include "platform/com/activation.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"

namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using CommandTool = HostTest;
using GeneralProperties = HostTest;

TEST_F(CommandTool, MacroIsSavedAfterTheStylesWithPlainQuotes) {
  Run("add command T\nset T CommandMacro=_OPEN;“a<b”");
  const std::string xml = SavedXml(ToolNamed(L"T"));
  // The typed curly quotes are saved as plain ones, and CDATA lets the < stand as it is.
  EXPECT_THAT(xml, testing::StartsWith("<GeneralProperties><Color><BasicPropInfo>"));
  EXPECT_THAT(xml, EndsWith(R"(<Command><Macro><![CDATA[_OPEN;"a<b"]]></Macro></Command>)"));
}

TEST_F(CommandTool, OlderToolHasItsMacroDirectlyUnderItsNode) {
  AddTool(L"command", L"Old", "<Macro>_OLD</Macro>");
  // Where both forms are present, the nested one wins.
  AddTool(L"command", L"Both", "<Macro>_OLD</Macro><Command><Macro>_NEW</Macro></Command>");
  EXPECT_THAT(Run("props Old"), HasSubstr("CommandMacro = _OLD\n"));
  EXPECT_THAT(Run("props Both"), HasSubstr("CommandMacro = _NEW\n"));
}

TEST_F(CommandTool, EmptyMacroRunsNothing) {
  EXPECT_THAT(RunFailing("add command T\nclick T"), HasSubstr("could not be run"));
}

TEST_F(CommandTool, WithoutASiteThereIsNoMacroAndNoFlyout) {
  const auto tool = CoCreateInstance<IDravCommandTool>(CDravCommandTool::kClsid);
  CComBSTR macro;
  // Starts as true, so the false at the end must come from the call. Switching the flyout on
  // reports success without a site but has no effect.
  VARIANT_BOOL flyout = VARIANT_TRUE;
  EXPECT_EQ(tool->get_CommandMacro(macro.Out()), E_FAIL);
  EXPECT_EQ(tool->put_CommandMacro(macro), E_FAIL);
  EXPECT_EQ(tool->put_UseFlyout(VARIANT_TRUE), S_OK);
  EXPECT_EQ(tool->get_UseFlyout(&flyout), S_OK);
  EXPECT_EQ(flyout, VARIANT_FALSE);
}

TEST_F(CommandTool, FlyoutRunsItsShapeInItsOwnStylesAndKeepsTheMacroWhenSwitchedOff) {
  // The macro is set first because a flyout's macro is read-only. At the end the tool has the
  // macro of its shape, not the _CIRCLE it was given.
  Run("add command T\nset T CommandMacro=_CIRCLE Color=red UseFlyout=Yes");
  EXPECT_THAT(Run("props T"), HasSubstr("CommandMacro = \n"));
  EXPECT_THAT(RunFailing("set T CommandMacro=_TEXT"), HasSubstr("read-only"));
  Run("click T 0,0 1,1");
  EXPECT_THAT(DrawingText(Drawing()), testing::ContainsRegex("<Line[^>]* color=\"1\""));
  EXPECT_THAT(Run("set T UseFlyout=No\nprops T"), HasSubstr("CommandMacro = ^C^C_LINE\n"));
}

TEST_F(CommandTool, FlyoutWhoseShapeIsGoneStaysOn) {
  Run("add command T\nset T UseFlyout=Yes");
  ThePalette().Tool(L"T").SetCurrentShapeId(CoCreateGuid());
  // With the shape gone there is no macro to take over, so switching off has to fail.
  EXPECT_EQ(ComCast<IDravCommandTool>(ToolNamed(L"T"))->put_UseFlyout(VARIANT_FALSE), E_FAIL);
  EXPECT_TRUE(ThePalette().Tool(L"T").IsFlyoutEnabled());
}

TEST_F(GeneralProperties, EditorsShowWhatTheyTakeAndRefuseTheRest) {
  Run("add command T\nset T Color=RGB:1,2,3|Slate|Stones Lineweight=byblock LinetypeScale=2");
  EXPECT_THAT(Run("props T"),
              AllOf(HasSubstr("Color = RGB:1,2,3|Slate|Stones\n"), HasSubstr("LinetypeScale = 2\n"),
                    HasSubstr("Lineweight = ByBlock\n"), Not(HasSubstr("TableStyle"))));
  for (const std::string refused : {"Color=mauve", "Color=None", "Lineweight=212"}) {
    EXPECT_THAT(RunFailing("set T " + refused), HasSubstr("cannot be"));
  }
}

TEST_F(GeneralProperties, ColorThatMustBeExplicitIsNotReplacedByAnInheritedOne) {
  const PropertyEditor& editor = FindPropertyEditor(L"Drav.ColorEditor");
  const auto color = [&](const CString& text) { return editor.parse(text, VT_VARIANT).value(); };
  const CComVariant present = color(L"red");
  EXPECT_TRUE(editor.mayReplace(present, color(L"ByLayer")));
  // The flag is set on the colour object inside present, and the same ByLayer that was accepted
  // above is then refused.
  ComCast<IDravColorChoices>(ObjectOf(present))->put_ExplicitOnly(true);
  EXPECT_FALSE(editor.mayReplace(present, color(L"ByLayer")));
  EXPECT_TRUE(editor.mayReplace(present, color(L"blue")));
}

TEST_F(GeneralProperties, PlotStyleIsChosenOnceForAllEditedTools) {
  folder_.Write(L"pens.pst", "Faint\n");
  const std::string blank = Run("add command A\nadd command B\nprops A,B");
  // No answer is queued here, so the dialog is cancelled.
  Run("set A,B PlotStyle=Other...");
  EXPECT_EQ(Run("props A,B"), blank) << "cancelling changed a tool";

  // One answer is queued for two tools, so a dialog for each would leave the second without one.
  Run("answer faint pens.pst\nset A,B PlotStyle=Other...");
  EXPECT_THAT(Run("props A,B"), HasSubstr("PlotStyle = Faint\n"));
  EXPECT_THAT(GetListOfPlotStylesFromDictionary(Drawing()), testing::Contains(L"Faint"));
  EXPECT_EQ(Drawing().plotStyleTable(), L"");
  EXPECT_TRUE(IsFloatingWindowsHookEnabled());
}

}  // namespace
