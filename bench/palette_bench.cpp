// Opening and saving a large palette in which all eight kinds of tool take turns.
#include <expat.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "bench/workshop.h"
#include "host/palette/tool_objects.h"
#include "platform/files/file.h"
#include "platform/text/encoding.h"

namespace {

constexpr int kTools = 10'000;
constexpr size_t kKindsOfTool = 8;

constexpr const wchar_t* kMakeExampleTools[] = {
    L"drop tree.dwg house.png", L"open furniture.dwg", L"drop-entities 1 2",
    L"open door.dwg",           L"drop-entities 1",    L"open hatches.dwg",
    L"drop-entities 1 2 3",     L"open notes.dwg",     L"drop-entities 1 2 3 4",
    L"open schedule.dwg",       L"drop-entities 1",    L"drop-button Ring ^C^C_CIRCLE",
    L"add author Grip",
};

// The file of a palette with that many tools. It is made when it is first asked for.
CString MixedPalette(int64_t size) {
  const CString path = Format(L"mixed-%d.dtc", size);
  if (PathFileExistsW(path)) return path;
  Host host;
  for (const wchar_t* command : kMakeExampleTools) host.Run(command);
  Palette& palette = host.GetPalette();
  palette.Save(path);

  const std::vector<DvTcTool*> examples = palette.Tools();
  std::set<CString> kinds;
  for (const DvTcTool* tool : examples) kinds.insert(Palette::KindOf(*tool));
  Require(kinds.size() == kKindsOfTool, L"a kind of tool is missing from the palette");
  for (int64_t i = std::ssize(examples); i < size; ++i) {
    palette.Root().AddChild(examples[i % examples.size()]->Copy());
  }
  Require(palette.Root().SaveToFile(path), L"the palette cannot be written");
  return path;
}

using ToolObjects = std::vector<CComPtr<IDravTool>>;

// The host needs one object at a time. Holding them all lets saving be timed alone, and is the
// harder case for memory.
ToolObjects LoadAll(Palette& palette, const CString& path) {
  palette.Open(path);
  ToolObjects objects;
  for (DvTcTool* tool : palette.Tools())
    objects.push_back(RequireToolObject(LoadToolObject(*tool), *tool));
  return objects;
}

void SaveAll(Palette& palette, const ToolObjects& objects) {
  auto object = objects.begin();
  for (DvTcTool* tool : palette.Tools())
    Require(SaveToolObject(**object++, *tool), L"a tool cannot be saved");
  Require(palette.Root().SaveToFile(L"saved.dtc"), L"the palette cannot be written");
}

// The yardstick, as cheap as it can be: no handlers, and the file read into expat's own buffer.
void Parse(const CString& path) {
  constexpr int kChunk = 1 << 16;
  std::ifstream file(ToUtf8(path));
  const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
      XML_ParserCreate(nullptr), XML_ParserFree);
  do {
    file.read(static_cast<char*>(XML_GetBuffer(parser.get(), kChunk)), kChunk);
    Require(XML_ParseBuffer(parser.get(), static_cast<int>(file.gcount()), !file) == XML_STATUS_OK,
            L"the palette does not parse");
  } while (file);
}

void BareParse(benchmark::State& state) {
  const CString path = MixedPalette(kTools);
  Iterate(state, [&](const Timer& timed) { timed([&] { Parse(path); }); });
}
BENCHMARK_WARM(BareParse);

void OpenAndLoad(benchmark::State& state) {
  const CString path = MixedPalette(state.range());
  Iterate(state, [&](const Timer& timed) {
    Host host;
    timed([&] {
      host.GetPalette().Open(path);
      for (DvTcTool* tool : host.GetPalette().Tools())
        RequireToolObject(LoadToolObject(*tool), *tool);
    });
  });
}
BENCHMARK_WITH_TENTH(OpenAndLoad, kTools);

void SaveAndWrite(benchmark::State& state) {
  const CString path = MixedPalette(state.range());
  Iterate(state, [&](const Timer& timed) {
    Host host;
    const ToolObjects objects = LoadAll(host.GetPalette(), path);
    timed([&] { SaveAll(host.GetPalette(), objects); });
  });
}
BENCHMARK_WITH_TENTH(SaveAndWrite, kTools);

void Memory(benchmark::State& state) {
  const CString path = MixedPalette(kTools);
  state.counters["file"] = static_cast<double>(std::filesystem::file_size(ToUtf8(path)));
  Host host;
  ResetPeakMemory();
  for (auto _ : state) SaveAll(host.GetPalette(), LoadAll(host.GetPalette(), path));
  state.counters["peak"] = PeakMemory();
}
BENCHMARK(Memory)->Iterations(1)->Repetitions(1);

}  // namespace

namespace {

constexpr int kSharedFolderTools = 100;
constexpr int kSiblingPalettes = 50;
constexpr int kSharedFolderSaves = 5;

// A folder with a palette of 100 tools and `siblings` more like it, each with pictures of its own,
// as a save-as gives them. It is made when it is first asked for.
CString PaletteAmong(int64_t siblings) {
  const CString folder = Format(L"among-%d", siblings);
  const CString path = PathAppendW(folder, L"p.dtc");
  if (PathFileExistsW(path)) return path;
  Require(CreateDirectoryW(folder), L"the folder cannot be made");
  const CString tools = MixedPalette(kSharedFolderTools);
  Host host;
  host.GetPalette().Open(tools);
  for (int64_t sibling = 1; sibling <= siblings; ++sibling) {
    Require(host.GetPalette().Root().SaveToFile(PathAppendW(folder, Format(L"s%d.dtc", sibling))),
            L"a palette cannot be written");
  }
  Require(host.GetPalette().Root().SaveToFile(path), L"the palette cannot be written");
  return path;
}

// Each save leaves out a picture file, so that it has to find whether another palette still
// names it. The tools are copies of a few, so a file is left out of all that name it. The first
// save of the session reads every other palette of the folder, and is not timed: the figure is
// that of the saves after it.
void SaveAmongPalettes(benchmark::State& state) {
  const CString path = PaletteAmong(state.range());
  Host host;
  host.GetPalette().Open(path);
  const std::vector<DvTcTool*> tools = host.GetPalette().Tools();
  const auto leaveOutAPicture = [&] {
    CString file;
    for (DvTcTool* tool : tools) {
      DvTcImageList& images = tool->GetImageList();
      for (int index = images.GetImageCount() - 1; index >= 0; --index) {
        const DVTC_IMAGE_INFO& info = images.GetImageInfo(index);
        if (file.IsEmpty() && info.ResourceName().IsEmpty()) file = info.File();
        if (!file.IsEmpty() && info.File() == file) images.DeleteImage(index);
      }
    }
    Require(!file.IsEmpty(), L"no tool has a picture file left");
  };
  const auto save = [&] {
    Require(host.GetPalette().Root().SaveToFile(path), L"the palette cannot be written");
  };
  leaveOutAPicture();
  save();
  for (auto _ : state) {
    leaveOutAPicture();
    Time(state, save);
  }
}
BENCHMARK(SaveAmongPalettes)
    ->Arg(0)
    ->Arg(kSiblingPalettes)
    ->Iterations(kSharedFolderSaves)
    ->UseManualTime();

}  // namespace
