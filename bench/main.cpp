// Runs the benchmarks and prints each figure as a ratio of two things measured in the same run,
// beside its target. A time is processor time, the best of several repetitions that are shuffled
// among the others, so that neither the machine's speed nor its load shows much in a ratio.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "host/util/refusal.h"
#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "platform/text/encoding.h"

namespace {

struct Ratio {
  const char* work;
  const char* figure;
  const char* yardstick;
  const char* base;
  double target;
};

// clang-format off
constexpr Ratio kRatios[] = {
    {"open 10,000 mixed tools and Load each", "OpenAndLoad/10000",  "a bare expat parse",   "BareParse",         6},
    {"Save each and write the file",          "SaveAndWrite/10000", "that parse",           "BareParse",         6},
    {"peak memory for both",                  "Memory/peak",        "the file's size",      "Memory/file",       15},
    {"open and Load 10,000 tools",            "OpenAndLoad/10000",  "1,000",                "OpenAndLoad/1000",  12},
    {"Save and write 10,000 tools",           "SaveAndWrite/10000", "1,000",                "SaveAndWrite/1000", 12},
    {"drop, save, click: 10,000 table cells", "TableCells/10000",   "1,000",                "TableCells/1000",   12},
    {"the same with 10,000 filed objects",    "FiledObjects/10000", "1,000",                "FiledObjects/1000", 12},
    {"click a block tool of 100 entities",    "ClickAmong/0",       "reading its source",   "ReadSource",        6},
    {"that click among 100,000 entities",     "ClickAmong/100000",  "in an empty drawing",  "ClickAmong/0",      1.5},
    {"drop 1,000 drawings, with images",      "DropDrawings/1000",  "100",                  "DropDrawings/100",  12},
    {"drop 10 blocks of 100,000 entities",    "DropFromPlan",       "opening that plan",    "OpenPlan",          3},
    {"drop 40 drawings of 1,000, and save",   "DropDrawingsAndSave", "opening them",        "OpenDrawings",      3},
    {"click a block of 100,000 entities",     "ClickBigBlock",      "opening its drawing",  "OpenBigBlock",      3.3},
    {"find a pattern at the end of 100 MB",   "FindLastPattern/100", "of 1 MB",             "FindLastPattern/1", 120},
    {"peak memory for that",                  "FindLastPattern/peak/100", "for 1 MB",       "FindLastPattern/peak/1", 3},
    {"drop a hatch of that pattern",          "DropLastPattern/100", "of 1 MB",             "DropLastPattern/1", 120},
    {"peak memory for that",                  "DropLastPattern/peak/100", "for 1 MB",       "DropLastPattern/peak/1", 3},
    {"save a palette among 50 others",        "SaveAmongPalettes/50", "alone in its folder", "SaveAmongPalettes/0", 1.5},
};
// clang-format on

class RatioReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    constexpr double kMillisecondsPerSecond = 1e3;
    constexpr double kBytesPerMegabyte = 1e6;
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate) continue;
      const auto& [function, argument] = std::tie(run.run_name.function_name, run.run_name.args);
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      KeepBest(argument.empty() ? function : function + '/' + argument,
               {seconds * kMillisecondsPerSecond, "ms"});
      for (const auto& [name, bytes] : run.counters)
        KeepBest(function + '/' + name, {bytes / kBytesPerMegabyte, "MB"});
    }
  }

  // A row whose benchmarks were filtered out is left out.
  void Finalize() override {
    std::printf("%-38s %11s  %-20s %11s %6s %8s\n", "work", "", "against", "", "ratio", "at most");
    for (const Ratio& row : kRatios) {
      if (!best_.contains(row.figure) || !best_.contains(row.base)) continue;
      const Figure figure = best_.at(row.figure), base = best_.at(row.base);
      const double ratio = figure.value / base.value;
      std::printf("%-38s %8.2f %s  %-20s %8.2f %s %6.1f %8g%s\n", row.work, figure.value,
                  figure.unit, row.yardstick, base.value, base.unit, ratio, row.target,
                  ratio > row.target ? "  missed" : "");
    }
  }

 private:
  struct Figure {
    double value;
    const char* unit;
  };

  void KeepBest(const std::string& name, Figure figure) {
    Figure& best = best_.try_emplace(name, figure).first->second;
    best.value = std::min(best.value, figure.value);
  }

  std::map<std::string, Figure> best_;
};

// A copy of the examples becomes the current folder. It goes with the process.
void EnterScratchFolder() {
  const std::string folder = NativePath(GetTempPathW()).value() + "/bench";
  std::filesystem::copy(SOURCE_FOLDER "/examples", folder);
  std::filesystem::current_path(folder);
}

// What the system takes to supply a fresh page differs widely between machines, and only large work
// would pay it. Keeping freed memory for reuse leaves it out of all times alike.
void KeepFreedMemory() {
  constexpr int kNever = -1;
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, kNever);
}

}  // namespace

int main(int argc, char** argv) try {
  char repeated[] = "--benchmark_repetitions=3";
  char shuffled[] = "--benchmark_enable_random_interleaving";
  std::vector<char*> arguments = {argv[0], repeated, shuffled};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());
  if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return EXIT_FAILURE;

  KeepFreedMemory();
  EnterScratchFolder();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return EXIT_SUCCESS;
} catch (const Refusal& refusal) {
  std::fprintf(stderr, "bench: %s\n", ToUtf8(refusal.reason).c_str());
  return EXIT_FAILURE;
}
