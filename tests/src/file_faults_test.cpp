// Every file operation of a drop, a click and a palette save fails in its turn, for every tool.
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
};

void PrintTo(const ToolCase& tool, std::ostream* out) { *out << tool.name; }

constexpr ToolCase kTools[] = {
    {"block", "open furniture.dwg", "drop-entities 1", "0,0"},
    {"drawing", "", "drop tree.dwg", "0,0"},
    {"hatch", "open hatches.dwg", "drop-entities 1", "0,0 40,30"},
    {"raster", "", "drop house.png", "0,0"},
    {"table", "open schedule.dwg", "drop-entities 1", "0,0"},
    {"command", "open notes.dwg", "drop-entities 4", "0,0 9,9"},
    {"mleader", "open notes.dwg", "drop-entities 2", "0,0 9,9"},
    {"section", "open notes.dwg", "drop-entities 3", "0,0 9,9"},
    {"author", "", "add author Grip", ""},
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

// A host of its own in a copy of the examples, so that no trial inherits from the one before.
class Trial {
 public:
  explicit Trial(const std::string& preparation) {
    fs::copy(fs::path(SOURCE_FOLDER) / "examples", folder_.Native(), fs::copy_options::recursive);
    Ask(preparation);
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

    EXPECT_THAT(outcome.printed, testing::Not(testing::HasSubstr("fault:")));
    EXPECT_EQ(Settings(), settings);
    EXPECT_TRUE(fs::is_empty(temporary_));
    for (const auto& file : fs::recursive_directory_iterator(folder_.Native())) {
      EXPECT_NE(file.path().extension(), ".new");
    }
    EXPECT_EQ(ImagesNamed(), ImagesPresent());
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

  // The palette's pictures: those that its file names, and those that are there.
  std::set<std::string> ImagesNamed() const {
    std::set<std::string> names;
    for (const fs::path& image : ImagesNamedBy(folder_.Native() / "p.dtc"))
      names.insert(image.filename());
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
                      Retry retry = Retry::kNo) {
  const Outcome clean = Trial(preparation).Run(command, 0);
  EXPECT_TRUE(clean.succeeded) << clean.printed;
  for (int operation = 1;; ++operation) {
    Trial trial(preparation);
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

TEST_P(FileFaults, DropFailsCleanly) { FailEachOperation(beforeDrop_, GetParam().make); }

TEST_P(FileFaults, ClickFailsCleanly) {
  FailEachOperation(afterDrop_, std::string("click 1 ") + GetParam().picks);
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

INSTANTIATE_TEST_SUITE_P(EveryTool, FileFaults, testing::ValuesIn(kTools),
                         testing::PrintToStringParamName());

}  // namespace
