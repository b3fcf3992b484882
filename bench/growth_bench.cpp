// Work that is done at two sizes, to show that its cost grows no faster than its size.
#include <filesystem>

#include "bench/workshop.h"

namespace {

// What a cell or an object adds to a palette at the very least.
constexpr int kLeastBytesOfItem = 100;

// The one entity of a drawing becomes a tool, which goes through the palette's file and is clicked.
void TimeLifeOfTool(benchmark::State& state, const CString& drawing, const wchar_t* edit = L"") {
  WriteDrawing(L"one.dwg", drawing);
  Iterate(state, [&](const Timer& timed) {
    Host host;
    host.Run(L"open one.dwg");
    timed([&] {
      for (const wchar_t* command : {L"drop-entities 1", edit, L"save-palette one.dtc",
                                     L"palette one.dtc", L"new", L"click 1 0,0"}) {
        host.Run(command);
      }
    });
    Require(EntitiesInModelSpace() == 1, L"the click inserted nothing");
  });
  Require(
      std::cmp_greater(std::filesystem::file_size("one.dtc"), state.range() * kLeastBytesOfItem),
      L"the tool did not take all that it was offered");
}

void TableCells(benchmark::State& state) {
  constexpr int kColumns = 10;
  const CString row =
      L"<Row height=\"5\">" + Repeated(kColumns, LR"(<Cell text="Cell %d"/>)") + L"</Row>";
  TimeLifeOfTool(state,
                 Format(L"<Table>%s%s</Table>", Repeated(kColumns, LR"(<Column width="20"/>)"),
                        Repeated(static_cast<int>(state.range() / kColumns), row.GetString())),
                 L"set 1 InsertLabelCells=Yes InsertDataCells=Yes");
}
BENCHMARK_WITH_TENTH(TableCells, 10'000);

// A tool carries all that is attached to the reference of a dynamic block.
void FiledObjects(benchmark::State& state) {
  constexpr const wchar_t* kDrawing =
      LR"(
      <Block name="Bar">
        <Line start="0,0" end="10,0"/>
        <ExtensionDictionary> <EvalGraph entry="DRAV_ENHANCEDBLOCK">
          <BlockFlipParameter base="0,0" end="0,1"> <State name="Side"/> <Flip/> </BlockFlipParameter>
        </EvalGraph> </ExtensionDictionary>
      </Block>
      <BlockReference block="Bar"> <ExtensionDictionary>%s</ExtensionDictionary> </BlockReference>)";
  constexpr const wchar_t* kRecord =
      LR"(<Xrecord entry="R%d"> <Value code="1" is="Note %d"/> <Value code="40" is="%d.5"/> </Xrecord>)";
  TimeLifeOfTool(state, Format(kDrawing, Repeated(static_cast<int>(state.range()), kRecord)));
}
BENCHMARK_WITH_TENTH(FiledObjects, 10'000);

// The tools' images are drawn in the drop and written with the palette.
void DropDrawings(benchmark::State& state) {
  constexpr int kImagesPerTool = 2;
  const CString files = Repeated(static_cast<int>(state.range()), L" tree-%d.dwg");
  for (int number = 1; number <= state.range(); ++number) {
    std::filesystem::copy("tree.dwg", "tree-" + std::to_string(number) + ".dwg",
                          std::filesystem::copy_options::skip_existing);
  }
  Iterate(state, [&](const Timer& timed) {
    Host host;
    std::filesystem::create_directories("trees");
    timed([&] {
      host.Run(L"drop %s", files);
      host.Run(L"save-palette trees/trees.dtc");
    });
    Require(std::cmp_greater(std::filesystem::remove_all("trees"), state.range() * kImagesPerTool),
            L"an image is missing");
  });
}
BENCHMARK_WITH_TENTH(DropDrawings, 1'000);

}  // namespace
