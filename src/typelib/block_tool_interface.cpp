/*
 * Describes the block tool for automation by tying each property name and DISPID to a getter and a
 * setter.
 */
#include "src/typelib/block_tool_interface.h"

namespace {

// DISPID_BLOCK_TYPE and DISPID_BLOCK_TYPE_EX have no row, since IDravBlockTool has no accessors
// for them.
constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(IDravBlockTool, BlockName, DISPID_BLOCK_NAME),
    DISPATCH_PROPERTY(IDravBlockTool, SourceFile, DISPID_BLOCK_SOURCE_FILE),
    DISPATCH_PROPERTY(IDravBlockTool, InsertAs, DISPID_BLOCK_INSERT_AS),
    DISPATCH_PROPERTY(IDravBlockTool, XrefType, DISPID_BLOCK_XREF_TYPE),
    DISPATCH_PROPERTY(IDravBlockTool, Scale, DISPID_BLOCK_SCALE),
    DISPATCH_PROPERTY(IDravBlockTool, AuxiliaryScale, DISPID_BLOCK_AUXILIARY_SCALE),
    DISPATCH_PROPERTY(IDravBlockTool, Rotation, DISPID_BLOCK_ROTATION),
    DISPATCH_PROPERTY(IDravBlockTool, PromptRotation, DISPID_BLOCK_PROMPT_ROTATION),
    DISPATCH_PROPERTY(IDravBlockTool, Explode, DISPID_BLOCK_EXPLODE),
};

}  // namespace

// Only the address of the base's table is stored here; its rows are not copied.
const ITypeInfo IDravBlockTool::kTypeInfo = {L"IDravBlockTool", &IDravGenPropTool::kTypeInfo,
                                             kMembers};
