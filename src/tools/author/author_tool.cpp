/*
 * Holds the settings of an authoring tool and keeps them consistent while they are edited; the
 * stored tool type decides which of them count. The enabled flags follow from that type and, for
 * the array offsets, from the chosen action, so they are worked out again after a load and after a
 * change of action. A new parameter type brings the grip count and the action list into line with
 * what the registry allows. The value lists and the dialog draw on the same registry, which the
 * constructor already needs for the defaults.
 */
#include "src/tools/author/author_tool.h"

#include <algorithm>

#include "platform/text/format.h"
#include "src/tools/author/add_actions_dialog.h"

namespace {

// Stored under the AuthorToolType node, so renumbering would change what a saved tool means.
enum AuthorToolType : int32_t { kParameterTool = 1, kActionTool = 2 };

constexpr std::wstring_view kPath = L"Author";

// Only the settings that the type of tool has a use for are shown, and only those are saved.
constexpr uint32_t kHidden =
    PROPF_EDITABLE | PROPF_UNSPECIFIED | PROPF_PERSIST_IF_ENABLED | PROPF_XML_TEXT;
constexpr uint32_t kShown = kHidden | PROPF_ENABLED;

// clang-format off
constexpr PropertyDef kAuthorProperties[] = {
    {.id = DISPID_AUTHOR_TOOL_TYPE, .type = PROPTYPE_INT, .flags = kSavedAsText,
     .category = kParameterCategory, .path = kPath, .node = L"AuthorToolType",
     .defaultValue = kParameterTool},
    {.id = DISPID_AUTHOR_PARAMETER_TYPE, .type = PROPTYPE_STRING, .flags = kShown,
     .category = kParameterCategory, .editor = &kListEditor, .name = IDS_AUTHOR_PARAMETER_TYPE,
     .path = kPath, .node = L"ParameterType"},
    {.id = DISPID_AUTHOR_ACTION_TYPE, .type = PROPTYPE_STRING, .flags = kHidden,
     .category = kActionCategory, .editor = &kListEditor, .name = IDS_AUTHOR_ACTION_TYPE,
     .path = kPath, .node = L"ActionType"},
    {.id = DISPID_AUTHOR_GRIP_COUNT, .type = PROPTYPE_INT, .flags = kShown,
     .category = kParameterCategory, .editor = &kListEditor, .name = IDS_AUTHOR_GRIP_COUNT,
     .path = kPath, .node = L"GripCount"},
    {.id = DISPID_AUTHOR_ACTIONS, .type = PROPTYPE_STRING, .flags = kShown,
     .category = kParameterCategory, .editor = &kDialogEditor, .name = IDS_AUTHOR_ACTIONS,
     .path = kPath, .node = L"Actions"},
    {.id = DISPID_AUTHOR_ROW_OFFSET, .type = PROPTYPE_DOUBLE, .flags = kHidden | PROPF_POSITIVE,
     .category = kActionCategory, .name = IDS_AUTHOR_ROW_OFFSET,
     .path = kPath, .node = L"ArrayRowOffset"},
    {.id = DISPID_AUTHOR_COLUMN_OFFSET, .type = PROPTYPE_DOUBLE, .flags = kHidden | PROPF_POSITIVE,
     .category = kActionCategory, .name = IDS_AUTHOR_COLUMN_OFFSET,
     .path = kPath, .node = L"ArrayColumnOffset"},
};
// clang-format on

const CAuthorElement& Registry() { return CAuthorElement::Registry(); }

}  // namespace

CDravAuthorTool::CDravAuthorTool()
    : CDravPropTool({.kindName = IDS_AUTHOR_KIND,
                     .flags = kRunsByCommandString | kFocusesDrawing | kIsRepeatable |
                              kIsNotDraggedIntoDrawing}) {
  CreateProperties(kAuthorProperties);
  // Reaches the properties by id, so they must have been created by now.
  SetDefaults();
}

// The property table is constexpr, while these defaults come from a registry that is built at run
// time. The registry must hold at least one parameter, and one action without a ':' in its name.
void CDravAuthorTool::SetDefaults() {
  const CParameter& first = Registry().Parameters().front();
  Prop(DISPID_AUTHOR_PARAMETER_TYPE).SetDefaultString(first.name);
  Prop(DISPID_AUTHOR_GRIP_COUNT).SetDefaultInt(first.DefaultGripCount());
  Prop(DISPID_AUTHOR_ACTION_TYPE)
      .SetDefaultString(std::ranges::find_if(Registry().Actions(), &CAction::IsPlainVerb)->name);
}

bool CDravAuthorTool::IsParameterTool() const {
  return Prop(DISPID_AUTHOR_TOOL_TYPE).Integer() & kParameterTool;
}

bool CDravAuthorTool::IsActionTool() const {
  return Prop(DISPID_AUTHOR_TOOL_TYPE).Integer() == kActionTool;
}

// Looked up from the stored text at each call, so the answer follows a change of type at once.
const CParameter* CDravAuthorTool::Parameter() const {
  return Registry().FindParameter(Prop(DISPID_AUTHOR_PARAMETER_TYPE).Text());
}

HRESULT CDravAuthorTool::Load(IXMLDOMNode* toolNode) {
  const HRESULT loaded = CDravPropTool::Load(toolNode);
  // The tool type is known only after the load; until then the flags are those of the table, which
  // suit a parameter tool.
  if (SUCCEEDED(loaded)) UpdateEnabledFlags();
  return loaded;
}

HRESULT CDravAuthorTool::GetCommandString(BSTR* macro) {
  return AnswerText(macro, IsActionTool() ? L"_BActionTool " : L"_BParameter ");
}

void CDravAuthorTool::UpdateEnabledFlags() {
  for (const DISPID id :
       {DISPID_AUTHOR_PARAMETER_TYPE, DISPID_AUTHOR_GRIP_COUNT, DISPID_AUTHOR_ACTIONS}) {
    Prop(id).SetEnabled(!IsActionTool());
  }
  Prop(DISPID_AUTHOR_ACTION_TYPE).SetEnabled(IsActionTool());
  UpdateArrayOffsetFlags();
}

void CDravAuthorTool::UpdateArrayOffsetFlags() {
  // A parameter tool keeps the offsets disabled even if its own unused action type says Array.
  const bool array =
      IsActionTool() && EqualsNoCase(Prop(DISPID_AUTHOR_ACTION_TYPE).Text(), L"Array");
  Prop(DISPID_AUTHOR_ROW_OFFSET).SetEnabled(array);
  Prop(DISPID_AUTHOR_COLUMN_OFFSET).SetEnabled(array);
}

bool CDravAuthorTool::OnBeginEdit(EditMode mode) {
  CDravPropTool::OnBeginEdit(mode);
  const auto& edited = ToolsManager().EditedTools();
  // One tool cannot differ from itself, so the types are compared only in an edit of several.
  SetParameterTypeVaries(
      mode == EditMode::kSeveralTools &&
      CDvTcToolsManager::GetCommonValueOfArray(edited, DISPID_AUTHOR_PARAMETER_TYPE).varies);
  return true;
}

void CDravAuthorTool::SetParameterTypeVaries(bool varies) {
  parameterTypeVaries_ = varies;
  for (const DISPID id : {DISPID_AUTHOR_GRIP_COUNT, DISPID_AUTHOR_ACTIONS}) {
    Prop(id).SetEditable(!varies || !ToolsManager().AllApplyToolsHaveProperty(id));
  }
}

HRESULT CDravAuthorTool::put_ParameterType(BSTR type) {
  // Stored first, because Parameter() below reads the type back from the property.
  const HRESULT stored = SetPropertyString(DISPID_AUTHOR_PARAMETER_TYPE, type);
  if (!IsParameterTool()) return stored;

  if (const CParameter* parameter = Parameter()) {
    CProp& grips = Prop(DISPID_AUTHOR_GRIP_COUNT);
    CProp& actions = Prop(DISPID_AUTHOR_ACTIONS);
    // A grip count survives if the new type offers it: with counts 4, 2, 1, 0 a tool that has 2
    // keeps it, and one that has 3 gets 4. If the types differed, the count shown speaks for no
    // single type, so the default is taken regardless.
    if (parameterTypeVaries_ || std::ranges::count(parameter->gripCounts, grips.Integer()) == 0) {
      grips.SetInt(parameter->DefaultGripCount());
    }
    actions.SetValueString(parameterTypeVaries_ ? L""
                                                : parameter->FilterActionList(actions.Text()));
  }
  // Cleared only after the flag has been used above. The new type now holds for the edit, so the
  // dependent settings can be edited again.
  SetParameterTypeVaries(false);
  // The counts on offer belong to the former type until they are refilled.
  FillPredefinedValues(DISPID_AUTHOR_GRIP_COUNT);
  return stored;
}

HRESULT CDravAuthorTool::put_ActionType(BSTR type) {
  const HRESULT stored = SetPropertyString(DISPID_AUTHOR_ACTION_TYPE, type);
  UpdateArrayOffsetFlags();
  return stored;
}

HRESULT CDravAuthorTool::get_ActionNamesLocal(BSTR* names) {
  // The property keeps the registry names, so the local ones are made afresh at each call; a name
  // that the registry lacks is missing from the answer.
  const auto actions = Registry().FindActions(Prop(DISPID_AUTHOR_ACTIONS).Text());
  return AnswerText(names, CAuthorElement::JoinActions(actions, &CAction::localName));
}

bool CDravAuthorTool::FillPredefinedValues(DISPID id) {
  CProp& property = Prop(id);
  // Emptied before the cases are told apart, so an id that does not suit the type of tool ends
  // with no values and the answer false.
  property.ClearPredefinedStrings();
  if (id == DISPID_AUTHOR_PARAMETER_TYPE && IsParameterTool()) {
    for (const CParameter& type : Registry().Parameters())
      property.AddPredefinedString(type.localName, type.name);
  } else if (id == DISPID_AUTHOR_ACTION_TYPE && IsActionTool()) {
    for (const CAction& action : Registry().Actions()) {
      // A name with a ':' is tied to one grip of a parameter, while an action tool offers the bare
      // verbs.
      if (action.IsPlainVerb()) property.AddPredefinedString(action.localName, action.name);
    }
  } else if (id == DISPID_AUTHOR_GRIP_COUNT && IsParameterTool() && Parameter()) {
    for (const int32_t count : Parameter()->gripCounts)
      property.AddPredefinedInt(Format(L"%d", count), count);
  }
  return !property.Predefined().empty();
}

std::unique_ptr<CPropertyDialog> CDravAuthorTool::CreatePropertyDialog(DISPID id) {
  if (id != DISPID_AUTHOR_ACTIONS || !IsParameterTool() || !Parameter()) return nullptr;
  return std::make_unique<CAddActionsDialog>(*Parameter());
}
