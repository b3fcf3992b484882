/*
 * Describes the multileader tool for automation: text content, block content and the leader itself
 * share one table, which links to the general properties of IDravGenPropTool.
 */
#include "src/typelib/mleader_tool_interface.h"

namespace {

// The rows do not follow the order of the ids: SourceBlock, 0x2209, stands before BlockType,
// 0x2204. That does no harm to the pairing, because each row carries its own id next to its
// accessors.
constexpr DispatchMember kMembers[] = {
    DISPATCH_PROPERTY(IDravMLeaderTool, MLeaderStyle, DISPID_MLEADER_STYLE),
    DISPATCH_PROPERTY(IDravMLeaderTool, ContentType, DISPID_MLEADER_CONTENT_TYPE),
    DISPATCH_PROPERTY(IDravMLeaderTool, DefaultText, DISPID_MLEADER_DEFAULT_TEXT),
    DISPATCH_PROPERTY(IDravMLeaderTool, TextLeftAttachment, DISPID_MLEADER_LEFT_ATTACHMENT),
    DISPATCH_PROPERTY(IDravMLeaderTool, TextRightAttachment, DISPID_MLEADER_RIGHT_ATTACHMENT),
    DISPATCH_PROPERTY(IDravMLeaderTool, SourceBlock, DISPID_MLEADER_SOURCE_BLOCK),
    DISPATCH_PROPERTY(IDravMLeaderTool, BlockType, DISPID_MLEADER_BLOCK_TYPE),
    DISPATCH_PROPERTY(IDravMLeaderTool, BlockAttachment, DISPID_MLEADER_BLOCK_ATTACHMENT),
    DISPATCH_PROPERTY(IDravMLeaderTool, LeaderType, DISPID_MLEADER_LEADER_TYPE),
    DISPATCH_PROPERTY(IDravMLeaderTool, HorizontalLanding, DISPID_MLEADER_HORIZONTAL_LANDING),
    DISPATCH_PROPERTY(IDravMLeaderTool, LandingGapDistance, DISPID_MLEADER_LANDING_GAP),
    DISPATCH_PROPERTY(IDravMLeaderTool, SourceBlockFile, DISPID_MLEADER_SOURCE_BLOCK_FILE),
    DISPATCH_PROPERTY(IDravMLeaderTool, Scale, DISPID_MLEADER_SCALE),
};

}  // namespace

// Scale in the table above is a property of this interface; the linetype scale is a different one
// and comes from the base.
const ITypeInfo IDravMLeaderTool::kTypeInfo = {L"IDravMLeaderTool", &IDravGenPropTool::kTypeInfo,
                                               kMembers};
