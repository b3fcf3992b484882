// What users do every day with real drawings, each against opening the same drawings: blocks
// dropped from a large plan, a folder of drawings dropped, and a click on a large block.
#include <filesystem>

#include "bench/workshop.h"
#include "platform/files/file.h"

namespace {

// Model space of the plan holds 100,010 entities: these and one reference to each of ten blocks.
// What lies inside the blocks is not counted there.
constexpr int kPlanEntities = 100'000;
constexpr int kDroppedReferences = 10;
constexpr int kEntitiesPerBlock = 40;
constexpr int kDroppedDrawings = 40;
constexpr int kEntitiesPerDrawing = 1'000;
constexpr int kBigBlockEntities = 100'000;

constexpr const wchar_t* kPlan = L"plan.dwg";
constexpr const wchar_t* kBigBlock = L"big-block.dwg";

// Blocks of furniture, each placed once, and the plan's other entities after them.
void WritePlan() {
  if (PathFileExistsW(kPlan)) return;
  // Format turns %%d into %d, which Repeated then fills in, giving Piece1 to Piece10. The entities
  // have their own numbers by then, so the ten blocks hold the same 40.
  const CString blocks = Repeated(
      kDroppedReferences,
      Format(LR"(<Block name="Piece%%d">%s</Block>)", Entities(kEntitiesPerBlock)).GetString());
  const CString references =
      Repeated(kDroppedReferences, LR"(<BlockReference block="Piece%d" position="%d,0"/>)");
  // The references stand before the other entities because DropFromPlan picks them as entities 1
  // to 10.
  WriteDrawing(kPlan, blocks + references + Entities(kPlanEntities));
}

CString DrawingOfCurves(int number) { return Format(L"curves-%d.dwg", number); }

void WriteDrawingsOfCurves() {
  for (int number = 1; number <= kDroppedDrawings; ++number) {
    // Curves makes whole rounds of three, so 1,000 gives 333 rounds, or 999 entities.
    if (!PathFileExistsW(DrawingOfCurves(number)))
      WriteDrawing(DrawingOfCurves(number), Curves(kEntitiesPerDrawing));
  }
}

void OpenPlan(benchmark::State& state) {
  WritePlan();
  Iterate(state, [&](const Timer& timed) {
    Host host;
    timed([&] { host.Run(L"open %s", kPlan); });
    // The sum is exact because 100,000 is a multiple of the four kinds that Entities takes turns
    // among. With another size the remainder would be lost and the plan refused.
    Require(EntitiesInModelSpace() == kPlanEntities + kDroppedReferences, L"the plan is not whole");
  });
}
BENCHMARK_WARM(OpenPlan);

void DropFromPlan(benchmark::State& state) {
  WritePlan();
  const CString references = Repeated(kDroppedReferences, L" %d");
  Iterate(state, [&](const Timer& timed) {
    Host host;
    host.Run(L"open %s", kPlan);
    timed([&] { host.Run(L"drop-entities%s", references); });
    Require(std::ssize(host.GetPalette().Tools()) == kDroppedReferences, L"a block is no tool");
  });
}
BENCHMARK_WARM(DropFromPlan);

void OpenDrawings(benchmark::State& state) {
  WriteDrawingsOfCurves();
  Iterate(state, [&](const Timer& timed) {
    Host host;
    timed([&] {
      for (int number = 1; number <= kDroppedDrawings; ++number)
        host.Run(L"open %s", DrawingOfCurves(number));
    });
  });
}
BENCHMARK_WARM(OpenDrawings);

void DropDrawingsAndSave(benchmark::State& state) {
  WriteDrawingsOfCurves();
  CString files;
  for (int number = 1; number <= kDroppedDrawings; ++number)
    files += L" " + DrawingOfCurves(number);
  Iterate(state, [&](const Timer& timed) {
    Host host;
    std::filesystem::create_directories("curves");
    timed([&] {
      host.Run(L"drop%s", files);
      host.Run(L"save-palette curves/curves.dtc");
    });
    Require(std::ssize(host.GetPalette().Tools()) == kDroppedDrawings, L"a drawing is no tool");
    // Each iteration, the untimed one included, then saves into a folder just made, with no files
    // of an earlier save in it.
    std::filesystem::remove_all("curves");
  });
}
BENCHMARK_WARM(DropDrawingsAndSave);

// The palette of one tool for the big block, made when it is first asked for.
CString BigBlockPalette() {
  const CString palette = L"big-block.dtc";
  if (PathFileExistsW(palette)) return palette;
  WriteDrawing(kBigBlock, Format(LR"(<Block name="Big">%s</Block> <BlockReference block="Big"/>)",
                                 Entities(kBigBlockEntities)));
  Host host;
  host.Run(L"open %s", kBigBlock);
  host.Run(L"drop-entities 1");
  // Saved last, so that a palette found at the top of this function means that the drawing was
  // written as well.
  host.GetPalette().Save(palette);
  return palette;
}

void OpenBigBlock(benchmark::State& state) {
  // Called for the drawing that it writes; the path of the palette is not needed here.
  BigBlockPalette();
  Iterate(state, [&](const Timer& timed) {
    Host host;
    timed([&] { host.Run(L"open %s", kBigBlock); });
  });
}
BENCHMARK_WARM(OpenBigBlock);

void ClickBigBlock(benchmark::State& state) {
  const CString palette = BigBlockPalette();
  Iterate(state, [&](const Timer& timed) {
    Host host;
    host.GetPalette().Open(palette);
    // The click goes into a new drawing, so it has to bring the definition of 100,000 entities
    // each time.
    host.Run(L"new");
    timed([&] { host.Run(L"click 1 0,0"); });
    Require(EntitiesInModelSpace() == 1, L"the click inserted nothing");
  });
}
BENCHMARK_WARM(ClickBigBlock);

}  // namespace
