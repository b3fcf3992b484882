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
void WriteDrawing(std::wstring_view path, std::wstring_view content);
int64_t EntitiesInModelSpace();

// Gives freed memory back to the system, and has the kernel start its record from what is left.
void ResetPeakMemory();
// Of the whole process since the last reset, in bytes.
double PeakMemory();

// Runs the part of an iteration that counts, and takes its processor time.
void Time(benchmark::State& state, const std::function<void()>& work);

// The benchmark is run at that size and at a tenth of it. The small size is the mean of several
// iterations, or it would gain more than the large one from a quiet moment of the machine.
#define BENCHMARK_WITH_TENTH(function, size)                      \
  BENCHMARK(function)->Arg(size)->Iterations(1)->UseManualTime(); \
  BENCHMARK(function)->Arg((size) / 10)->Iterations(5)->UseManualTime()
