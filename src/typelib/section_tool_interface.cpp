/*
 * Ties the section plane tool's indicator and settings properties to their DISPIDs and accessors.
 */
#include "src/typelib/section_tool_interface.h"

namespace {

// SectionSettings has a setter in its row like the others, although its header leaves changes to
// the dialog.
constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(IDravSectionTool, IndicatorTransparency, DISPID_SECTION_TRANSPARENCY),
    DISPATCH_PROPERTY(IDravSectionTool, IndicatorColor, DISPID_SECTION_COLOR),
    DISPATCH_PROPERTY(IDravSectionTool, SectionSettings, DISPID_SECTION_SETTINGS),
};

}  // namespace

const ITypeInfo IDravSectionTool::kTypeInfo = {L"IDravSectionTool", &IDravGenPropTool::kTypeInfo,
                                               kMembers};
