// Every refusal names its real cause, and a step that did not happen ends the script with status 1.
#include "tests/support/refusals.h"

namespace {

// The header of a PNG file that states a picture of 16000 by 16000 pixels.
constexpr const char* kHugePicture =
    R"(printf '\211PNG\r\n\032\n\0\0\0\rIHDR\0\0>\200\0\0>\200\010\002\0\0\0\0\0\0\0' >huge.png)";

// A row may end with the status to expect. The 0 is for an external reference that cannot be read:
// the message is given, but the drawing still opens and the run succeeds. The huge picture is
// within 16384 a side, but 16000 times 16000 is 256000000 pixels, over the 67108864 in all, so
// that row tests the second limit. An answer that nothing took is reported under its own line, 2,
// and not under that of the tools command after it.
const Refusal kRefusals[] = {
    {"an external reference that is a folder",
     "mkdir site.dwg && echo \"<Drawing><Block name='Site' path='site.dwg'/></Drawing>\" >b.dwg",
     "", "open b.dwg", "the external reference site.dwg cannot be read: It is a folder, not a file",
     0},
    {"an external reference that is a pipe",
     "mkfifo site.dwg && echo \"<Drawing><Block name='Site' path='site.dwg'/></Drawing>\" >b.dwg",
     "", "open b.dwg",
     "the external reference site.dwg cannot be read: It is a device or a pipe, not a file", 0},
    {"an external reference to the drawing itself",
     "echo \"<Drawing><Block name='Self' path='b.dwg'/></Drawing>\" >b.dwg", "", "open b.dwg",
     "the external reference b.dwg cannot be read: It is this drawing itself", 0},
    {"an external reference whose block contains itself",
     "echo \"<Drawing><Block name='Site' path='site.dwg'/></Drawing>\" >b.dwg && echo \"<Drawing>"
     "<Block name='Loop'><BlockReference block='Loop'/></Block></Drawing>\" >site.dwg",
     "", "open b.dwg", "the external reference site.dwg cannot be read: a block contains itself",
     0},
    {"an external reference placed in its own drawing", "", "",
     "palette p.dtc\ndrop tree.dwg\nset tree \"InsertAs=External reference\"\nopen tree.dwg\n"
     "click tree 0,0",
     "tree.dwg\" could not be inserted. It is this drawing itself."},
    {"an image that is a pipe", "mkfifo pipe.png", "",
     "palette p.dtc\ndrop house.png\nset house SourceFile=pipe.png\nclick house 0,0",
     "pipe.png\" could not be read: It is a device or a pipe, not a file."},
    {"an image that is a device", "", "",
     "palette p.dtc\ndrop house.png\nset house SourceFile=/dev/null\nclick house 0,0",
     "/dev/null\" could not be read: It is a device or a pipe, not a file."},
    {"a picture too large to hold", kHugePicture, "",
     "palette p.dtc\ndrop huge.png\nclick huge 0,0",
     "could not be inserted. The picture is 16000 by 16000 pixels, and at most 16384 a side and "
     "67108864 in all can be held."},
    {"a whole drawing that holds a block of its own name",
     "echo \"<Drawing><Block name='Chair'><Line end='1,0'/></Block>"
     "<BlockReference block='Chair'/></Drawing>\" >chair.dwg",
     "", "palette p.dtc\ndrop chair.dwg\nnew\nclick chair 0,0",
     "chair.dwg\" cannot be inserted whole as block \"chair\": it holds a block of that name"},
    {"an images folder that leads outside the palette's folder", "ln -s .. Images", "",
     "palette p.dtc\ndrop house.png\nsave-palette",
     "Images\\house32.PNG: the folder Images leads outside the palette's folder"},
    {"a macro of an unknown command", "", "",
     "palette p.dtc\ndrop-button B \"^C^C_CIRLCE \\3\"\nclick B 0,0",
     "Command: _CIRLCE \\3\nUnknown command \"CIRLCE\".\n"},
    {"an empty macro", "", "", "palette p.dtc\nadd command B\nclick B",
     "The tool has no macro to run."},
    {"an answer that names no item of the dialog", "", "",
     "palette p.dtc\nadd hatch Floor\nanswer Pattern=PLANKS ok\ndialog Floor PatternType",
     "dialog: the answer Pattern=PLANKS: there is no such item"},
    {"an answer that nothing takes", "", "", "palette p.dtc\nanswer Pattern=PLANK ok\ntools",
     "script.drav:2: answer: no question or dialog took \"Pattern=PLANK ok\""},
    {"a number that is none of the choices", "", "",
     "palette p.dtc\nadd hatch Floor\nset Floor HatchObjectType=7",
     "HatchObjectType cannot be \"7\"; it is one of"},
    {"an auxiliary scale that is no source of a factor", "", "",
     "palette p.dtc\ndrop tree.dwg\nset tree AuxiliaryScale=Bogus",
     "AuxiliaryScale cannot be \"Bogus\""},
    {"a system variable outside its range", "", "", "setvar INSUNITS 99",
     "setvar: INSUNITS cannot be set to \"99\""},
    {"a size of the view that is not positive", "", "", "setvar VIEWSIZE 0",
     "setvar: VIEWSIZE cannot be set to \"0\""},
    {"a tool name that several tools share", "", "",
     "palette p.dtc\nadd mleader Multileader\nadd mleader Multileader\nset Multileader Scale=3",
     "several tools are called \"Multileader\"; name one by its number: 1, 2"},
};

// googletest fails a suite whose tests come from different fixture classes, so this name has to
// differ from FileRefusal for both tables to run in one program. The class adds nothing to
// RefusalScenario, which does the work for both.
class StepRefusal : public RefusalScenario {};

// The row reaches ExpectRefused as the parameter of the fixture, not as an argument, and the test
// runs once for each row.
TEST_P(StepRefusal, NamesTheRealCause) { ExpectRefused(); }

// The name that NameOf gives a row has to be unique in the suite and made of letters, digits and
// underscores, or googletest stops before a test runs.
INSTANTIATE_TEST_SUITE_P(Steps, StepRefusal, testing::ValuesIn(kRefusals), NameOf);

}  // namespace
