// The blocks that dimensions and leaders show: arrowheads and multileader contents. The host
// defines some itself, and a drawing gets such a block when it first needs it.
#pragma once

#include <cstdint>
#include <string_view>

#include "host/db/object_id.h"
#include "host/db/world_draw.h"

// The drawing's block of that name, which is made when it is missing and predefined; else null.
DvDbObjectId EnsureAnnotationBlock(DvDbDatabase& database, std::wstring_view name);

// Draws a block with its origin where `placement` puts the origin. Annotations in the block are
// drawn without blocks of their own, so no change of a style can make drawing go round in circles.
void DrawAnnotationBlock(DvGiWorldDraw& draw, DvDbObjectId block, const DvGeMatrix3d& placement);
// Of the lines and curves that this would draw.
DvDbExtents AnnotationBlockExtents(DvDbObjectId block, const DvGeMatrix3d& placement);

namespace DvMleaderPredefBlockUtil {

enum BlockType : int32_t {
  kNoBlock = -1,
  kDetailCallout = 0,
  kSlot = 1,
  kCircle = 2,
  kBox = 3,
  kHexagon = 4,
  kTriangle = 5,
  kUserBlock = 6,
};

// kNoBlock for the empty name.
BlockType getPdBlockTypeByName(std::wstring_view name);
// Null for a name that is not that of a predefined content block.
DvDbObjectId getPredefBlockId(DvDbDatabase& database, std::wstring_view name);

}  // namespace DvMleaderPredefBlockUtil
