// The dialog templates, in the form that platform/user/dialog.h describes.
#include "platform/library/resources.h"
#include "src/resources/dialog_ids.h"

namespace {

// After the title, each line gives a control's kind, its id and its caption. The ids are plain
// digits inside the text, so they have to be kept equal to ControlId by hand: 1047 is
// IDC_PATTERN_TYPE.
constexpr Resource kDialogs[] = {
    {.type = RT_DIALOG,
     .id = IDD_HATCH_PATTERN_TYPE,
     .data = "Hatch pattern type\n"
             "combo 1047 Type\n"
             "combo 1046 Pattern\n"
             "button 1044 Browse\n"
             "label 1050 Custom pattern:\n"
             "edit 1045 Name"},
    {.type = RT_DIALOG,
     .id = IDD_ADD_ACTIONS,
     .data = "Add actions\n"
             "combo 1051 Action\n"
             "button 1054 Add\n"
             "list 1052 Chosen\n"
             "button 1055 Remove\n"
             "button 1056 Help"},
};

EMBED_RESOURCES(kDialogs);

}  // namespace
