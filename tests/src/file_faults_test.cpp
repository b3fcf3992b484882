// Every file operation of a drop, a click and a palette save fails in its turn, for every tool.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "platform/files/file.h"
#include "platform/files/native_path.h"
#include "tests/support/file_fault.h"
#include "tests/support/host_test.h"
#include "tests/support/palette_images.h"

namespace {

namespace fs = std::filesystem;

struct ToolCase {
  const char* name;
  const char* source;  // opens the drawing that the tool is taken from
  const char* make;
  const char* picks;
  bool clickUsesFiles = true;
  bool dropUsesFiles = true;
};

void PrintTo(const ToolCase& tool, std::ostream* out) { *out << tool.name; }

constexpr ToolCase kTools[] = {
    {"block", "open furniture.dwg", "drop-entities 1", "0,0"},
    {"drawing", "", "drop tree.dwg", "0,0"},
    {"hatch", "open hatches.dwg", "drop-entities 1", "0,0 40,30"},
    {"raster", "", "drop house.png", "0,0"},
    {"table", "open schedule.dwg", "drop-entities 1", "0,0"},
    // A click of a command tool, or of a section tool, runs the host's command and no file.
    {"command", "open notes.dwg", "drop-entities 4", "0,0 9,9", false},
    {"mleader", "open notes.dwg", "drop-entities 2", "0,0 9,9"},
    {"section", "open notes.dwg", "drop-entities 3", "0,0 9,9", false},
    // The authoring tool is made from the stock tool, and a click of it runs a command: neither
    // reads or writes a file.
    {"author", "", "add author Grip", "", false, false},
};

constexpr const char* kSettings[] = {
    "CLAYER",    "CECOLOR",  "CELTYPE",     "CELTSCALE",     "CELWEIGHT",     "CPLOTSTYLE",
    "TEXTSTYLE", "DIMSTYLE", "CTABLESTYLE", "CMLEADERSTYLE", "INSUNITS",      "ATTREQ",
    "OSMODE",    "HPANG",    "HPSCALE",     "HPSPACE",       "PROXYWEBSEARCH"};

// What a user can tell after one command.
struct Outcome {
  std::string victim;
  bool succeeded = false;
  std::string printed;
  std::string contents;  // of the drawing and of the palette in memory
  std::string fileBefore;
  std::string fileAfter;
};

// What the user does with the palette's files between the preparation and the command.
using Sharing = void (*)();

// A host of its own in a copy of the examples, so that no trial inherits from the one before.
class Trial {
 public:
  explicit Trial(const std::string& preparation, Sharing share = nullptr) {
    fs::copy(fs::path(SOURCE_FOLDER) / "examples", folder_.Native(), fs::copy_options::recursive);
    Ask(preparation);
    if (share) share();
  }

  Outcome Run(const std::string& command, int failingOperation) {
    const std::string settings = Settings();
    Outcome outcome;
    outcome.fileBefore = PaletteFile();
    {
      const FileFault fault(failingOperation, {folder_.Native(), temporary_});
      outcome.succeeded = Execute(command);
      outcome.victim = fault.Victim();
    }
    SCOPED_TRACE(outcome.victim);
    outcome.printed = TakeOutput();
    outcome.contents = Contents();
    outcome.fileAfter = PaletteFile();

    // A file that could not be removed stays, and is the only one that may.
    const std::string kRemoval = "unlink ";
    const fs::path kept = outcome.victim.starts_with(kRemoval)
                              ? fs::path(outcome.victim.substr(kRemoval.size()))
                              : fs::path();
    EXPECT_THAT(outcome.printed, testing::Not(testing::HasSubstr("fault:")));
    EXPECT_EQ(Settings(), settings);
    for (const auto& file : fs::directory_iterator(temporary_)) EXPECT_EQ(file.path(), kept);
    for (const auto& file : fs::recursive_directory_iterator(folder_.Native())) {
      EXPECT_NE(file.path().extension(), ".new");
    }
    // Every picture that some palette of the folder names is there, and no other: unless another
    // palette could not be read, and then every picture stays.
    std::set<std::string> expected = ImagesNamed();
    if (kept.parent_path() == folder_.Native() / "Images") expected.insert(kept.filename());
    const fs::path victimFile = outcome.victim.substr(outcome.victim.find(' ') + 1);
    const std::set<std::string> present = ImagesPresent();
    if (victimFile.extension() == ".dtc" && victimFile.filename() != "p.dtc") {
      EXPECT_TRUE(std::ranges::includes(present, expected));
    } else {
      EXPECT_EQ(present, expected);
    }
    if (!kept.empty() && kept.parent_path() == temporary_) fs::remove(kept);
    return outcome;
  }

 private:
  bool Execute(const std::string& script) {
    std::istringstream lines(script);
    return session_.RunScript(lines, "script", output_);
  }

  std::string Ask(const std::string& script) {
    EXPECT_TRUE(Execute(script)) << output_.str();
    return TakeOutput();
  }

  std::string Settings() {
    std::string values;
    for (const std::string name : kSettings) values += Ask("getvar " + name);
    return values;
  }

  std::string Contents() {
    std::string contents = Ask("list\nlist layers\nlist blocks\ntools");
    for (DvTcTool* tool : session_.GetPalette().Tools()) contents += InnerXml(tool->GetToolData());
    return Comparable(contents);
  }

  std::string TakeOutput() { return Comparable(std::exchange(output_, {}).str()); }
  std::string PaletteFile() const { return Comparable(folder_.Read(L"p.dtc")); }

  // The pictures of the folder: those that its palette files name, and those that are there.
  std::set<std::string> ImagesNamed() const {
    std::set<std::string> names;
    for (const auto& palette : fs::directory_iterator(folder_.Native())) {
      if (palette.path().extension() != ".dtc") continue;
      for (const fs::path& image : ImagesNamedBy(palette.path())) names.insert(image.filename());
    }
    return names;
  }
  std::set<std::string> ImagesPresent() const {
    std::set<std::string> names;
    std::error_code missing;
    for (const auto& file : fs::directory_iterator(folder_.Native() / "Images", missing))
      names.insert(file.path().filename());
    return names;
  }

  // Without what differs from one trial to the next: the folder's name and the tools' ids.
  std::string Comparable(const std::string& text) const {
    static const std::regex kId(R"(\{[-0-9A-F]{36}\})");
    const std::regex folder(folder_.Native().filename().string());
    return std::regex_replace(std::regex_replace(text, kId, ""), folder, "");
  }

  ScratchFolder folder_;
  fs::path temporary_ = *NativePath(GetTempPathW());
  std::ostringstream output_;
  Session session_{output_, GetModuleFileNameW(nullptr)};
};

enum class Retry { kNo, kYes };

// Answers how many file operations the command has. A retry of a command that failed must do
// what it would have done the first time.
int FailEachOperation(const std::string& preparation, const std::string& command,
                      Retry retry = Retry::kNo, Sharing share = nullptr) {
  const Outcome clean = Trial(preparation, share).Run(command, 0);
  EXPECT_TRUE(clean.succeeded) << clean.printed;
  for (int operation = 1;; ++operation) {
    Trial trial(preparation, share);
    const Outcome outcome = trial.Run(command, operation);
    if (outcome.victim.empty()) return operation - 1;
    SCOPED_TRACE(command + " when this fails: " + outcome.victim + "\n" + outcome.printed);
    EXPECT_THAT(outcome.fileAfter, testing::AnyOf(outcome.fileBefore, clean.fileAfter));
    if (retry == Retry::kYes && !outcome.succeeded) {
      EXPECT_EQ(trial.Run(command, 0).fileAfter, clean.fileAfter);
    }

    // Silence is right only where a second attempt made up for the failure.
    if (!outcome.succeeded || outcome.printed != clean.printed) continue;
    EXPECT_EQ(outcome.contents, clean.contents);
    EXPECT_EQ(outcome.fileAfter, clean.fileAfter);
  }
}

class FileFaults : public testing::TestWithParam<ToolCase> {
 protected:
  const std::string beforeDrop_ = std::string("palette p.dtc\nsave-palette\n") + GetParam().source;
  const std::string afterDrop_ = beforeDrop_ + '\n' + GetParam().make + "\nnew";
};

TEST_P(FileFaults, DropFailsCleanly) {
  const int operations = FailEachOperation(beforeDrop_, GetParam().make);
  EXPECT_EQ(operations > 0, GetParam().dropUsesFiles) << operations;
}

TEST_P(FileFaults, ClickFailsCleanly) {
  const int operations = FailEachOperation(afterDrop_, std::string("click 1 ") + GetParam().picks);
  EXPECT_EQ(operations > 0, GetParam().clickUsesFiles) << operations;
}

TEST_P(FileFaults, SaveLeavesTheOldPaletteOrTheNewOne) {
  EXPECT_GT(FailEachOperation(afterDrop_, "save-palette", Retry::kYes), 0);
}

// One tool is added and another's picture changes, so old pictures are to go and new ones to come.
TEST(FileFaults, SaveThatChangesPicturesLeavesTheOldOnesOrTheNewOnes) {
  EXPECT_GT(FailEachOperation("palette p.dtc\nopen furniture.dwg\ndrop-entities 1\nsave-palette\n"
                              "drop-entities 2\nset 1 BlockName=Sofa\nnew",
                              "save-palette", Retry::kYes),
            0);
}

// What other palettes, other programs and the user do with the files of the palette meanwhile.
struct SharedCase {
  const char* name;
  Sharing share;
  bool refused;  // the file is no longer the one that the session read
};

void PrintTo(const SharedCase& shared, std::ostream* out) { *out << shared.name; }

void WriteFile(const fs::path& path, const std::string& content) { std::ofstream(path) << content; }

const SharedCase kSharedCases[] = {
    {"copy", [] { fs::copy_file("p.dtc", "backup.dtc"); }, false},
    {"hard_link", [] { fs::create_hard_link("p.dtc", "second.dtc"); }, false},
    {"sibling_palette",
     [] {
       WriteFile("other.dtc", R"(<Palette><Tool name="Other">)"
                              R"(<Image width="32" height="32" file="Images\Dining32.PNG"/>)"
                              R"(</Tool></Palette>)");
     },
     false},
    {"replaced_between_open_and_save",
     [] {
       // Another program writes the same palette anew, as a save does.
       fs::copy_file("p.dtc", "p.dtc.other");
       fs::rename("p.dtc.other", "p.dtc");
     },
     true},
    {"saved_by_another_process",
     [] {
       WriteFile("other.drav", "palette p.dtc\nadd command Extra\nsave-palette\n");
       const fs::path drav = fs::read_symlink("/proc/self/exe").parent_path() / "drav";
       EXPECT_EQ(std::system(("'" + drav.string() + "' other.drav >/dev/null").c_str()), 0);
     },
     true},
};

class SharedFiles : public testing::TestWithParam<SharedCase> {};

// The old pictures of the tool are no longer named by its palette, but may be by another.
TEST_P(SharedFiles, SaveKeepsEveryPictureThatAPaletteOfTheFolderNames) {
  const std::string preparation =
      "palette p.dtc\nopen furniture.dwg\ndrop-entities 1\nsave-palette\nset 1 BlockName=Lamp";
  if (!GetParam().refused) {
    EXPECT_GT(FailEachOperation(preparation, "save-palette", Retry::kYes, GetParam().share), 0);
    return;
  }
  int operation = 0;
  for (;; ++operation) {
    Trial trial(preparation, GetParam().share);
    const Outcome outcome = trial.Run("save-palette", operation);
    if (operation > 0 && outcome.victim.empty()) break;
    SCOPED_TRACE(outcome.victim + "\n" + outcome.printed);
    EXPECT_FALSE(outcome.succeeded);
    EXPECT_EQ(outcome.fileAfter, outcome.fileBefore);
    if (outcome.victim.empty()) {
      EXPECT_THAT(outcome.printed,
                  testing::HasSubstr("changed since it was opened; open it again"));
    }
  }
  // The save finds the change by its files, so at least one of their operations was failed.
  EXPECT_GT(operation, 1);
}

INSTANTIATE_TEST_SUITE_P(Shared, SharedFiles, testing::ValuesIn(kSharedCases),
                         testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(EveryTool, FileFaults, testing::ValuesIn(kTools),
                         testing::PrintToStringParamName());

}  // namespace
