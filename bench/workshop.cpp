/*
 * Builds the drawings that benchmarks work on and measures the work. Numbered copies of XML
 * templates come out of Repeated, pass through Entities or Curves, and are wrapped and written by
 * WriteDrawing. Iterate calls one function with two kinds of timer, of which the second hands the
 * work to Time. PeakMemory reads a record of the whole process, so ResetPeakMemory has to come
 * before the work measured.
 */
#include "bench/workshop.h"

#include <malloc.h>

#include <ctime>
#include <fstream>

#include "host/db/block_record.h"
#include "host/editor/documents.h"
#include "platform/files/file.h"
#include "platform/text/encoding.h"

Host::Host() { Require(session_.Application().Started(), L"the plug-in did not start"); }

void Require(bool condition, const wchar_t* otherwise) {
  if (!condition) Refuse(L"%s", otherwise);
}

CString Repeated(int times, const wchar_t* text) {
  CString all;
  for (int number = 1; number <= times; ++number)
    all += CString(text).Replace(L"%d", std::to_wstring(number));
  return all;
}

namespace {

constexpr const wchar_t* kCurves =
    LR"(
      <Line start="%d,0" end="%d,12.5"/>
      <Circle center="%d,20" radius="2.25"/>
      <Arc center="%d,30" radius="4" start="0.5" end="2.5"/>)";
constexpr const wchar_t* kPolyline =
    LR"(
      <Polyline> <Vertex at="%d,40"/> <Vertex at="%d,45" bulge="0.4"/> <Vertex at="0,50"/> </Polyline>)";

}  // namespace

CString Entities(int count) {
  constexpr int kKinds = 4;
  // The division drops a remainder: 42 gives ten rounds, or 40 entities, and 0 gives an empty
  // string.
  return Repeated(count / kKinds, (CString(kCurves) + kPolyline).GetString());
}

CString Curves(int count) {
  constexpr int kKinds = 3;
  return Repeated(count / kKinds, kCurves);
}

void WriteDrawing(std::wstring_view path, std::wstring_view content) {
  const std::string text = "<Drawing>" + ToUtf8(content) + "</Drawing>";
  Require(WriteWholeFile(path, text, Durability::kTemporary), L"a drawing cannot be written");
}

int64_t EntitiesInModelSpace() {
  return std::ssize(OpenModelSpace(*dvCurrentDatabase())->entityIds());
}

void Time(benchmark::State& state, const std::function<void()>& work) {
  // std::clock counts the processor time of the process, so time spent waiting for a disk is left
  // out.
  const std::clock_t start = std::clock();
  work();
  state.SetIterationTime(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

void Iterate(benchmark::State& state, const std::function<void(const Timer& timed)>& iteration) {
  iteration([](const std::function<void()>& work) { work(); });
  for (auto _ : state) iteration([&](const std::function<void()>& work) { Time(state, work); });
}

void ResetPeakMemory() {
  constexpr char kResetPeak = '5';
  malloc_trim(0);
  Require(std::ofstream("/proc/self/clear_refs").put(kResetPeak).flush().good(),
          L"the record of peak memory cannot be reset");
}

double PeakMemory() {
  constexpr double kBytesPerUnit = 1024;
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word && word != "VmHWM:") {
  }
  double peak = 0;
  // If the label is not found, the loop ends with the file and this read fails too, so a missing
  // record is not taken for zero.
  Require(!(status >> peak).fail(), L"peak memory is not recorded");
  return peak * kBytesPerUnit;
}
