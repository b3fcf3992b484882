/*
 * Tests what tools share whatever their kind: states, runs, locking, menus, forwarding to the
 * inner object, dynamic properties, pasting and editing in groups. Some tests create CProbeTool
 * directly and call it through its COM interfaces, with flags they choose. Others build real tools
 * with host commands through Run and then fetch them by name from the palette. Printed output,
 * beeps included, is part of what is checked, and TakeOutput is called between steps to keep their
 * output apart.
 */
#include "host/catalog/catalog_manager.h"
#include "host/util/utilities.h"
#include "platform/com/activation.h"
#include "src/framework/tool_impl.h"
#include "src/module/exports.h"
#include "src/typelib/block_tool_interface.h"
#include "src/typelib/style_tool_interfaces.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

// A tool with the flags of the test's choosing and dynamic properties of group 1.
class CProbeTool : public CDravPropTool, public IDravPropToolImpl<CProbeTool, IDravPropTool> {
 public:
  // The group added here has to match the DynamicProperties element that the save test loads, or
  // its property would have nowhere to go.
  explicit CProbeTool(uint32_t flags = kDefaultToolFlags) : CDravPropTool({.flags = flags}) {
    AddDynamicPropertyGroup({L"DynamicProperties", 1});
  }

  using CDravBaseTool::IsExecuting;

  // For each restore, whether the current document was locked.
  std::vector<bool> restoresLocked;

 protected:
  // Adds IPropertyManager2 to the interfaces a caller can ask for; the dynamic property test
  // reaches its property through it.
  void* FindInterface(const IID& iid) { return FindToolInterface<IPropertyManager2>(iid); }

  // Refuses every run at its start, which gives the tests a run that fails before it has done
  // anything.
  bool OnBeforeExecute() override { return false; }

  // Notes the lock before the base class does its work, so the entry shows the state in which the
  // restore began.
  bool RestorePropertiesInDatabase(DvDbDatabase& database) override {
    restoresLocked.push_back(dvDocManagerPtr()->curDocument()->isLocked());
    return CDravPropTool::RestorePropertiesInDatabase(database);
  }

  // The flags decide what the tests see later: the value is saved as a PropValue element, and its
  // type is named DRAV_ANGLE.
  std::unique_ptr<CPropDynamic> CreateDynamicProperty(DVTCTOOLS_PROPTYPE type, int32_t) override {
    auto property = std::make_unique<CPropDynamic>(type);
    property->Init({.flags = kPaletteProperty | PROPF_PERSIST | PROPF_XML_PROPVALUE | PROPF_ANGLE});
    return property;
  }
};

// Hands out the interface alone. Tests that need IsExecuting or restoresLocked create the
// CComObject themselves.
CComPtr<IDravTool> Probe(uint32_t flags = kDefaultToolFlags) {
  return ComCast<IDravTool>(CComObject<CProbeTool>::Create(flags));
}

using BaseTool = HostTest;

TEST_F(BaseTool, DisabledToolSaysSoBeepsAndNeitherRunsNorStaysPendingAfterADrag) {
  const auto tool = Probe(kDisabled);
  const auto source = ComCast<IDravToolDragSource>(tool);
  const CComVariant ids;
  int32_t proceed = 0;
  ToolAvailability state = kToolAvailable;
  EXPECT_EQ(tool->GetToolState(&state), S_OK);
  EXPECT_EQ(state, kToolDisabled);
  EXPECT_EQ(tool->Execute(), E_FAIL);
  EXPECT_EQ(source->DragIntoDrawing(&ids, &ids, nullptr, MK_LBUTTON), E_FAIL);
  // Sets proceed to -1, which is VARIANT_TRUE; it started at 0, so the call must have written it.
  source->QueryContinueDragIntoDrawing(MK_LBUTTON, &proceed);
  EXPECT_EQ(proceed, -1);
  // One beep each for Execute, DragIntoDrawing and QueryContinueDragIntoDrawing. Asking for the
  // state makes no sound.
  EXPECT_EQ(TakeOutput(), "(beep)\n(beep)\n(beep)\n");

  // The answer depends on the flags: the default ones report that a drawing is needed, and
  // kNeedsNoDrawing lifts that.
  EXPECT_EQ(Probe(kNeedsNoDrawing)->GetToolState(&state), S_OK);
  EXPECT_EQ(state, kToolAvailable);
  EXPECT_EQ(Probe()->GetToolState(&state), S_OK);
  EXPECT_EQ(state, kToolNeedsDrawing);
  EXPECT_EQ(TakeOutput(), "");
}

TEST_F(BaseTool, RunThatIsRefusedAtItsStartLeavesTheToolIdle) {
  const auto tool = CComObject<CProbeTool>::Create();
  // OnBeforeExecute answers false, so this leaves by the early exit, which has to clear the
  // executing state as a finished run does.
  EXPECT_EQ(ComCast<IDravCommandWrapper>(tool)->ExecuteCommand(), E_FAIL);
  EXPECT_FALSE(tool->IsExecuting());
}

TEST_F(BaseTool, EveryRestoreHoldsTheDocumentLock) {
  const auto tool = CComObject<CProbeTool>::Create();
  const auto object = ComCast<IDravTool>(tool);
  EXPECT_TRUE(SetPropertiesInDatabase(object, true, true));
  EXPECT_TRUE(SetPropertiesInDatabase(object, false, true));
  EXPECT_TRUE(SetPropertiesInDatabase(object, true, false));
  tool->EndMacro();
  tool->EndDrop(VARIANT_TRUE);
  // The five calls above must cause exactly four restores, each under the lock. Comparing the
  // whole vector also catches a restore that is missing or done twice.
  EXPECT_EQ(tool->restoresLocked, std::vector<bool>(4, true));
  // The lock must be given back as well.
  EXPECT_FALSE(dvDocManagerPtr()->curDocument()->isLocked());
}

TEST_F(BaseTool, FlagTakesTheHostsItemOutOfTheMenu) {
  Menu menu{{{kUpdateImageMenuItem}}};
  // Without the flag the item stays, so its removal further down is due to the flag and not to the
  // menu stage.
  Probe()->CustomizeContextMenu(kMenuStageRemoveItems, &menu, 0);
  EXPECT_EQ(menu.items.size(), 1U);
  // A null menu is refused with an error code and not dereferenced.
  EXPECT_EQ(Probe(kHasNoUpdateImageItem)->CustomizeContextMenu(kMenuStageRemoveItems, nullptr, 0),
            E_INVALIDARG);
  Probe(kHasNoUpdateImageItem)->CustomizeContextMenu(kMenuStageRemoveItems, &menu, 0);
  EXPECT_TRUE(menu.items.empty());
}

TEST_F(BaseTool, WithoutItsObjectEveryForwarderRefuses) {
  Run("add command Tool");
  const auto tool = ToolNamed(L"Tool");
  const auto dragSource = ComCast<IDravToolDragSource>(tool);
  // Succeeds while the object is attached, so the E_NOTIMPL for the same call below can only come
  // from its removal.
  EXPECT_EQ(dragSource->DragSourceMethod6(), S_OK);
  ComCast<IDravWrapper>(tool)->SetObject(nullptr);
  void* object = nullptr;
  BOOL shown = false;
  CComBSTR text;
  // The codes differ by kind of call: E_UNEXPECTED for the object itself, E_NOTIMPL for forwarded
  // methods and E_FAIL for reading or writing a property.
  EXPECT_EQ(ComCast<IDravWrapper>(tool)->GetObject(&object), E_UNEXPECTED);
  EXPECT_EQ(tool->Load(Xml("<Data/>")), E_NOTIMPL);
  EXPECT_EQ(dragSource->DragSourceMethod6(), E_NOTIMPL);
  EXPECT_EQ(ComCast<IOPMPropertyExtension>(tool)->IsPropertyShown(DISPID_LAYER, &shown), E_NOTIMPL);
  EXPECT_EQ(ComCast<IDravPropTool>(tool)->SetValue(DISPID_LAYER, {}), E_FAIL);
  EXPECT_EQ(ComCast<IDravGenPropTool>(tool)->get_Layer(text.Out()), E_FAIL);
}

TEST_F(BaseTool, PaletteGetsADisplayNameOnlyForANamedProperty) {
  Run("add block Tool");
  const auto extension = ComCast<IOPMPropertyExtension>(ToolNamed(L"Tool"));
  CComBSTR name;
  EXPECT_EQ(extension->GetPropertyDisplayName(DISPID_LAYER, name.Out()), S_OK);
  EXPECT_EQ(name.Text(), L"Layer");
  // Covers a property of the tool that has no display name, a negative id and an arbitrary one;
  // all get the same answer.
  for (const DISPID unnamed : {DISPID{DISPID_BLOCK_TYPE}, DISPID{-1}, DISPID{0x7777}}) {
    EXPECT_EQ(extension->GetPropertyDisplayName(unnamed, name.Out()), E_NOTIMPL) << unnamed;
  }
}

TEST_F(BaseTool, WithoutADocumentNothingRunsAndNothingBreaks) {
  folder_.Write(L"a.dwg", "<Drawing><Circle radius='1'/></Drawing>");
  // The tools are made and edited before closeAll, while there is still a document to work with.
  Run("drop a.dwg\nset a Color=red\nadd command Macro");
  dvDocManagerPtr()->closeAll();
  const auto tool = ToolNamed(L"a");
  VARIANT_BOOL cancel = VARIANT_FALSE;
  // Starting the tool fails, but the drop and macro notifications below answer S_OK, as they
  // merely have nothing to do.
  EXPECT_EQ(tool->Execute(), E_FAIL);
  EXPECT_EQ(ComCast<IDravCommandWrapper>(tool)->ExecuteCommand(), E_FAIL);
  EXPECT_EQ(ComCast<IDvDropHook>(tool)->BeginDrop(&cancel), S_OK);
  EXPECT_EQ(ComCast<IDvDropHook>(tool)->EndDrop(VARIANT_FALSE), S_OK);
  const auto macro = ComCast<IDravMenuMacroReactor>(ToolNamed(L"Macro"));
  EXPECT_EQ(macro->BeginMacro(), S_OK);
  EXPECT_EQ(macro->EndMacro(), S_OK);
  EXPECT_FALSE(SetPropertiesInDatabase(tool, true, true));
  const GUID id = ThePalette().Tool(L"a").GetID();
  // These calls return nothing to check; the test passes if they come back without a crash.
  dvedSetPropertiesInDatabase(&id, true);
  dvedSetPropertiesInDatabase(&id, false);
  // Editing properties and opening the menu work on the palette and must succeed without a
  // document too.
  Run("set a,Macro Layer=Walls\nmenu a");
}

TEST_F(BaseTool, DynamicPropertyIsSavedAndOutlivesItsToolDetached) {
  const std::string xml = R"(<PropValue unspecified="FALSE" valueType="3" value="0.5"/>)";
  auto tool = Probe();
  // The element is in lower case and follows an unknown one. It must be read all the same, and the
  // save below writes the name in its usual case, leaves out Other and adds PropKey.
  tool->Load(Xml("<Data><DynamicProperties><Other/><dynamicproperty>" + xml +
                 "</dynamicproperty></DynamicProperties></Data>"));
  EXPECT_EQ(SavedXml(tool), "<DynamicProperties><DynamicProperty>" + xml +
                                "<PropKey/></DynamicProperty></DynamicProperties>");

  CComPtr<IUnknown> held;
  ASSERT_EQ(ComCast<IPropertyManager2>(tool)->GetDynamicProperty(0, held.Out()), S_OK);
  // Drops the test's reference to the tool while held keeps the property, which must still store
  // 2.0 and return it.
  tool = nullptr;
  const auto property = ComCast<IDynamicProperty2>(held);
  CComVariant value;
  CComBSTR typeName;
  EXPECT_EQ(property->SetCurrentValueData(held, CComVariant(2.0)), S_OK);
  property->GetCurrentValueData(held, value.Out());
  property->GetCurrentValueName(typeName.Out());
  EXPECT_EQ(value.dblVal, 2.0);
  EXPECT_EQ(typeName.Text(), L"DRAV_ANGLE");
}

TEST_F(BaseTool, PasteMakesToolsInOrderAndAnswersTheirIds) {
  // c.dxf is never written and has the wrong extension, while b.DWG checks that the extension's
  // case does not matter.
  const CStringArray files = {folder_.Write(L"a.dwg", "<Drawing/>"), L"c.dxf",
                              folder_.Write(L"b.DWG", "<Drawing/>")};
  const DropDestination destination{DvTcGetManager()->FindStockTool(L"block")->GetID(),
                                    ThePalette().Root().GetID()};
  const auto target = CoCreateInstance<IDravToolCopyPaste>(destination.stockTool);
  VARIANT_BOOL possible = VARIANT_TRUE;
  // Offers c.dxf alone, by a span of one that starts at the second file.
  target->CanPaste(CreateDataObject(CF_HDROP, MakeDropFiles({&files[1], 1})), &possible);
  EXPECT_EQ(possible, VARIANT_FALSE);

  CComVariant ids;
  ASSERT_EQ(target->Paste(destination, CreateDataObject(CF_HDROP, MakeDropFiles(files)), ids.Out()),
            S_OK);
  // Pasting all three makes two tools: the file that cannot be used is skipped without failing the
  // others, and the order of the rest is kept.
  EXPECT_EQ(Run("tools"), "1 block a\n2 block b\n");
  // The last id has to be that of b, so the ids follow the order of the tools.
  EXPECT_EQ(TextOf(ElementsOf(ids).back()), DvUt::GuidToString(ThePalette().Tool(L"b").GetID()));
  CComBSTR description;
  ComCast<IDravToolDropTarget>(target)->GetDropDescription(description.Out());
  EXPECT_EQ(description.Text(), L"New block tool");
}

TEST_F(BaseTool, ToolEditedWithOthersTakesADefinitionOnlyForItsOwnValue) {
  folder_.Write(L"a.dwg", R"(<Drawing><Layer name="Walls" color="red"/></Drawing>)");
  // A captures Walls from a.dwg. After "new" that drawing is gone, so B can get the definition
  // only from A.
  Run("open a.dwg\nadd command A\nset A Layer=Walls\nnew\nadd command B\nadd command C\nset A,B "
      "Layer=Walls");
  EXPECT_THAT(SavedXml(ToolNamed(L"B")), HasSubstr("LayerTableRecord"));

  const auto other = ToolNamed(L"C");
  const auto both = CComVariant::Array(
      VT_UNKNOWN, {ComCast<IUnknown>(ToolNamed(L"A")).Get(), ComCast<IUnknown>(other).Get()});
  other->BeginEditMany(both);
  // The change has to fall between BeginEditMany and EndEditMany. C now names Doors while A still
  // names Walls, so C must not take over A's definition.
  ComCast<IDravGenPropTool>(other)->put_Layer(CComBSTR(L"Doors"));
  other->EndEditMany(both, VARIANT_FALSE);
  EXPECT_THAT(SavedXml(other), Not(HasSubstr("Walls")));
}

TEST_F(BaseTool, ReadOnlyPaletteRefusesEditsAndAChosenPictureIsKept) {
  folder_.Write(L"a.dwg", "<Drawing><Circle radius='1'/></Drawing>");
  // customImage marks the picture as one the user chose.
  const std::string tool =
      R"(<Tool name="T" class="{C9AB9290-FC5A-458B-AEB4-BDF9BE6A5E55}" customImage="true"/>)";
  folder_.Write(L"locked.dtc", "<Palette readOnly='true'>" + tool + "</Palette>");
  folder_.Write(L"open.dtc", "<Palette>" + tool + "</Palette>");
  // The same tool is in both files, so the refusal comes from readOnly on the palette.
  EXPECT_THAT(RunFailing("palette locked.dtc\nset T Scale=2"), HasSubstr("read-only"));
  // Neither the new source file nor the menu item may print anything; the empty output is the
  // whole check.
  EXPECT_EQ(Run("palette open.dtc\nset T SourceFile=a.dwg\nmenu T Update Tool Image"), "");
}

}  // namespace
