/*
 * Describes hatches and gradients for automation in one table, since a single interface serves
 * both kinds of tool.
 */
#include "src/typelib/hatch_tool_interface.h"

namespace {

using I = IDravHatchTool;

constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(I, HatchObjectType, DISPID_HATCH_OBJECT_TYPE),
    DISPATCH_PROPERTY(I, PatternType, DISPID_HATCH_PATTERN_TYPE),
    DISPATCH_PROPERTY(I, PatternName, DISPID_HATCH_PATTERN_NAME),
    DISPATCH_PROPERTY(I, Angle, DISPID_HATCH_ANGLE),
    DISPATCH_PROPERTY(I, Scale, DISPID_HATCH_SCALE),
    DISPATCH_PROPERTY(I, AuxiliaryScale, DISPID_HATCH_AUXILIARY_SCALE),
    DISPATCH_PROPERTY(I, Spacing, DISPID_HATCH_SPACING),
    DISPATCH_PROPERTY(I, ISOPenWidth, DISPID_HATCH_PEN_WIDTH),
    DISPATCH_PROPERTY(I, Double, DISPID_HATCH_DOUBLE),
    DISPATCH_PROPERTY(I, GradientColor1, DISPID_GRADIENT_COLOR1),
    DISPATCH_PROPERTY(I, GradientColor2, DISPID_GRADIENT_COLOR2),
    DISPATCH_PROPERTY(I, GradientAngle, DISPID_GRADIENT_ANGLE),
    DISPATCH_PROPERTY(I, GradientCentered, DISPID_GRADIENT_CENTERED),
    DISPATCH_PROPERTY(I, GradientName, DISPID_GRADIENT_NAME),
};

}  // namespace

// General properties such as colour and layer are not repeated above; they come through this base.
const ITypeInfo IDravHatchTool::kTypeInfo = {L"IDravHatchTool", &IDravGenPropTool::kTypeInfo,
                                             kMembers};
