#include "host/catalog/catalog_manager.h"
#include "host/palette/drop_interfaces.h"
#include "host/palette/property_interfaces.h"
#include "host/palette/tool_execution.h"
#include "platform/com/activation.h"
#include "src/module/exports.h"
#include "src/resources/string_ids.h"
#include "src/typelib/style_tool_interfaces.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;
using Module = HostTest;

const CLSID& ClassOf(std::wstring_view kind) {
  return DvTcGetManager()->FindStockTool(kind)->GetID();
}

TEST_F(Module, StartLoadsTheModulesThatItDependsOn) {
  EXPECT_TRUE(dvrxDynamicLinker()->isLoaded(L"DvWkSymbols.dvx"));
  EXPECT_TRUE(dvrxDynamicLinker()->isLoaded(L"dvismobj17.dve"));
  EXPECT_TRUE(dvrxDynamicLinker()->allModulesAreMultiDocumentAware());
  EXPECT_FALSE(Drawing().undoController()->isRecordingDisabled());
}

TEST_F(Module, FirstObjectLoadsTheModuleAndTheLastOneLetsItGo) {
  DvRxDynamicLinker& linker = *dvrxDynamicLinker();
  const CString self = GetModuleFileNameW(nullptr);
  CoCreateInstance<IDravTool>(ClassOf(L"author"));
  linker.finishUnloading();
  ASSERT_TRUE(linker.isLoaded(self)) << "the host loaded it, so it stays";

  linker.unloadModule(self);
  linker.finishUnloading();
  auto tool = CoCreateInstance<IDravTool>(ClassOf(L"author"));
  linker.finishUnloading();
  EXPECT_TRUE(linker.isLoaded(self));
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
  tool = nullptr;
  EXPECT_EQ(DllCanUnloadNow(), S_OK);
  linker.finishUnloading();
  EXPECT_FALSE(linker.isLoaded(self));
}

TEST_F(Module, FactoryLocksTheModuleAndMakesAggregatedTools) {
  CComPtr<IClassFactory> factory;
  EXPECT_EQ(DllGetClassObject(GUID_NULL, IClassFactory::kIid, factory.OutVoid()),
            CLASS_E_CLASSNOTAVAILABLE);
  ASSERT_EQ(DllGetClassObject(ClassOf(L"author"), IClassFactory::kIid, factory.OutVoid()), S_OK);
  EXPECT_EQ(DllCanUnloadNow(), S_FALSE);

  const CComPtr<IUnknown> outer = Xml("<Outer/>");
  CComPtr<IUnknown> inner, identity;
  ASSERT_EQ(factory->CreateInstance(outer, IUnknown::kIid, inner.OutVoid()), S_OK);
  ComCast<IDravTool>(inner)->GetToolUnknown(identity.Out());
  EXPECT_EQ(identity.Get(), outer.Get());
}

TEST_F(Module, EachClassAnswersItsOwnInterfaces) {
  const std::pair<IID, std::string> interfaces[] = {
      {IDravToolDropTarget::kIid, "block hatch raster table mleader section command author"},
      {IDravGenPropTool::kIid, "block hatch raster table mleader section command"},
      {IDravExtPropTool::kIid, "table command"},
      {IDvDropHook::kIid, "block hatch raster table mleader"},
      {IDravMenuMacroReactor::kIid, "mleader section command"},
      {IDravToolFlyoutShape::kIid, "block hatch raster table mleader command"},
      {IDravToolSort::kIid, "block hatch"},
      {IPropertyManager::kIid, "block"},
      {IPropertyManager2::kIid, "block"},
  };
  for (const auto& stockTool : DvTcGetManager()->GetStockTools()) {
    const std::string kind = ToUtf8(stockTool->GetName());
    const auto tool = CoCreateInstance<IUnknown>(stockTool->GetID());
    if (!tool) continue;
    for (const auto& [iid, kinds] : interfaces) {
      CComPtr<IUnknown> answer;
      EXPECT_EQ(SUCCEEDED(tool->QueryInterface(iid, answer.OutVoid())),
                kinds.find(kind) != kinds.npos)
          << kind << " among " << kinds;
    }
  }
}

TEST_F(Module, ToolsKeepTheirCategoryNamesAfterTheHostsCleanUp) {
  Run("add author Tool");
  const auto categories = ComCast<IDvPiCategorizeProperties>(ToolNamed(L"Tool"));
  EXPECT_EQ(dvrxEntryPoint(kQuitMessage, nullptr), kAppOk);
  CComBSTR text;
  categories->GetCategoryName(256, 0, text.Out());
  EXPECT_EQ(text.Text(), L"General");
  EXPECT_EQ(categories->GetCategoryDescription(999, 0, text.Out()), E_NOTIMPL);
}

TEST_F(Module, HelpStringIsNullWhereThereIsNone) {
  CComBSTR text;
  DLLGetDocumentation(nullptr, 0, IDS_LAYER, text.Out());
  EXPECT_EQ(text.Text(), L"Layer");
  EXPECT_EQ(DLLGetDocumentation(nullptr, 0, 9999, text.Out()), S_OK);
  EXPECT_EQ(BSTR(text), nullptr);
}

TEST_F(Module, ExportRestoresEvenWhenTheCatalogToolHasGone) {
  Run("add command Tool\nset Tool Color=red");
  const GUID id = ThePalette().Tool(L"Tool").GetID();
  dvedSetPropertiesInDatabase(&id, false);
  dvedSetPropertiesInDatabase(&id, true);
  EXPECT_EQ(DvTpGetOutsideRun(), (DvTpOutsideRun{true, true, true}));
  EXPECT_THAT(Run("palette other.dtc\ngetvar CECOLOR"), HasSubstr("= 1"));
  dvedSetPropertiesInDatabase(&id, false);
  EXPECT_THAT(Run("getvar CECOLOR"), HasSubstr("= ByLayer"));
  EXPECT_EQ(DvTpGetOutsideRun(), DvTpOutsideRun());
}

}  // namespace
