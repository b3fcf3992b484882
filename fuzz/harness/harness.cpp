/*
 * Runs each fuzz input in a fresh copy of the examples and turns a broken promise into an abort.
 * At start the temporary folder is set to the scratch folder and the process is confined; after
 * that the copy is the current folder while FuzzOne works on an input. A FuzzedHost hands command
 * lines to its session, where a refusal is an ordinary answer but a fault is a finding. The larger
 * uses are chains of such commands, so that what an input made is also shown, edited, saved and
 * read back.
 */
#include "fuzz/harness/harness.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "fuzz/harness/confinement.h"
#include "host/editor/documents.h"
#include "host/graphics/device.h"
#include "host/palette/tool_objects.h"
#include "host/util/faults.h"
#include "host/util/refusal.h"
#include "platform/files/file.h"
#include "platform/scope_exit.h"
#include "platform/text/encoding.h"
#include "platform/xml/xml_text.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kMostTools = 6;
constexpr int kPlotPixels = 64;

// This process's own folder among the runs. It stays behind after a finding.
struct ProcessFolder {
  ProcessFolder() {
    fs::create_directories(RUNS_FOLDER);
    std::string pattern = RUNS_FOLDER "/scratch-XXXXXX";
    // mkdtemp puts the real name in place of the X's, so the pattern is the path afterwards.
    Require(mkdtemp(pattern.data()), L"a scratch folder can be made");
    path = pattern;
  }
  // An abort runs no destructors, which is why a finding leaves the folder behind.
  ~ProcessFolder() { fs::remove_all(path); }

  fs::path path;
};

const fs::path& Scratch() {
  static const ProcessFolder folder;
  return folder.path;
}

void RequireNoFaults() {
  for (const CString& fault : TakeFaults()) Require(false, L"no fault: " + fault);
}

void SaveAndLoadAgain(DvTcTool& tool) {
  // A tool may refuse to load or save. Once it has done both, its XML must parse as text and it
  // must load again.
  const auto object = LoadToolObject(tool);
  if (!object || !SaveToolObject(*object, tool)) return;
  Require(ParseXml(WriteXml(*tool.GetToolData())).root && LoadToolObject(tool),
          L"a tool loads what it has saved");
}

}  // namespace

void Require(bool kept, std::wstring_view promise) {
  if (kept) return;
  std::cerr << "SUMMARY: broken promise: " << ToUtf8(promise) << '\n';
  std::abort();
}

void WriteInput(std::wstring_view file, std::string_view input) {
  Require(WriteWholeFile(file, input, Durability::kTemporary), L"the input can be written");
}

bool FuzzedHost::Run(std::wstring_view command) {
  bool succeeded = true;
  try {
    session_.RunLine(command);
  } catch (const Refusal& refusal) {
    const CString verb = command.substr(0, command.find(L' '));
    // For "open a.dwg" a reason that starts with "open: fault: " is a finding; other refusals just
    // make the answer false. A command without a space is its own verb.
    Require(!refusal.reason.View().starts_with((verb + L": fault: ").View()), refusal.reason);
    succeeded = false;
  }
  RequireNoFaults();
  return succeeded;
}

void FuzzedHost::UseTools() {
  const std::vector<DvTcTool*> tools = GetPalette().Tools();
  if (tools.empty()) return;
  Run(L"tools");
  for (size_t number = 1; number <= std::min(tools.size(), kMostTools); ++number) {
    Run(Format(L"props %d", number));
    Run(Format(L"menu %d", number));
    Run(Format(L"click %d 0,0 40,30 60,10", number));
    // The commands count tools from 1, the vector from 0.
    SaveAndLoadAgain(*tools[number - 1]);
    Run(Format(L"drag %d 50,50 70,80", number));
  }
  UseDrawing();
}

void FuzzedHost::UseDrawing() {
  Run(L"list");
  DvDbDatabase& drawing = *dvCurrentDatabase();
  dvgsPlotModelSpace(drawing, kPlotPixels);
  if (drawing.saveAs(L"saved.dwg", Durability::kTemporary) != eOk) return;
  DvDbDatabase again(DvDbDatabase::kEmpty);
  const ErrorStatus status = again.readFile(L"saved.dwg");
  Require(status == eOk, L"a saved drawing can be read: " + again.readReport());
}

void FuzzedHost::UseDrawingFile(std::wstring_view file) {
  if (!Run(Format(L"open %s", file))) return;
  UseDrawing();
  // Entities 1 to 5 are tried. A refusal is ignored, as the drawing may have fewer.
  for (size_t number = 1; number < kMostTools; ++number) Run(Format(L"drop-entities %d", number));
  Run(Format(L"drop %s", file));
  Run(L"new");
  UseTools();
}

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
  // Scratch also makes RUNS_FOLDER, so the folder exists before the process is confined to it.
  setenv("TMPDIR", Scratch().c_str(), true);
  // Known inputs may be replayed on any system; new ones are only invented behind bars.
  const bool replaying = std::count(*arguments, *arguments + *count, std::string_view("-runs=0"));
  // Confinement is tried in a replay too; there only its failure is tolerated.
  if (!ConfineProcess(RUNS_FOLDER) && !replaying) {
    std::cerr << "Fuzzing needs a kernel with Landlock and seccomp.\n";
    std::exit(EXIT_FAILURE);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path folder = Scratch() / "current";
  fs::remove_all(folder);
  fs::copy(EXAMPLES_FOLDER, folder, fs::copy_options::recursive);
  // The old folder is captured before the change and restored on leaving, so the next input does
  // not delete the folder it stands in.
  const ScopeExit goBack([previous = fs::current_path()] { fs::current_path(previous); });
  fs::current_path(folder);

  FuzzOne(AsChars({data, size}));
  // A host local to FuzzOne is gone by now, so faults from its end count as well.
  RequireNoFaults();
  return 0;
}
