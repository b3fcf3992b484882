/*
 * Ties the command tool's three properties to their DISPIDs and accessors.
 */
#include "src/typelib/command_tool_interface.h"

namespace {

constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(IDravCommandTool, UseFlyout, DISPID_COMMAND_USE_FLYOUT),
    DISPATCH_PROPERTY(IDravCommandTool, FlyoutOptions, DISPID_COMMAND_FLYOUT_OPTIONS),
    DISPATCH_PROPERTY(IDravCommandTool, CommandMacro, DISPID_COMMAND_MACRO),
};

}  // namespace

// The base is the extended interface, so the chain also leads to the text, dimension and table
// styles.
const ITypeInfo IDravCommandTool::kTypeInfo = {L"IDravCommandTool", &IDravExtPropTool::kTypeInfo,
                                               kMembers};
