/*
 * Builds the fixed sets of authoring actions and parameters from two tables and converts between
 * action lists as text and pointers to actions. The parameters refer to actions by pointers into
 * actions_, so the actions are stored first and that vector must not grow afterwards. FindActions
 * turns text into pointers and JoinActions turns them back; FilterActionList chains the two and
 * drops what a parameter does not allow.
 */
#include "src/tools/author/author_element.h"

#include <algorithm>

#include "host/util/utilities.h"
#include "platform/text/numbers.h"
#include "src/resources/resource_library.h"

namespace {

struct AUTHOR_ACTION_INFO {
  std::wstring_view name;
  StringId localName;
};

// The last two fields are lists in text form, which BuildFromStaticTables splits into action
// pointers and numbers.
struct AUTHOR_PARAMETER_INFO {
  std::wstring_view name;
  StringId localName;
  std::wstring_view actions;
  std::wstring_view grips;
};

// The colon belongs to the name: Move and Move:EndPoint are separate actions, and neither stands
// for the other.
constexpr AUTHOR_ACTION_INFO AuthorActionTable[] = {
    {L"Move", IDS_ACTION_MOVE},
    {L"Move:StartPoint", IDS_ACTION_MOVE_START},
    {L"Move:BasePoint", IDS_ACTION_MOVE_BASE},
    {L"Move:EndPoint", IDS_ACTION_MOVE_END},
    {L"Move:XCorner", IDS_ACTION_MOVE_X_CORNER},
    {L"Move:YCorner", IDS_ACTION_MOVE_Y_CORNER},
    {L"Scale", IDS_ACTION_SCALE},
    {L"Rotate", IDS_ACTION_ROTATE},
    {L"Flip", IDS_ACTION_FLIP},
    {L"Stretch", IDS_ACTION_STRETCH},
    {L"Stretch:StartPoint", IDS_ACTION_STRETCH_START},
    {L"Stretch:BasePoint", IDS_ACTION_STRETCH_BASE},
    {L"Stretch:EndPoint", IDS_ACTION_STRETCH_END},
    {L"Stretch:XCorner", IDS_ACTION_STRETCH_X_CORNER},
    {L"Stretch:YCorner", IDS_ACTION_STRETCH_Y_CORNER},
    {L"Polar", IDS_ACTION_POLAR},
    {L"Polar:StartPoint", IDS_ACTION_POLAR_START},
    {L"Polar:EndPoint", IDS_ACTION_POLAR_END},
    {L"Array", IDS_ACTION_ARRAY},
    {L"Lookup", IDS_ACTION_LOOKUP},
};

// An action name must match a row of AuthorActionTable, since FindActions drops an unknown one
// without a sign.
constexpr AUTHOR_PARAMETER_INFO AuthorParameterTable[] = {
    {L"Point", IDS_PARAMETER_POINT, L"Move, Stretch", L"1;0"},
    {L"Linear", IDS_PARAMETER_LINEAR,
     L"Move:StartPoint, Move:EndPoint, Stretch:StartPoint, Stretch:EndPoint, Scale, Array",
     L"2;0;1"},
    {L"Polar", IDS_PARAMETER_POLAR,
     L"Move:StartPoint, Move:EndPoint, Stretch:StartPoint, Stretch:EndPoint, Polar:StartPoint, "
     L"Polar:EndPoint, Scale, Array",
     L"2;0;1"},
    {L"XY", IDS_PARAMETER_XY,
     L"Move:BasePoint, Move:EndPoint, Move:XCorner, Move:YCorner, Stretch:BasePoint, "
     L"Stretch:EndPoint, Stretch:XCorner, Stretch:YCorner, Scale, Array",
     L"4;0;1;2"},
    {L"Rotation", IDS_PARAMETER_ROTATION, L"Rotate", L"1;0"},
    {L"Alignment", IDS_PARAMETER_ALIGNMENT, L"", L"1;0"},
    {L"Flip", IDS_PARAMETER_FLIP, L"Flip", L"1;0;"},
    {L"Visibility", IDS_PARAMETER_VISIBILITY, L"", L"1;0;"},
    {L"Lookup", IDS_PARAMETER_LOOKUP, L"Lookup", L"1;0;"},
    {L"Base", IDS_PARAMETER_BASE, L"", L"0"},
};

CStringArray SplitList(std::wstring_view list) { return DvUt::ParseDelimitedString(list, L";,"); }

// Ignores letter case and gives null when nothing matches. The pointer leads into the vector and
// lasts only until the vector reallocates.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::wstring_view name) {
  const auto found = std::ranges::find_if(
      entries, [&](const Entry& entry) { return EqualsNoCase(entry.name, name); });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

CString CParameter::FilterActionList(std::wstring_view list) const {
  std::vector<const CAction*> actions = CAuthorElement::Registry().FindActions(list);
  // Comparing pointers is enough, because both lists lead into the one registry. For Rotation,
  // "rotate;Move" keeps Rotate and drops Move.
  std::erase_if(actions, [&](const CAction* action) {
    return std::ranges::count(allowedActions, action) == 0;
  });
  return CAuthorElement::JoinActions(actions);
}

// Built on the first call and constant from then on, so the pointers it hands out stay valid.
const CAuthorElement& CAuthorElement::Registry() {
  static const CAuthorElement registry;
  return registry;
}

void CAuthorElement::BuildFromStaticTables() {
  for (const auto& [name, localName] : AuthorActionTable)
    actions_.push_back({name, DvTcLoadString(localName)});
  for (const auto& [name, localName, actions, grips] : AuthorParameterTable) {
    parameters_.push_back({name, DvTcLoadString(localName), FindActions(actions)});
    // The text 2;0;1 becomes the counts 2, 0 and 1, in that order.
    for (const CString& count : SplitList(grips))
      parameters_.back().gripCounts.push_back(LeadingInt(count));
  }
}

const CParameter* CAuthorElement::FindParameter(std::wstring_view name) const {
  return FindByName(parameters_, name);
}

// Keeps the order and the repeats of the list. An empty list gives no actions.
std::vector<const CAction*> CAuthorElement::FindActions(std::wstring_view list) const {
  std::vector<const CAction*> found;
  for (const CString& name : SplitList(list)) {
    if (const CAction* action = FindByName(actions_, name)) found.push_back(action);
  }
  return found;
}

CString CAuthorElement::JoinActions(std::span<const CAction* const> actions,
                                    CString CAction::*name) {
  // The comma is one of SplitList's separators, so a list joined from the name field can be read
  // back by FindActions.
  CStringArray names;
  for (const CAction* action : actions) names.push_back(action->*name);
  return DvUt::MakeDelimitedString(names, L", ");
}
