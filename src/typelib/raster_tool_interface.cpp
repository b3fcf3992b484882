/*
 * Ties the raster image tool's name, source file, scale and rotation to their DISPIDs and
 * accessors.
 */
#include "src/typelib/raster_tool_interface.h"

namespace {

constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(IDravRasterTool, ImageName, DISPID_RASTER_NAME),
    DISPATCH_PROPERTY(IDravRasterTool, SourceFile, DISPID_RASTER_SOURCE_FILE),
    DISPATCH_PROPERTY(IDravRasterTool, Scale, DISPID_RASTER_SCALE),
    DISPATCH_PROPERTY(IDravRasterTool, Rotation, DISPID_RASTER_ROTATION),
};

}  // namespace

// Colour, layer and the other general properties are reached through the base table.
const ITypeInfo IDravRasterTool::kTypeInfo = {L"IDravRasterTool", &IDravGenPropTool::kTypeInfo,
                                              kMembers};
