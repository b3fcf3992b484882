#include "src/manager/tools_manager.h"

#include "src/framework/base_tool.h"
#include "src/typelib/author_tool_interface.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;
using Manager = HostTest;

TEST_F(Manager, EveryDifferentMessageIsNamedOnceAndTheirArgumentsAreOnlyText) {
  AddTool(L"block", L"Tool", "");
  EXPECT_TRUE(ToolsManager().AddErrorMessage({kMessageLayerHidden, {L"%s%n"}}));
  EXPECT_TRUE(ToolsManager().AddErrorMessage({kMessageLayerHidden, {L"Second"}}));
  EXPECT_FALSE(ToolsManager().AddErrorMessage({kMessageLayerHidden, {L"Second"}}));
  ToolsManager().AddErrorMessage({kMessageBlockNotInSource, {L"Door"}});
  for (int times = 0; times < 2; ++times)
    ToolsManager().ReportErrorMessages(*ToolPtr(ToolNamed(L"Tool")));
  EXPECT_EQ(TakeOutput(),
            "Layer \"%s%n\" is off or frozen, so the block may not be visible.\n"
            "Layer \"Second\" is off or frozen, so the block may not be visible.\n"
            "Block \"Door\" is not defined in \"\".\n");
}

// The numbers are those of the resource library, which other builds of it must keep.
TEST_F(Manager, EachMessageCodeNamesItsTextAndEachToolClassItsOwnHiddenLayerText) {
  const std::pair<const wchar_t*, int32_t> hiddenLayerTexts[] = {
      {L"block", 48},   {L"hatch", 78},  {L"command", 81}, {L"mleader", 81},
      {L"raster", 121}, {L"table", 158}, {L"author", 123}, {L"section", 123}};
  for (const auto& [kind, text] : hiddenLayerTexts) {
    Run("add " + ToUtf8(kind) + " " + ToUtf8(kind));
    EXPECT_EQ(ToolPtr(ToolNamed(kind))->GetMessageId(kMessageLayerHidden), text) << kind;
  }
  const std::pair<int32_t, int32_t> sharedTexts[] = {
      {2, 51},   {3, 52},   {4, 76},   {5, 34},   {6, 54},   {7, 120},  {8, 122},  {9, 157},
      {12, 332}, {13, 333}, {14, 345}, {15, 350}, {16, 346}, {17, 348}, {18, 349}, {99, -1}};
  for (const auto& [code, text] : sharedTexts) {
    for (const auto& [kind, ignored] : hiddenLayerTexts) {
      EXPECT_EQ(ToolPtr(ToolNamed(kind))->GetMessageId(static_cast<MessageCode>(code)), text)
          << kind << " " << code;
    }
  }
}

TEST_F(Manager, CommonValueStartsFromTheFirstValueThatIsRead) {
  Run("add author A\nadd author B\nadd command C");
  const auto common = [&](const CDvTcToolsManager::ToolList& tools) {
    return CDvTcToolsManager::GetCommonValueOfArray(tools, DISPID_AUTHOR_PARAMETER_TYPE);
  };
  const CommonValue same = common({nullptr, ToolNamed(L"A"), ToolNamed(L"B")});
  EXPECT_FALSE(same.varies);
  EXPECT_EQ(TextOf(same.value), L"Point");
  EXPECT_TRUE(common({ToolNamed(L"A"), ToolNamed(L"C")}).varies);
}

TEST_F(Manager, PlotStyleIsChosenOnceForTheEditedToolsAndACancelKeepsTheirs) {
  Run("add command A\nadd command B\nadd command C");
  const std::string chosen =
      Run("answer Normal\nset A,B,C PlotStyle=Other...\nset A,B,C "
          "PlotStyle=Other...\nprops A,B,C");
  EXPECT_EQ(std::ranges::count(chosen, '>'), 2) << chosen;
  EXPECT_THAT(chosen, HasSubstr("PlotStyle = Normal\n"));
}

TEST_F(Manager, CommandCatalogIsFoundLaterAndTheLastOfAKeyWins) {
  CCommandCatalog catalog;
  catalog.SetPath(folder_.Path(L"Commands.dtc"));
  EXPECT_FALSE(catalog.FindByButtonId(L"ID_Line"));
  folder_.Write(L"Commands.dtc", R"(<Palette>
    <Tool name="First"><CustomData><DvRxClassInfo className="DvDbLine"/><ToolbarButton idButton=" ID_Line "/></CustomData></Tool>
    <Group><Tool name="Last"><CustomData><DvRxClassInfo className="DvDbLine"/></CustomData></Tool></Group>
  </Palette>)");
  EXPECT_EQ(catalog.FindByButtonId(L"ID_Line")->GetName(), L"First");
  EXPECT_EQ(catalog.FindByClassName(L"DvDbLine")->GetName(), L"Last");
  EXPECT_FALSE(catalog.FindByButtonId(L" ID_Line "));
}

}  // namespace
