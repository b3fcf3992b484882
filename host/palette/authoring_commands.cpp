// The two commands of the block editor that authoring tools run. This host has no block editor, so
// they only read the tool's settings, as such a command would, and print them.
#include "host/editor/editor.h"
#include "host/palette/tool_execution.h"
#include "platform/com/dispatch.h"

namespace {

struct Setting {
  std::wstring_view label;
  std::wstring_view member;
  DispatchKind kind = DISPATCH_PROPERTYGET;
};

CommandOutcome PrintSettings(std::initializer_list<Setting> settings) {
  for (const auto& [label, member, kind] : settings) {
    CComVariant value;
    if (FAILED(InvokeByName(DvTpGetExecutingTool(), member, kind, {}, value.Out()))) {
      dvutPrintf(L"\nThis command takes its settings from an authoring tool.");
      return CommandOutcome::kFailed;
    }
    dvutPrintf(L"\n  %s: %s", label, *TextOf(*VariantChangeType(value, VT_BSTR)));
  }
  return CommandOutcome::kDone;
}

const DvEdCommand kParameter(L"BPARAMETER", [](DvEdInput&) {
  return PrintSettings({{L"Parameter", L"ParameterType"},
                        {L"Grips", L"GripCount"},
                        {L"Actions", L"GetActionNames", DISPATCH_METHOD}});
});

const DvEdCommand kAction(L"BACTIONTOOL", [](DvEdInput&) {
  return PrintSettings({{L"Action", L"ActionType"},
                        {L"Row offset", L"ArrayRowOffset"},
                        {L"Column offset", L"ArrayColumnOffset"}});
});

}  // namespace
