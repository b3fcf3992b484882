/*
 * Checks what becomes of entities and toolbar buttons that are dropped on a palette as command
 * tools. DropAllOf puts entities into a drawing of their own and drops them, Drop does the same
 * for one button, and the resulting tools are judged by their properties, their pictures and what
 * they draw when clicked. Some tests point the shared command catalogue at a file written for the
 * occasion and put the path back at the end.
 */
#include "host/catalog/catalog_manager.h"
#include "host/db/host_services.h"
#include "host/imaging/image_files.h"
#include "host/palette/palette_drops.h"
#include "platform/com/activation.h"
#include "platform/scope_exit.h"
#include "platform/text/format.h"
#include "src/manager/tool_paths.h"
#include "src/tools/command/command_tool.h"
#include "tests/support/drawings.h"
#include "tests/support/host_test.h"
#include "tests/support/pictures.h"

namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

class CommandDrops : public HostTest {
 protected:
  size_t DropAllOf(std::string_view body) {
    // Each call starts another drawing, so only the entities of this call are dropped. A refused
    // drop gives 0.
    dvDocManagerPtr()->addDocument(DrawingFrom(body));
    return DropEntities(ThePalette(), ModelSpaceIds(Drawing()));
  }

  DvTcTool& Drop(const ToolbarButton& button) {
    EXPECT_EQ(DropButtons(ThePalette(), {&button, 1}), 1U);
    return *ThePalette().Tools().back();
  }

  // "resource in file" for each picture.
  static CString Pictures(DvTcTool& tool) {
    // A picture from a file has no resource name, so its text starts with a space, as in " in
    // Images\ab16.bmp". A tool without pictures gives empty text.
    CString text;
    for (int i = 0; i < tool.GetImageList().GetImageCount(); ++i) {
      const DVTC_IMAGE_INFO& info = tool.GetImageList().GetImageInfo(i);
      text += Format(L"%s in %s", info.ResourceName(), info.File());
    }
    return text;
  }
};

TEST_F(CommandDrops, EachReadyMadeToolDrawsTheKindOfEntityThatItIsMadeFrom) {
  const ScopedLibrary pictures(LoadLibraryW(kCatalogResourceLibrary));
  for (const std::string kind : {"Line", "Polyline", "Circle", "Arc", "Ellipse", "Point", "Text",
                                 "MText", "RotatedDimension", "Leader"}) {
    ASSERT_EQ(DropAllOf("<Layer name='L'/><" + kind + " layer='L'/>"), 1U) << kind;
    DvTcTool& tool = *ThePalette().Tools().back();
    EXPECT_TRUE(LoadBitmapW(pictures.get(), tool.GetImageList().GetImageInfo(0).ResourceName()));
    const bool asksForText = kind == "Text" || kind == "MText";
    // The tool is used in a new drawing, so layer L has to come with it. One set of three points
    // serves every kind.
    Run(std::string("new\n") + (asksForText ? "answer words\n" : "") + "click " +
        ToUtf8(tool.GetName()) + " 0,0 2,0 0,1");
    EXPECT_THAT(DrawingText(Drawing()), ContainsRegex("<" + kind + " [^>]*layer=\"L\""));
  }
}

TEST_F(CommandDrops, DimensionBringsItsStyle) {
  DropAllOf("<DimStyle name='Plans' dimscale='50'/><RotatedDimension style='Plans'/>");
  // The list is taken in a new drawing and shows the style with its scale of 50, so the definition
  // must travel with the tool and not just the name.
  EXPECT_THAT(Run("new\nclick Dimension 0,0 1,0\nlist\nlist dimstyles"),
              AllOf(HasSubstr("style=Plans"), HasSubstr("Plans dimscale=50")));
}

TEST_F(CommandDrops, PairCountsOnlyAsALeaderOrAClippedViewport) {
  CCommandCatalog& catalog = ToolsManager().CommandCatalog();
  std::string tools;
  for (const std::string name : {"Viewport", "Leader", "Circle"}) {
    tools += "<Tool name='" + name + "' class='{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}'>" +
             "<CustomData><DvRxClassInfo className='DvDb" + name + "'/></CustomData></Tool>";
  }
  folder_.Write(L"mine.dtc", "<Palette>" + tools + "</Palette>");
  // The catalogue path outlives the test, so it is put back however the test ends.
  const ScopeExit restore(
      [&] { catalog.SetPath(dvdbHostApplicationServices()->supportFile(L"Commands.dtc")); });
  catalog.SetPath(GetFullPathNameW(L"mine.dtc"));

  for (const char* refused :
       {"<Circle/><Circle/>", "<Viewport/><Circle/>", "<Line/>", "<Leader/><Circle/><Circle/>"}) {
    EXPECT_EQ(DropAllOf(refused), 0U) << refused;
  }
  DropAllOf("<Circle/><Leader/>");
  DropAllOf("<Circle anchor='c'/><Viewport clip='#c'/>");
  // The circle stands first in both pairs, yet the leader and the viewport decide the tool. The
  // list also shows that the refused drops added nothing.
  EXPECT_EQ(Run("tools"), "1 command Leader\n2 command Viewport\n");
}

TEST_F(CommandDrops, FlyoutSwitchedOffTakesItsShapesPictureFileIntoItsOwnPalette) {
  CreateDirectoryW(L"shapes");
  HvSaveImage(Picture("rg"), L"shapes/own.png");
  // The picture lies beside this catalogue in shapes, while the palette is saved one folder above
  // it, so the check at the end finds the picture only if the file was copied.
  folder_.Write(L"shapes/s.dtc", R"(<Palette><Group id="{00000000-0000-0000-0000-000000000001}">
      <Tool id="{00000000-0000-0000-0000-000000000002}" class="{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}">
        <Image width="2" height="1" file="own.png"/></Tool></Group></Palette>)");
  folder_.Write(L"p.dtc", R"(<Palette><Tool name="F" class="{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}"
      flyout="on" shapeCatalog="{00000000-0000-0000-0000-000000000001}"
      currentShape="{00000000-0000-0000-0000-000000000002}"/></Palette>)");
  const auto shapes = DvTcCatalogItem::FromFile(L"shapes/s.dtc");
  DvTcGetManager()->Open(*shapes);
  Run("palette p.dtc\nset F UseFlyout=No\nsave-palette");
  EXPECT_TRUE(HvLoadImage(L"own.png"));
}

TEST_F(CommandDrops, ButtonsMoveUnlessCtrlIsHeld) {
  const auto target = CoCreateInstance<IDravToolDropTarget>(CDravCommandTool::kClsid);
  DropEffect effect = DROPEFFECT_NONE;
  // The button data is empty, as the format and the keys are enough to decide the effect.
  target->DragEnter(CreateDataObject(DvTcToolbarItemFormat(), Bytes()), MK_LBUTTON, &effect);
  EXPECT_EQ(effect, DROPEFFECT_MOVE);
  target->DragOver(MK_LBUTTON | MK_CONTROL, &effect);
  EXPECT_EQ(effect, DROPEFFECT_COPY);
}

TEST_F(CommandDrops, ButtonGivesItsMacroAsItIsAndItsOwnPicture) {
  DvTcTool& known = Drop({.name = L"Mine", .macro = L"\x03_X “a”", .id = L"ID_Line"});
  EXPECT_THAT(Run("props Mine"), HasSubstr("CommandMacro = ^C_X “a”\n"));
  EXPECT_EQ(Pictures(known), L"");

  HvSaveImage(Picture("rg"), L"own.png");
  // The bare name of the catalogue library, or no library at all, gives %ProgramBtnRes%, while the
  // result of LibraryPath gives the file name. Characters that a file name cannot hold are dropped
  // from the button's name, so a?b becomes ab.
  const std::pair<ToolbarButton, CString> cases[] = {
      {{.image = L"rcdata_16_blank"}, L""},
      {{.image = L"missing.png"}, L""},
      {{.name = L"a?b", .image = L"own.png"}, L" in Images\\ab16.bmp"},
      {{.name = L"Draw/Line", .image = L"own.png"}, L" in Images\\DrawLine16.bmp"},
      {{.image = L"X"}, L"X in %ProgramBtnRes%"},
      {{.image = L"X", .imageLibrary = kCatalogResourceLibrary}, L"X in %ProgramBtnRes%"},
      {{.image = L"RCDATA_16_ARC", .imageLibrary = LibraryPath(kCatalogResourceLibrary)},
       L"RCDATA_16_ARC in DvTpCatalogRes.dll"},
  };
  for (const auto& [button, pictures] : cases) EXPECT_EQ(Pictures(Drop(button)), pictures);
  Run("save-palette p.dtc");
  EXPECT_TRUE(HvLoadImage(L"Images/ab16.bmp"));
}

TEST_F(CommandDrops, ButtonsLibraryIsReadWithoutBeingLoadedAsCode) {
  // Marked as built for no machine, this copy can be read but never run.
  constexpr size_t kMachineField = 18;
  std::string library = *ReadWholeFile(LibraryPath(kCatalogResourceLibrary));
  library[kMachineField] = 0;
  folder_.Write(L"inert.dll", library);
  // If an ordinary load worked on this copy, the picture below would not show how the library was
  // read.
  ASSERT_FALSE(LoadLibraryW(L"./inert.dll"));
  EXPECT_EQ(Pictures(Drop({.image = L"RCDATA_16_ARC", .imageLibrary = L"./inert.dll"})),
            L"RCDATA_16_ARC in inert.dll");
}

TEST_F(CommandDrops, FlyoutButtonKeepsOnlyWhatDiffersFromItsShape) {
  DvTcTool& flyout = Drop({.name = L"Line",
                           .id = L"ID_Draw",
                           .description = L"Draws straight segments.",
                           .image = L"rcdata_16_line"});
  // What the button gave agrees with the shape, so the tool stores none of it. The click on Line
  // still finds the tool, by the name of its shape.
  EXPECT_EQ(flyout.GetName() + flyout.GetDescription() + Pictures(flyout), L"");
  EXPECT_THAT(Run("click Line 0,0 1,1\nlist"), HasSubstr("1 line"));

  // Once it is no longer a flyout, the tool needs a picture of its own and takes over the shape's.
  Run("set Line UseFlyout=No");
  EXPECT_EQ(Pictures(flyout), L"RCDATA_16_LINE in %ProgramBtnRes%");
}

TEST_F(CommandDrops, FlyoutButtonReadsItsPictureFileEvenWhenTheShapeNamesIt) {
  HvSaveImage(Picture("rg"), L"own.png");
  // Here own.png is a resource inside x.dll, while the button below means a file of that name.
  // Equal text must not count as the same picture.
  folder_.Write(L"shapes.dtc", R"(<Palette><Group id="{00000000-0000-0000-0000-000000000001}">
      <Tool id="{00000000-0000-0000-0000-000000000002}" class="{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}"
            name="Mine"><Image width="16" height="16" resource="own.png" file="x.dll"/></Tool>
      </Group></Palette>)");
  // The idButton is what ties the dropped button to this flyout.
  folder_.Write(L"mine.dtc", R"(<Palette><Tool class="{2AE7120B-CEE4-47A5-9B50-EF9F3ADE24AC}"
      flyout="on" shapeCatalog="{00000000-0000-0000-0000-000000000001}"
      currentShape="{00000000-0000-0000-0000-000000000002}">
      <CustomData><ToolbarButton idButton="ID_Mine"/></CustomData></Tool></Palette>)");
  const auto shapes = DvTcCatalogItem::FromFile(L"shapes.dtc");
  DvTcGetManager()->Open(*shapes);
  CCommandCatalog& catalog = ToolsManager().CommandCatalog();
  const ScopeExit restore(
      [&] { catalog.SetPath(dvdbHostApplicationServices()->supportFile(L"Commands.dtc")); });
  catalog.SetPath(GetFullPathNameW(L"mine.dtc"));

  EXPECT_EQ(Pictures(Drop({.name = L"Other", .id = L"ID_Mine", .image = L"own.png"})),
            L" in Images\\Other16.bmp");
}

}  // namespace
