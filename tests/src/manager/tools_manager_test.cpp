#include "src/manager/tools_manager.h"

#include "src/framework/base_tool.h"
#include "src/typelib/author_tool_interface.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;
using Manager = HostTest;

TEST_F(Manager, MessagesAreQueuedOnceACodeAndTheirArgumentsAreOnlyText) {
  AddTool(L"block", L"Tool", "");
  EXPECT_TRUE(ToolsManager().AddErrorMessage(kMessageLayerHidden, L"%s%n"));
  EXPECT_FALSE(ToolsManager().AddErrorMessage(kMessageLayerHidden, L"Second"));
  ToolsManager().AddErrorMessage(kMessageBlockNotInSource, L"Door");
  for (int times = 0; times < 2; ++times)
    ToolsManager().ReportErrorMessages(*ToolPtr(ToolNamed(L"Tool")));
  EXPECT_EQ(TakeOutput(),
            "Layer \"%s%n\" is off or frozen, so the block may not be visible.\n"
            "Block \"Door\" is not defined in \"\".\n");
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
