/*
 * Tests block tools from the making of a tool, by dropping entities, files or descriptors, to what
 * a click or drag of it puts in the drawing. Source drawings are written as XML into the test's
 * folder, and scripts passed to Run do the user's part. Results are compared as outlines, which
 * give an insertion by the corners of its extents, or as the text of the drawing. Many tests
 * rewrite, move or delete a source after the tool was made, because the tool refers to that file
 * by path and reads it again later.
 */
#include "src/tools/block/block_tool.h"

#include "host/imaging/image_files.h"
#include "host/palette/drop_interfaces.h"
#include "host/palette/palette_drops.h"
#include "host/palette/paste.h"
#include "host/util/utilities.h"
#include "platform/files/native_path.h"
#include "platform/text/encoding.h"
#include "src/framework/paste_drawing.h"
#include "tests/support/drawings.h"
#include "tests/support/file_fault.h"
#include "tests/support/host_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// In inches: a plate of 2 by 1, a tag with an attribute, and an external reference.
constexpr const char* kParts = R"(<Drawing insunits="1">
  <Layer name="Steel" color="red"/>
  <Block name="Plate" comments="A flat plate"><Line start="0,0" end="2,1"/></Block>
  <Block name="Tag"><Circle radius="1"/><AttributeDefinition tag="NO" text="1" height="0.5"/></Block>
  <Block name="Site" path="site.dwg"/>
  <BlockReference block="Plate" layer="Steel"/>
  <BlockReference block="Tag"/>
  <BlockReference block="Plate" scale="2" rotation="1.5707963267948966"/>
  <BlockReference block="Plate" scale="2,3,2"/>
  <BlockReference block="Site"/>
</Drawing>)";

class BlockTool : public HostTest {
 protected:
  // Both drawings go into lib, so the relative path "site.dwg" in the parts drawing leads to its
  // neighbour. The site's base point of 5,5 is the start of its line, which makes an offset error
  // visible.
  BlockTool() {
    folder_.Write(L"lib/parts.dwg", kParts);
    folder_.Write(L"lib/site.dwg",
                  R"(<Drawing insbase="5,5"><Line start="5,5" end="8,9"/></Drawing>)");
  }

  // Makes tools of entities of the parts drawing, and goes on in an empty one.
  void DropParts(const std::string& numbers) {
    // The numbers count the references in kParts from 1: 1 is the plate on layer Steel, 2 the tag,
    // 3 the turned plate, 4 the unevenly scaled one and 5 the site.
    Run("open lib/parts.dwg\ndrop-entities " + numbers + "\nnew");
  }

  // The block that a drag of the tool hands to the host.
  Bytes DraggedDescriptor(const wchar_t* name) {
    // The drag source is told by ID which tools are dragged, here the one tool itself. The native
    // format is then read from the data object that the call filled; value() throws if it isn't
    // there.
    const CComVariant ids =
        CComVariant::Array(VT_VARIANT, {DvUt::GuidToString(ThePalette().Tool(name).GetID())});
    const auto source = ComCast<IDravToolDragSource>(ToolNamed(name));
    const CDvTcUiDataSource content;
    EXPECT_EQ(source->DragIntoDrawing(&ids, &ids, content.GetDataObject(), MK_LBUTTON), S_OK);
    return GetGlobalData(content.GetDataObject(), NativeClipboardFormat()).value();
  }
};

TEST_F(BlockTool, FullTemporaryFolderIsNamedAndTheToolDoesNotRun) {
  DropParts("1");
  std::string printed;
  {
    // The first operation only looks whether another program holds the drawing.
    const FileFault fault(2, {*NativePath(GetTempPathW())}, ENOSPC);
    // The run has to fail inside this scope, since the fault ends with it. The victim's name
    // proves that the write of the paste drawing was hit and not some other file.
    printed = RunFailing("click Plate 0,0");
    EXPECT_THAT(fault.Victim(), HasSubstr(ToUtf8(kPasteDrawingName)));
  }
  EXPECT_THAT(printed, HasSubstr("wkclpdata.dwg\" could not be written: The disk is full."));
  EXPECT_THAT(printed, HasSubstr("could not be run"));
  EXPECT_THAT(Outline(Drawing()), IsEmpty());
}

TEST_F(BlockTool, InchBlockLandsInMillimetresTheSameOnEveryClickAndDrag) {
  DropParts("1");
  Run("setvar INSUNITS 4\nclick Plate 0,0\nclick Plate 0,0\ndrag Plate 0,0\nset Plate "
      "Scale=2\nclick Plate 10,0");
  // The plate of 2 by 1 inches becomes 50.8 by 25.4 mm. At scale 2 and 10,0 it reaches 10 + 101.6
  // = 111.6 across and 50.8 up. Equal results for the repeats show that no scale builds up from
  // one insertion to the next.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 0,0,50.8,25.4", "insert 0,0,50.8,25.4",
                                              "insert 0,0,50.8,25.4", "insert 10,0,111.6,50.8"));
  // The reference gets the layer of the dropped plate, while the current layer reads 0 again after
  // the clicks.
  EXPECT_THAT(Run("list"), HasSubstr("layer=Steel"));
  EXPECT_EQ(Run("getvar CLAYER"), "CLAYER = 0\n");
  EXPECT_EQ(ThePalette().Tool(L"Plate").GetDescription(), L"A flat plate");
  // The temporary drawing used for pasting must be gone after the runs. The Windows path loses its
  // two-character drive prefix and its backslashes to become a native one.
  EXPECT_TRUE(std::filesystem::is_empty(ToUtf8(GetTempPathW().Mid(2).Replace(L"\\", L"/"))));
}

TEST_F(BlockTool, DroppedReferenceKeepsItsRotationAndAnEvenScale) {
  DropParts("3 4");
  Run("click 1 0,0\nclick 2 0,0");
  // Tool 1 is scaled to 4 by 2 and turned a quarter, so it spans x from -2 to 0 and y from 0 to 4.
  // The uneven scale 2,3,2 of tool 2 is not kept, and it goes in at 1.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert -2,0,0,4", "insert 0,0,2,1"));
}

TEST_F(BlockTool, SettingsShapeTheInsertion) {
  // In the first case the second point, straight up, sets a quarter turn in place of the stored
  // rotation of 1. A drag asks for no angle. A dimension scale of 3 times the tool's 2 makes 6,
  // hence 12 by 6. Exploding leaves the line itself, from 1,1 to 1 + 4, 1 + 2.
  const std::pair<std::string, std::string> cases[] = {
      {"set 1 PromptRotation=Yes Rotation=1\nclick 1 0,0 0,5", "insert -1,0,0,2"},
      {"set 1 PromptRotation=Yes\ndrag 1 0,0", "insert 0,0,2,1"},
      {"setvar DIMSCALE 3\nset 1 \"AuxiliaryScale=Dimension scale\" Scale=2\nclick 1 0,0",
       "insert 0,0,12,6"},
      {"set 1 Explode=Yes Scale=2\nclick 1 1,1", "line 1,1,5,3"},
  };
  for (const auto& [script, outline] : cases) {
    // Changing to another palette lets "1" mean the tool dropped in this round rather than the one
    // from the round before.
    Run("palette unused.dtc");
    DropParts("1");
    Run(script);
    EXPECT_THAT(Outline(Drawing()), ElementsAre(outline)) << script;
  }
}

TEST_F(BlockTool, StoredExplodeOfABlockThatNoLongerExplodesLeavesAReferenceOfTheToolsColour) {
  const auto write = [&](const char* block) {
    folder_.Write(L"lib/seal.dwg", std::string("<Drawing>") + block +
                                       R"(<BlockReference block="Seal" color="blue"/></Drawing>)");
  };
  write(R"(<Block name="Seal"><Line start="0,0" end="2,1"/></Block>)");
  Run("open lib/seal.dwg\ndrop-entities 1\nset Seal Explode=Yes\nnew");
  // The source changes only after the tool has stored Explode=Yes, so the setting is out of date
  // when the tool runs. Both ways of running it must then leave a reference, in the blue of the
  // dropped one, colour 5.
  write(R"(<Block name="Seal" explodable="false"><Line start="0,0" end="2,1"/></Block>)");
  Run("click Seal 0,0\ndrag Seal 5,5");
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 0,0,2,1", "insert 5,5,7,6"));
  EXPECT_THAT(Run("list"), AllOf(HasSubstr("1 insert block=Seal at=0,0 scale=1 rotation=0 layer=0 "
                                           "color=5"),
                                 HasSubstr("2 insert block=Seal at=5,5 scale=1 rotation=0 layer=0 "
                                           "color=5")));
}

TEST_F(BlockTool, CancelledClickLeavesTheDrawingAsItWas) {
  DropParts("1");
  const std::string before = DrawingText(Drawing());
  EXPECT_EQ(Run("click Plate cancel\ndrag Plate cancel"), "Cancelled.\nCancelled.\n");
  // The whole text is compared, not the outline, so that a leftover block definition or layer
  // would show as well.
  EXPECT_EQ(DrawingText(Drawing()), before);
}

TEST_F(BlockTool, AttributeEditorRunsOnlyAfterAClickThatLeavesAReference) {
  DropParts("2");
  // The host of the tests doesn't know the command, and its complaint is the proof that it was
  // sent. A drag, a cancelled click, ATTREQ 0 and an exploded insertion each leave no such line.
  EXPECT_EQ(Run("click Tag 0,0"), "Command: _.dvwkattedit\nUnknown command \"DVWKATTEDIT\".\n");
  EXPECT_EQ(Run("drag Tag 0,0"), "");
  EXPECT_EQ(Run("click Tag cancel"), "Cancelled.\n");
  EXPECT_EQ(
      Run("setvar ATTREQ 0\nclick Tag 0,0\nsetvar ATTREQ 1\nset Tag Explode=Yes\nclick Tag 0,0"),
      "");
}

TEST_F(BlockTool, WholeDrawingGoesInByItsBasePointAsABlockOrAnExternalReference) {
  Run("drop lib/site.dwg\nclick site 1,1\nnew\nset site \"InsertAs=External reference\" "
      "XrefType=Overlay");
  // The changed InsertAs setting also changes the badge on the tool's image.
  EXPECT_EQ(ThePalette().Tool(L"site").GetOverlayImageInfo().ResourceName(), L"RCDATA_16_XATTAC");
  Run("click site 1,1");
  // The base point 5,5 lands on 1,1, so the line's end at 8,9 lands on 4,5.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 1,1,4,5"));
  EXPECT_THAT(DrawingText(Drawing()), HasSubstr(R"(site.dwg" overlay="true")"));
  // A whole-drawing tool takes its block name from the file, so it can't be typed, and choosing
  // another file changes it.
  EXPECT_THAT(RunFailing("set site BlockName=Other"), HasSubstr("read-only"));
  EXPECT_THAT(Run("set site SourceFile=lib/parts.dwg\nprops site"),
              HasSubstr("BlockName = parts\n"));
}

// An annotative drawing is drawn at the annotation scale, so its units do not scale it.
TEST_F(BlockTool, WholeAnnotativeDrawingGoesInAsAnAnnotativeBlock) {
  for (const auto& [name, annotative] : {std::pair{L"note.dwg", "true"}, {L"plain.dwg", "false"}}) {
    folder_.Write(PathAppendW(L"lib", name), std::string(R"(<Drawing insunits="1" annotative=")") +
                                                 annotative +
                                                 R"("><Line start="0,0" end="2,1"/></Drawing>)");
  }
  Run("new\nsetvar INSUNITS 4\ndrop lib/note.dwg lib/plain.dwg\nclick note 0,0\nclick plain 0,0");
  EXPECT_EQ(Run("list blocks"),
            "note units=1 annotative=true entities=1\nplain units=1 entities=1\n");
  // Both drawings hold the same 2 by 1 line in inches. The plain one is converted to 50.8 by 25.4
  // mm, the annotative one stays at 2 by 1.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 0,0,2,1", "insert 0,0,50.8,25.4"));
  EXPECT_THAT(DrawingText(Drawing()),
              HasSubstr(R"(<BlockReference block="note" annotationScale="1:1"/>)"));
}

// The offsets are written out as numbers so that a field that is moved or resized fails here, as
// the receiver of a drag reads the bytes by position.
TEST_F(BlockTool, DescriptorHasItsFixedLayout) {
  DropParts("1 5");
  Run("set Plate Scale=2 Rotation=0.5");
  const Bytes block = DraggedDescriptor(L"Plate");
  ByteReader reader(block);
  // The name takes two bytes a character, which is why the size grows with it: 1120 + 10 + 38 =
  // 1168 for "Plate".
  EXPECT_EQ(block.size(), 1120U + 2 * 5 + 38);
  EXPECT_EQ(reader.Seek(520).ReadTerminatedText(), folder_.Path(L"lib/parts.dwg"));
  EXPECT_EQ(reader.Seek(1040).ReadTerminatedText(), L"R15");
  EXPECT_EQ(reader.Seek(1048).Read<int32_t>(), 1);
  EXPECT_EQ((reader.Seek(1112).Read<std::array<int32_t, 2>>()), (std::array{4, 3}));
  // Reading goes on from the pair at 1112, which ends at 1120. The four doubles end at 1152, where
  // the name starts.
  EXPECT_EQ((reader.Read<std::array<double, 4>>()), (std::array{2.0, 2.0, 2.0, 0.5}));
  EXPECT_EQ(reader.ReadTerminatedText(), L"Plate");

  const Bytes xref = DraggedDescriptor(L"Site");
  EXPECT_EQ(xref.size(), 1120U + 2 * 4 + 42);
  EXPECT_EQ(ByteReader(xref).ReadTerminatedText(), L"");
  EXPECT_EQ(ByteReader(xref).Seek(1112).Read<int32_t>(), 12);
  // This field comes after the name, so its offset depends on the name's length, four characters
  // here.
  EXPECT_EQ(ByteReader(xref).Seek(1156 + 2 * 4).Read<int32_t>(), 1);
}

TEST_F(BlockTool, SourceThatCannotServeFailsTheClickAndIsNamed) {
  DropParts("1");
  // Adds a second tool, "parts", for the whole drawing beside "Plate", which needs one block of
  // it.
  Run("drop lib/parts.dwg");
  const std::string drawing = DrawingText(Drawing());
  const std::string tool = InnerXml(ThePalette().Tool(L"Plate").GetToolData());
  const auto expectRefusal = [&](const std::string& name) {
    EXPECT_THAT(RunFailing("click " + name + " 0,0"),
                HasSubstr("parts.dwg\" is missing, cannot be read"));
  };
  // A readable drawing without the block fails the plate alone, so the whole-drawing tool isn't
  // tried here. Once the file is damaged or deleted, both must refuse.
  folder_.Write(L"lib/parts.dwg", "<Drawing/>");
  expectRefusal("Plate");
  folder_.Write(L"lib/parts.dwg", "<Drawing><Line");
  for (const char* name : {"Plate", "parts"}) expectRefusal(name);
  DeleteFileW(L"lib/parts.dwg");
  for (const char* name : {"Plate", "parts"}) expectRefusal(name);
  // Neither the drawing nor the tool's stored data may change through the refused clicks.
  EXPECT_EQ(DrawingText(Drawing()), drawing);
  EXPECT_EQ(InnerXml(ThePalette().Tool(L"Plate").GetToolData()), tool);
}

TEST_F(BlockTool, MovedSourceIsUsedOnlyWhenTheUserAgrees) {
  DropParts("1");
  std::filesystem::rename("lib/parts.dwg", "parts.dwg");
  // No answer is queued for the question about the moved file, so the click counts as cancelled
  // and inserts nothing.
  EXPECT_THAT(Run("click Plate 0,0"), AllOf(HasSubstr("is no longer in"), HasSubstr("Cancelled.")));
  EXPECT_THAT(Outline(Drawing()), IsEmpty());
  EXPECT_THAT(Run("answer ok\nclick Plate 0,0\nprops Plate"),
              HasSubstr("SourceFile = parts.dwg\n"));
  // The agreed path was stored in the tool, so the next click asks nothing and prints nothing.
  EXPECT_EQ(Run("click Plate 0,0"), "");
}

TEST_F(BlockTool, FolderVariableIsNoMoveAndIsSavedAsItWasWritten) {
  setenv("DRAV_TEST_LIBRARY", (folder_.Native() / "lib").c_str(), true);
  DropParts("1");
  // The empty output shows that the expanded path isn't taken for a moved file, which would raise
  // a question. The saved palette keeps the variable and not the folder it stood for.
  EXPECT_EQ(Run("set Plate SourceFile=%DRAV_TEST_LIBRARY%\\parts.dwg\nclick Plate "
                "0,0\nsave-palette p.dtc"),
            "");
  EXPECT_THAT(folder_.Read(L"p.dtc"), HasSubstr("<SourceFile>%DRAV_TEST_LIBRARY%\\parts.dwg<"));
}

TEST_F(BlockTool, PasteDrawingHeldByAnotherProgramRefusesTheRun) {
  DropParts("1");
  const TemporaryFile file(PathAppendW(GetTempPathW(), kPasteDrawingName));
  WriteWholeFile(file.Path(), "<Drawing><Circle radius='1'/></Drawing>");
  // The handle shares reading but not writing, so the tool can't replace the file while it is
  // open. It has to stay alive until the click has run.
  const FileHandle holder = CreateFileW(file.Path(), GENERIC_READ, FILE_SHARE_READ);
  EXPECT_THAT(RunFailing("click Plate 0,0"),
              AllOf(StartsWith("(beep)"),
                    HasSubstr("wkclpdata.dwg\" could not be written: The file is in use.")));
  EXPECT_THAT(Outline(Drawing()), IsEmpty());
}

TEST_F(BlockTool, OnlyWhatIsInTheSavedFileBecomesATool) {
  DropParts("1");
  EXPECT_THAT(RunFailing("click Plate 0,0\ndrop-entities 1"), HasSubstr("Save the drawing first"));
  // The file is saved before the plate is inserted, so the open drawing has the block and the file
  // on disk doesn't. A tool made from it would find nothing.
  EXPECT_THAT(RunFailing("new\nsave mine.dwg\nclick Plate 0,0\ndrop-entities 1"),
              HasSubstr("Block \"Plate\" is not in the saved file"));
  // A saved file that cannot be read is no reason to save over it.
  std::filesystem::remove(folder_.Native() / "mine.dwg");
  // A folder under the drawing's own name makes the read fail for a reason other than a missing
  // block, and the message must give that reason.
  std::filesystem::create_directory(folder_.Native() / "mine.dwg");
  EXPECT_THAT(RunFailing("drop-entities 1"),
              AllOf(HasSubstr("mine.dwg\" could not be read: It is a folder, not a file."),
                    Not(HasSubstr("Save the drawing"))));
}

TEST_F(BlockTool, ContentDraggedFromAnotherPaletteBecomesATool) {
  DropParts("1");
  const auto drop = [&](const CONTENT_DROP_DESCRIPTOR& descriptor) {
    return DropOnPalette(ThePalette(), CreateDataObject(NativeClipboardFormat(),
                                                        *EncodeDescriptorHeader(descriptor)));
  };
  const CString sample = folder_.Write(
      L"sample.dwg",
      R"(<Drawing><Block name="Tag"/><BlockReference block="Tag" scale="3"/></Drawing>)");
  const CString parts = folder_.Path(L"lib/parts.dwg");
  EXPECT_EQ(drop({CONTENT_DROP_DESCRIPTOR::kBlock, sample, parts}), 1U);
  EXPECT_EQ(drop({CONTENT_DROP_DESCRIPTOR::kDrawingFile, L"site.dwg", parts}), 1U);
  // The sample's reference to Tag has scale 3, but the tool made from the drop starts at 1.
  EXPECT_THAT(Run("props Tag"), HasSubstr("Scale = 1\n"));
  // "site.dwg" is found beside the parts drawing that the descriptor names with it, and its tool
  // inserts an external reference from the start.
  EXPECT_THAT(Run("props site"), HasSubstr("InsertAs = External reference\n"));

  // Starts at 0, so a comparison that leaves the result untouched fails the check below.
  int32_t order = 0;
  ComCast<IDravToolSort>(ToolNamed(L"site"))->CompareTools(ToolNamed(L"Tag"), 0, &order);
  EXPECT_EQ(order, 1);
}

// A tool refers to its drawing by path, so what has none, or names one that is nowhere, makes none.
TEST_F(BlockTool, DropOfWhatHasNoFileOrNamesOneThatCannotBeFoundMakesNoTool) {
  const auto drop = [&](const CONTENT_DROP_DESCRIPTOR& descriptor) {
    return DropOnPalette(ThePalette(), CreateDataObject(NativeClipboardFormat(),
                                                        *EncodeDescriptorHeader(descriptor)));
  };
  const CString parts = folder_.Path(L"lib/parts.dwg");
  // "Drawing1.dwg" has no folder, as with a drawing that was not yet saved, so there is no file
  // for a tool to refer to.
  EXPECT_EQ(drop({CONTENT_DROP_DESCRIPTOR::kBlock, parts, L"Drawing1.dwg"}), 0U);
  // Taking the output after each drop also empties it, so the next message can be compared whole.
  EXPECT_EQ(TakeOutput(), "Save the drawing first: a tool finds its content in the saved file.\n");
  EXPECT_EQ(drop({CONTENT_DROP_DESCRIPTOR::kDrawingFile, L"gone.dwg", parts}), 0U);
  EXPECT_EQ(TakeOutput(), "The file \"gone.dwg\" could not be found.\n");

  // Neither beside the drawing that it came from nor on the support path.
  dvDocManagerPtr()->addDocument(
      DrawingFrom("<Block name='Gone' path='lib/gone.dwg'/><BlockReference block='Gone'/>"));
  EXPECT_THAT(RunFailing("drop-entities 1"),
              HasSubstr("The file \"lib/gone.dwg\" could not be found.\n"));
  // Covers the whole test: none of the three refused drops left a tool behind.
  EXPECT_EQ(Run("tools"), "");
}

// Stored data gets a valid value in place of a bad one, so that a palette still loads, while a
// caller who sets a bad value gets an error and the old value stays.
TEST_F(BlockTool, LoadRepairsWhatIsOutOfRangeAndAPutRefusesIt) {
  AddTool(L"block", L"Odd", "<Block><BlockType>7</BlockType><InsertAs>2</InsertAs></Block>");
  AddTool(L"block", L"Xref",
          "<Block><BlockType>2</BlockType><InsertAs>2</InsertAs><XrefType>0</XrefType></Block>");
  EXPECT_THAT(
      SavedXml(ToolNamed(L"Odd")),
      HasSubstr(
          "<Block><BlockType>1</BlockType><BlockTypeEx>0</BlockTypeEx><BlockName/><SourceFile/>"
          "<InsertAs>2</InsertAs><XrefType>0</XrefType><Scale>1</Scale>"
          "<AuxiliaryScale>NONE</AuxiliaryScale><Rotation>0</Rotation>"
          "<PromptRotation>0</PromptRotation><Explode>0</Explode></Block>"));
  // For a whole drawing inserted as an external reference, the type 0 is raised to 1. The tool
  // "Odd", whose block type was repaired to 1, keeps its 0.
  EXPECT_THAT(SavedXml(ToolNamed(L"Xref")), HasSubstr("<XrefType>1</XrefType>"));
  const auto tool = ToolNamed(L"Odd");
  EXPECT_EQ(InvokeByName(tool, L"Scale", DISPATCH_PROPERTYPUT, {5e-7}), E_INVALIDARG);
  EXPECT_EQ(InvokeByName(tool, L"Scale", DISPATCH_PROPERTYPUT, {-2}), E_FAIL);
  EXPECT_EQ(InvokeByName(tool, L"SetValue", DISPATCH_METHOD, {0x801, 5}), E_INVALIDARG);

  const auto xref = ComCast<IDravBlockTool>(ToolNamed(L"Xref"));
  EXPECT_EQ(xref->put_XrefType(0), E_INVALIDARG);
  EXPECT_EQ(xref->put_InsertAs(3), E_INVALIDARG);
  EXPECT_THAT(SavedXml(xref), HasSubstr("<InsertAs>2</InsertAs><XrefType>1</XrefType>"));
  AddTool(L"block", L"Site", "<Block><BlockType>2</BlockType><XrefType>0</XrefType></Block>");
  const auto site = ComCast<IDravBlockTool>(ToolNamed(L"Site"));
  // Choosing external reference later has the same effect as loading it: the stored type 0 becomes
  // 1.
  site->put_InsertAs(kInsertAsXref);
  EXPECT_THAT(SavedXml(site), HasSubstr("<XrefType>1</XrefType>"));
}

// Only a whole drawing can go in as an external reference.
TEST_F(BlockTool, NamedBlockIgnoresAStoredExternalReferenceSetting) {
  AddTool(L"block", L"Odd",
          "<Block><BlockName>Plate</BlockName><SourceFile>lib/parts.dwg</SourceFile>"
          "<InsertAs>2</InsertAs><Explode>1</Explode></Block>");
  Run("click Odd 1,1");
  // The plate goes in as a block, so Explode applies and its line runs from 1,1 to 3,2.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("line 1,1,3,2"));
}

// The first two tools are both named Plate, and the third has path separators in its name. Saving,
// loading and saving into another folder must carry the images of all three along.
TEST_F(BlockTool, ToolsOfOneNameKeepTheirOwnImagesAndANameKeepsToTheFolderWhole) {
  DropParts("1 3");
  Run("add block ..\\Doors/Evil\nset 3 SourceFile=lib/parts.dwg BlockName=Tag");
  CreateDirectoryW(L"a/b");
  Run("save-palette a/p.dtc\npalette a/p.dtc\nsave-palette a/b/p.dtc");
  std::set<std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator("a/b/Images")) {
    contents.insert(folder_.Read(FromUtf8(entry.path().native())));
  }
  // The set counts distinct contents, so two tools sharing an image would lower the number. Three
  // tools with two sizes each make six.
  EXPECT_EQ(contents.size(), 6U);
  // The separators are dropped from the name, which keeps the image directly inside the Images
  // folder.
  EXPECT_EQ(HvLoadImage(L"a/Images/..DoorsEvil64.PNG").value().size(), (HvSize{64, 64}));
  EXPECT_THAT(folder_.Read(L"a/p.dtc"), HasSubstr(R"(file="Images\Plate32.PNG")"));
}

TEST_F(BlockTool, PalettesInOneFolderKeepTheirOwnImages) {
  DropParts("1");
  Run("save-palette a.dtc");
  const std::string plate = folder_.Read(L"Images/Plate64.PNG");
  // Palette b gets a tool of the same name with another picture, in the same folder. Saving a once
  // more afterwards checks that it still finds its own file names.
  Run("palette b.dtc\nadd block Plate\nset Plate SourceFile=lib/parts.dwg BlockName=Tag\n"
      "save-palette\npalette a.dtc\nsave-palette");
  EXPECT_EQ(folder_.Read(L"Images/Plate64.PNG"), plate);
  EXPECT_THAT(folder_.Read(L"a.dtc"), HasSubstr(R"(file="Images\Plate64.PNG")"));
  // The later palette gives way: its image gets a suffix after "Plate64-", and the name without
  // one stays with a.
  EXPECT_THAT(folder_.Read(L"b.dtc"), AllOf(HasSubstr(R"(file="Images\Plate64-)"),
                                            Not(HasSubstr(R"(file="Images\Plate64.PNG")"))));
}

TEST_F(BlockTool, MenuRedefinesFromTheSourceAsItIsNow) {
  DropParts("1");
  // Nothing can be redefined while the current drawing lacks the block. The click below adds it,
  // and SDI 1 then disables the block editor.
  EXPECT_THAT(Run("menu Plate"), StartsWith("Redefine (disabled)\nBlock Editor (enabled)\n"));
  EXPECT_THAT(Run("click Plate 0,0\nsetvar SDI 1\nmenu Plate"),
              StartsWith("Redefine (enabled)\nBlock Editor (disabled)\n"));
  folder_.Write(L"lib/parts.dwg",
                R"(<Drawing><Block name="Plate"><Line start="0,0" end="7,7"/></Block></Drawing>)");
  EXPECT_EQ(Run("menu Plate Redefine"), "Block \"Plate\" redefined.\nCommand: _.REGENALL\n");
  // The reference already in the drawing shows the new line to 7,7, without being inserted again.
  EXPECT_THAT(Outline(Drawing()), ElementsAre("insert 0,0,7,7"));
}

TEST_F(BlockTool, FailedRedefinitionIsNotConfirmed) {
  DropParts("1");
  // Here the plate holds a frame, and in the current drawing the frame holds the plate.
  folder_.Write(
      L"lib/parts.dwg",
      R"(<Drawing><Block name="Frame"/><Block name="Plate"><BlockReference block="Frame"/></Block></Drawing>)");
  folder_.Write(
      L"mine.dwg",
      R"(<Drawing><Block name="Plate"/><Block name="Frame"><BlockReference block="Plate"/></Block></Drawing>)");
  Run("open mine.dwg");
  const std::string before = DrawingText(Drawing());
  // Taking over the new plate would make it contain itself by way of the frame. The attempt must
  // not report success and must leave the drawing untouched.
  EXPECT_THAT(Run("menu Plate Redefine"), Not(HasSubstr("redefined")));
  EXPECT_EQ(DrawingText(Drawing()), before);
}

TEST_F(BlockTool, BlockEditorFindsItsSourceOpenUnderAnotherPath) {
  // The link gives one file two paths: the document is opened by one and the tool refers to it by
  // the other.
  std::filesystem::create_directory_symlink("lib", "alias");
  Run("open alias/parts.dwg\nadd block Plate\nset Plate SourceFile=lib/parts.dwg "
      "BlockName=Plate\nnew");
  const size_t documents = dvDocManagerPtr()->documents().size();
  EXPECT_EQ(Run("setvar BLOCKEDITOR 1\nmenu Plate Block Editor"),
            "Command: _-bclose\nUnknown command \"-BCLOSE\".\nCommand: _-bedit Plate\n"
            "Unknown command \"-BEDIT\".\n");
  // An unchanged count and the alias path as current file show that the open document was
  // activated and no second one opened.
  EXPECT_EQ(dvDocManagerPtr()->documents().size(), documents);
  EXPECT_EQ(Drawing().getFilename(), folder_.Path(L"alias/parts.dwg"));
}

TEST_F(BlockTool, BlockEditorOpensTheSourceButNotForANameThatHoldsCommands) {
  // The first four names hold a line feed, a semicolon, a delete and a next-line character. The
  // name becomes part of the command text, as in "_-bedit B", where such characters could end one
  // command and begin another.
  const std::string names[] = {"A&#10;_LINE", "A;_LINE", "A&#127;", "A&#133;_LINE", "B"};
  std::string blocks;
  for (const std::string& name : names) blocks += "<Block name=\"" + name + "\"/>";
  folder_.Write(L"odd.dwg", "<Drawing>" + blocks + "</Drawing>");
  for (const std::string& name : names) {
    AddTool(L"block", L"Tool",
            "<Block><BlockName>" + name + "</BlockName><SourceFile>odd.dwg</SourceFile></Block>");
  }
  // The tools share one name and are therefore addressed by number. No command at all may be sent
  // for these four.
  for (const char* number : {"1", "2", "3", "4"}) {
    EXPECT_THAT(RunFailing("menu " + std::string(number) + " Block Editor"),
                Not(HasSubstr("Command:")))
        << number;
  }
  EXPECT_EQ(Run("menu 5 Block Editor\ngetvar DWGNAME"),
            "Command: _-bedit B\nUnknown command \"-BEDIT\".\nDWGNAME = odd.dwg\n");
}

}  // namespace
