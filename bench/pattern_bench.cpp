// Large pattern files: the plug-in's reader alone finds the description of the last pattern, and a
// hatch of that pattern is made a tool, for which the host looks the pattern up too.
#include <algorithm>
#include <utility>

#include "bench/workshop.h"
#include "host/db/hatch/pattern_file.h"
#include "host/palette/palette.h"
#include "platform/files/file.h"
#include "platform/scope_exit.h"
#include "platform/text/encoding.h"
#include "src/tools/hatch/pattern_description.h"

namespace {

constexpr int64_t kBytesPerMegabyte = 1'000'000;
// Files grow large by patterns of many families, such as those of stone or timber. The reader
// keeps the description of every pattern, which a file of many small ones makes large too.
constexpr int kFamiliesPerPattern = 100;
constexpr const wchar_t* kHeader = L"*PATTERN_%d, Stones of many sizes, number %d\r\n";
constexpr const wchar_t* kFamily = L"%d, 0,0, 0.0625,0.125, 0.5,-0.25\r\n";

struct PatternFile {
  CString path;
  CString lastPattern;
  CString lastDescription;
};

// Of that many megabytes. It is made when it is first asked for.
PatternFile PatternFileOf(int64_t megabytes) {
  const CString path = Format(L"patterns-%d.pat", megabytes);
  std::string text;
  int count = 0;
  const std::string families = ToUtf8(Repeated(kFamiliesPerPattern, kFamily));
  while (std::cmp_less(text.size(), megabytes * kBytesPerMegabyte)) {
    ++count;
    text += ToUtf8(Format(kHeader, count, count)) + families;
  }
  if (!PathFileExistsW(path)) {
    Require(WriteWholeFile(path, text, Durability::kTemporary),
            L"the pattern file cannot be written");
  }
  return {path, Format(L"pattern_%d", count), Format(L" Stones of many sizes, number %d", count)};
}

void FindLastPattern(benchmark::State& state) {
  const PatternFile file = PatternFileOf(state.range());
  Require(WriteWholeFile(L"other.pat", "*OTHER,Another file\n", Durability::kTemporary),
          L"a pattern file cannot be written");
  double peak = 0;
  for (auto _ : state) {
    // The reader keeps what it read of the last file. Another file's takes its place.
    GetPatternDescription(L"OTHER", L"other.pat");
    ResetPeakMemory();
    CString description;
    Time(state, [&] { description = GetPatternDescription(file.lastPattern, file.path); });
    peak = std::max(peak, PeakMemory());
    Require(description == file.lastDescription, L"the last pattern was not found");
  }
  state.counters[ToUtf8(Format(L"peak/%d", state.range()))] = peak;
}
BENCHMARK(FindLastPattern)->Arg(100)->Iterations(1)->UseManualTime();
BENCHMARK(FindLastPattern)->Arg(1)->Iterations(5)->UseManualTime();

void DropLastPattern(benchmark::State& state) {
  constexpr const wchar_t* kHatch =
      LR"(<Hatch pattern="%s"> <Loop> <Vertex value="0,0"/>
      <Vertex value="10,0"/> <Vertex value="10,10"/> <Vertex value="0,10"/> </Loop> </Hatch>)";
  const PatternFile file = PatternFileOf(state.range());
  Require(WriteWholeFile(L"other.pat", "*OTHER,Another file\n0,0,0,0,1\n", Durability::kTemporary),
          L"a pattern file cannot be written");
  WriteDrawing(L"last.dwg", Format(kHatch, L"OTHER") + Format(kHatch, file.lastPattern));
  const ScopeExit installedFile([] { QWKHatchWriteRegistryHPFileName(L""); });
  double peak = 0;
  for (auto _ : state) {
    // The plug-in keeps the descriptions of the last file that it read. A hatch of another file
    // takes their place.
    Host host;
    QWKHatchWriteRegistryHPFileName(L"other.pat");
    host.Run(L"open last.dwg");
    host.Run(L"drop-entities 1");
    QWKHatchWriteRegistryHPFileName(file.path);
    ResetPeakMemory();
    Time(state, [&] { host.Run(L"drop-entities 2"); });
    peak = std::max(peak, PeakMemory());
    const std::vector<DvTcTool*> tools = host.GetPalette().Tools();
    Require(tools.size() == 2 && tools.back()->GetDescription() == file.lastDescription,
            L"the hatch of the last pattern did not become a tool");
  }
  state.counters[ToUtf8(Format(L"peak/%d", state.range()))] = peak;
}
BENCHMARK(DropLastPattern)->Arg(100)->Iterations(1)->UseManualTime();
BENCHMARK(DropLastPattern)->Arg(1)->Iterations(5)->UseManualTime();

}  // namespace
