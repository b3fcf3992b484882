/*
 * Holds the tables of two interfaces that the tool interfaces build on. The extended one links to
 * the general one, which links to IDravPropTool, so a concrete tool names just its nearest base.
 */
#include "src/typelib/style_tool_interfaces.h"

namespace {

constexpr DispatchMember kGeneralMembers[] = {
    DISPATCH_PROPERTY(IDravGenPropTool, Color, DISPID_COLOR),
    DISPATCH_PROPERTY(IDravGenPropTool, Layer, DISPID_LAYER),
    DISPATCH_PROPERTY(IDravGenPropTool, Linetype, DISPID_LINETYPE),
    DISPATCH_PROPERTY(IDravGenPropTool, LinetypeScale, DISPID_LINETYPE_SCALE),
    DISPATCH_PROPERTY(IDravGenPropTool, PlotStyle, DISPID_PLOT_STYLE),
    DISPATCH_PROPERTY(IDravGenPropTool, Lineweight, DISPID_LINEWEIGHT),
};

// Only the three styles stand here. Repeating a general property would give the chain two rows for
// one id.
constexpr DispatchMember kExtendedMembers[] = {
    DISPATCH_PROPERTY(IDravExtPropTool, TextStyle, DISPID_TEXT_STYLE),
    DISPATCH_PROPERTY(IDravExtPropTool, DimStyle, DISPID_DIM_STYLE),
    DISPATCH_PROPERTY(IDravExtPropTool, TableStyle, DISPID_TABLE_STYLE),
};

}  // namespace

const ITypeInfo IDravGenPropTool::kTypeInfo = {L"IDravGenPropTool", &IDravPropTool::kTypeInfo,
                                               kGeneralMembers};
// From here the chain runs through IDravGenPropTool and IDravPropTool to IDravBaseTool, where it
// ends.
const ITypeInfo IDravExtPropTool::kTypeInfo = {L"IDravExtPropTool", &IDravGenPropTool::kTypeInfo,
                                               kExtendedMembers};
