// What every benchmark works with: a host that has loaded the built plug-in, and files in the
// current folder. Whatever fails is refused, so that no figure comes from work that was not done.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <sstream>

#include "host/cli/session.h"
#include "host/util/refusal.h"

class Host {
 public:
  Host();

  // Runs one command of `drav`, which is given as to Format.
  template <class... Arguments>
  void Run(const wchar_t* command, const Arguments&... arguments) {
    session_.RunLine(Format(command, arguments...));
  }

  Palette& GetPalette() { return session_.GetPalette(); }

 private:
  std::ostringstream output_;
  Session session_{output_};
};

void Require(bool condition, const wchar_t* otherwise);

// `text` as many times as asked, with the number of each time for its "%d".
CString Repeated(int times, const wchar_t* text);
// That many entities of a drawing's XML, taking turns among lines, circles, arcs and polylines, or
// only among the first three.
CString Entities(int count);
CString Curves(int count);
void WriteDrawing(std::wstring_view path, std::wstring_view content);
int64_t EntitiesInModelSpace();

// Gives freed memory back to the system, and has the kernel start its record from what is left.
void ResetPeakMemory();
// Of the whole process since the last reset, in bytes.
double PeakMemory();

// Runs the part of an iteration that counts, and takes its processor time.
void Time(benchmark::State& state, const std::function<void()>& work);

// Given the part of an iteration that counts, runs it, timed or not.
using Timer = std::function<void(const std::function<void()>& work)>;
// Runs the iteration once untimed before the timed ones. What the process does only the first time
// that work of a size is done, such as taking more memory from the system, then counts for no
// figure, and every figure is the mean of warm iterations alike.
void Iterate(benchmark::State& state, const std::function<void(const Timer& timed)>& iteration);

// Every figure that is compared with another is measured as that one is.
constexpr int kIterations = 3;
#define BENCHMARK_WARM(function) BENCHMARK(function)->Iterations(kIterations)->UseManualTime()

// The benchmark is run at that size and at a tenth of it, both in the same way.
#define BENCHMARK_WITH_TENTH(function, size) \
  BENCHMARK_WARM(function)->Arg(size);       \
  BENCHMARK_WARM(function)->Arg((size) / 10)
