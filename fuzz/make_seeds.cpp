// make_seeds FOLDER: runs the demo in a copy of the examples and leaves what it made, and drops of
// the examples in each binary format, as seeds in a folder for each target.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "fuzz/harness/drop_formats.h"
#include "host/cli/session.h"
#include "host/palette/native_format.h"
#include "host/palette/palette_drops.h"
#include "host/util/utilities.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"
#include "platform/xml/xml_text.h"

namespace fs = std::filesystem;

namespace {

using Descriptor = CONTENT_DROP_DESCRIPTOR;

// The order counts: the drawing of the demo is saved before another is opened, and the palette is
// saved after the drops.
constexpr const wchar_t* kAfterTheDemo[] = {L"save demo.dwg", L"drop tree.dwg house.png",
                                            L"open furniture.dwg", L"drop-entities 1",
                                            L"save-palette"};

// Seeds are made in a folder beside those of the targets.
void AddSeed(const char* target, std::string_view content) {
  // The count runs on across the targets, so no two seeds of a run share a name, but the numbers
  // within one folder may have gaps.
  static int count = 0;
  // The path is relative to the copy of the examples, which main must have made the current folder
  // by then.
  const fs::path folder = fs::path("..") / target;
  fs::create_directories(folder);
  std::ofstream(folder / std::to_string(++count), std::ios::binary) << content;
}

void AddDrop(DropFormat format, ByteView block) {
  // The target takes the first byte off again, so a seed of dropped files is an F followed by the
  // block.
  AddSeed("drop", std::string(1, format).append(AsChars(block)));
}

void AddContentDrop(const Descriptor& content) {
  Bytes block = *EncodeDescriptorHeader(content);
  ByteWriter writer(block);
  // A hatch has one text at the options, a pattern file and a pattern such as "drav.pat;BRICK". A
  // kind with placement has scale, rotation, name, an empty text and the xref type after the
  // header, in that order. Any other kind is the header alone.
  if (content.kind == Descriptor::kHatch) {
    writer.Seek(Descriptor::kOptionsAt).WriteTerminatedText(content.name);
  } else if (content.HasPlacement()) {
    writer.Seek(Descriptor::kHeaderSize).Write(content.scale).Write(content.rotation);
    writer.WriteTerminatedText(content.name).WriteTerminatedText(L"").Write(content.xrefType);
  }
  AddDrop(kNative, block);
}

void AddDrops() {
  AddDrop(kFiles, MakeDropFiles(CStringArray{L"tree.dwg", L"house.png"}));
  // One button has its fields filled and the other just a name and an id, so that the seeds show
  // both forms.
  const ToolbarButton buttons[] = {
      {L"Ring", L"\3\3_CIRCLE \\3", L"ID_Ring", L"Round", L"house.png"},
      {.name = L"Line", .id = L"ID_Line"}};
  AddDrop(kButtons, EncodeToolbarButtons(buttons));
  const Descriptor contents[] = {
      {Descriptor::kEntities, L"tree.dwg"},
      {Descriptor::kEntities, L"schedule.dwg", L"schedule.dwg"},
      {Descriptor::kDrawingFile, L"tree.dwg", L"tree.dwg"},
      {.kind = Descriptor::kBlock,
       .drawingPath = L"furniture.dwg",
       .sourcePath = L"furniture.dwg",
       .name = L"Chair"},
      {.kind = Descriptor::kXref,
       .drawingPath = L"tree.dwg",
       .sourcePath = L"tree.dwg",
       .name = L"tree"},
      {.kind = Descriptor::kRasterImage,
       .drawingPath = L"house.png",
       .sourcePath = L"house.png",
       .name = L"house"},
      {.kind = Descriptor::kHatch, .name = L"drav.pat;BRICK"},
  };
  for (const Descriptor& content : contents) AddContentDrop(content);
}

void AddTools(const Palette& palette) {
  for (const DvTcTool* tool : palette.Tools()) {
    // The kind is set on a clone, as the tool itself must not carry it. The tool target needs it
    // to find the stock tool.
    const XmlNode data = tool->GetToolData()->Clone();
    data->SetAttribute(L"kind", Palette::KindOf(*tool));
    AddSeed("tool", WriteXml(*data));

    const XmlNode alone = IXMLDOMNode::Create(NODE_ELEMENT, L"Palette");
    alone->AppendChild(tool->Snapshot().element);
    AddSeed("palette", WriteXml(*alone));
  }
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 2) return EXIT_FAILURE;
  const fs::path examples = fs::absolute(arguments[1]) / "examples";
  // This deletes the whole of FOLDER, with whatever was in it before, and not just its examples.
  fs::remove_all(examples.parent_path());
  fs::create_directories(examples);
  fs::copy(EXAMPLES_FOLDER, examples, fs::copy_options::recursive);
  // The script, the commands and AddSeed use relative paths, so this must come before them. FOLDER
  // was made absolute above for the same reason.
  fs::current_path(examples);

  std::ostringstream output;
  Session session(output);
  std::ifstream demo("demo.drav");
  if (!session.RunScript(demo, "demo.drav", std::cerr)) return EXIT_FAILURE;
  // A refusal is thrown and not caught here, so a command that no longer works ends the program
  // before it writes any seeds.
  for (const wchar_t* command : kAfterTheDemo) session.RunLine(command);

  AddTools(session.GetPalette());
  AddDrops();
  AddSeed("pattern",
          ReadWholeFile(PathAppendW(DvUt::GetExecutablePath(), L"Support/drav.pat")).value());
  // The search comes after the commands, so that files they saved, such as demo.dwg, become seeds
  // too.
  const CStringArray files = FindFilesW(L".").value();
  for (const CString& file : files) {
    if (PathFindExtensionW(file) == L".dwg") AddSeed("dwg", ReadWholeFile(file).value());
    // Two lines for the path target: the bare name, then the same name on drive D:, which that
    // target mounts on its current folder.
    AddSeed("path", ToUtf8(Format(L"%s\nD:\\%s", file, file)));
  }
}
