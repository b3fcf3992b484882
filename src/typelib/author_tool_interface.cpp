/*
 * Ties the authoring tool's accessors to names and DISPIDs, and links that table to the one of
 * IDravPropTool.
 */
#include "src/typelib/author_tool_interface.h"

namespace {

using I = IDravAuthorTool;

// DISPID_AUTHOR_TOOL_TYPE has no row, because the interface declares no accessors for it.
// GetActionNames has no put counterpart, so it goes through Method and not the property macro.
constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(I, ParameterType, DISPID_AUTHOR_PARAMETER_TYPE),
    DISPATCH_PROPERTY(I, ActionType, DISPID_AUTHOR_ACTION_TYPE),
    DISPATCH_PROPERTY(I, GripCount, DISPID_AUTHOR_GRIP_COUNT),
    DISPATCH_PROPERTY(I, ActionNamesLocal, DISPID_AUTHOR_ACTIONS),
    DISPATCH_PROPERTY(I, ArrayRowOffset, DISPID_AUTHOR_ROW_OFFSET),
    DISPATCH_PROPERTY(I, ArrayColumnOffset, DISPID_AUTHOR_COLUMN_OFFSET),
    Method<&I::GetActionNames>(L"GetActionNames", DISPID_AUTHOR_GET_ACTION_NAMES),
};

}  // namespace

const ITypeInfo IDravAuthorTool::kTypeInfo = {L"IDravAuthorTool", &IDravPropTool::kTypeInfo,
                                              kMembers};
