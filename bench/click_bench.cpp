// A click on a block tool, from finding the tool to the reference in the drawing.
#include "bench/workshop.h"
#include "host/db/database.h"
#include "platform/files/file.h"

namespace {

constexpr int kSourceEntities = 100;
constexpr int kCrowdedDrawing = 100'000;
// Each tool has a block of its own and is clicked once, so every click has a definition to bring.
constexpr int kTools = 50;

CString SourcePath(int tool) { return Format(L"source-%d.dwg", tool); }

// The file of a palette with the block tools. It is made when it is first asked for.
CString BlockPalette() {
  const CString path = L"blocks.dtc";
  if (PathFileExistsW(path)) return path;
  Host host;
  for (int tool = 1; tool <= kTools; ++tool) {
    WriteDrawing(SourcePath(tool),
                 Format(LR"(<Block name="B%d">%s</Block> <BlockReference block="B%d"/>)", tool,
                        Entities(kSourceEntities), tool));
    host.Run(L"open %s", SourcePath(tool));
    host.Run(L"drop-entities 1");
  }
  host.GetPalette().Save(path);
  return path;
}

void ReadSource(benchmark::State& state) {
  BlockPalette();
  int tool = 0;
  for (auto _ : state) {
    Time(state, [&] {
      Require(DvDbDatabase().readDwgFile(SourcePath(++tool)) == eOk, L"a source cannot be read");
    });
  }
}
BENCHMARK(ReadSource)->Iterations(kTools)->UseManualTime();

void ClickAmong(benchmark::State& state) {
  const CString palette = BlockPalette();
  WriteDrawing(L"target.dwg", Entities(static_cast<int>(state.range())));
  Host host;
  host.Run(L"open target.dwg");
  host.GetPalette().Open(palette);
  int tool = 0;
  for (auto _ : state) Time(state, [&] { host.Run(L"click %d 0,0", ++tool); });
  Require(EntitiesInModelSpace() == state.range() + kTools, L"a click inserted nothing");
}
BENCHMARK(ClickAmong)->Arg(0)->Arg(kCrowdedDrawing)->Iterations(kTools)->UseManualTime();

}  // namespace
