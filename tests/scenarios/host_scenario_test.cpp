/*
 * Runs the drav program on short scripts and checks what it prints, its exit status and the
 * palettes that it writes. Drav and TryDrav run a script, while Shell runs a command line for what
 * a script cannot show, such as a start without the resource library or the plugin's exports. Runs
 * share nothing but files, so a palette is saved before another run opens it.
 */
#include "tests/support/scenario.h"

namespace {

using testing::HasSubstr;

TEST_F(Scenario, AuthoringToolIsKeptEditedAndRun) {
  Drav("palette p.dtc\nadd author Grip\nset Grip ParameterType=XY GripCount=4\nsave-palette");
  // props shows the XY and 4 that were saved. Once the type is Point, the click gives 1 grip,
  // although GripCount was set to 4.
  EXPECT_EQ(Drav("palette p.dtc\ntools\nprops Grip\nset 1 ParameterType=Point\nclick Grip"),
            "1 author Grip\n"
            "[Parameter]\nParameterType = XY\nGripCount = 4\nActionNamesLocal = \n"
            "Command: _BParameter\n  Parameter: Point\n  Grips: 1\n  Actions: \n");
}

TEST_F(Scenario, FailedCommandSaysWhereAndEndsTheScript) {
  const ProcessResult result =
      TryDrav("# a comment\nadd author \"My #1\" # too\nclick Other\ntools");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.errors, "script.drav:3: click: there is no tool \"Other\"\n");
}

TEST_F(Scenario, MissingResourceLibraryIsFatal) {
  for (const char* file : {"drav", "DvTcTools.dvx"})
    std::filesystem::copy(BuildFolder() / file, file);
  // With no input to read, the request to press OK cannot hold up the test.
  const ProcessResult result = Shell("./drav </dev/null");
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out,
            "FATAL ERROR: Unable to load file 'DvTcToolsRes.dll'. The library could not be found.\n"
            "Press OK to abort.\n");
}

TEST_F(Scenario, PluginShowsOnlyItsDocumentedExports) {
  const std::string plugin = BuildFolder() / "DvTcTools.dvx";
  // nm puts 16 digits, a blank, a letter and a blank before a name, which so starts at column 20.
  // Once sed has cut the parameters, sort -u merges the variants of a constructor into one line.
  // LC_ALL=C sorts by bytes, which puts DLL before Dll.
  EXPECT_EQ(
      Shell("nm -DC --defined-only '" + plugin + "' | cut -c20- | sed 's/(.*//' | LC_ALL=C sort -u")
          .out,
      "CCaptureSnapshot::CCaptureSnapshot\nCCaptureSnapshot::CapturePreview\n"
      "CCaptureSnapshot::~CCaptureSnapshot\n"
      "DLLGetDocumentation\nDllCanUnloadNow\nDllGetClassObject\nDllMain\n"
      "SetPropertiesInDatabase\ndvedSetPropertiesInDatabase\ndvrxEntryPoint\n");
}

TEST_F(Scenario, DamagedPaletteIsRefusedWithFileLineAndReason) {
  folder_.Write(L"bad.dtc", "<Palette>\n<Tool></Palette>");
  EXPECT_THAT(TryDrav("palette bad.dtc").errors, HasSubstr("bad.dtc:2: mismatched tag"));
}

TEST_F(Scenario, ToolOfAnUnknownClassIsReportedAndWrittenBackUnchanged) {
  const std::string tool = "<Data>mixed <b>text</b> kept</Data>";
  folder_.Write(L"p.dtc",
                "<Palette><Tool name='Alien' class='{11111111-1111-1111-1111-111111111111}'>" +
                    tool + "</Tool></Palette>");
  EXPECT_EQ(Drav("palette p.dtc\ntools\nsave-palette"),
            "1 unknown Alien\nKept as it was: tool \"Alien\" is of an unknown class.\n");
  EXPECT_THAT(folder_.Read(L"p.dtc"), HasSubstr(tool));
}

TEST_F(Scenario, HelpListsEveryCommand) {
  const ProcessResult result = Shell("'" + (BuildFolder() / "drav").string() + "' --help");
  EXPECT_EQ(result.status, 0);
  const char* const commands[] = {
      "new",     "open",         "save",   "list",  "plot", "getvar",        "setvar",
      "palette", "save-palette", "tools",  "add",   "drop", "drop-entities", "drop-button",
      "props",   "set",          "dialog", "click", "drag", "menu",          "answer"};
  for (const char* command : commands) {
    // The blanks on both sides make the whole word match, so "drop" is not found in
    // "drop-entities" alone.
    EXPECT_THAT(result.out, HasSubstr("\n  " + std::string(command) + " ")) << command;
  }
}

TEST_F(Scenario, DemoRuns) {
  EXPECT_THAT(Drav(folder_.Read(L"demo.drav")), HasSubstr("author Grip"));
}

}  // namespace
