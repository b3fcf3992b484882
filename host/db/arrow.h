// The arrowhead of a dimension or a leader: the default one, a block of the drawing, or just a
// name, which is how an arrow is held outside any drawing or in one that lacks its block.
#pragma once

#include <string_view>

#include "host/db/field_visitor.h"
#include "host/db/world_draw.h"

struct DvDbArrow {
  DvDbObjectId block;
  CString name;  // counts only without a block

  // The empty name is the default arrow.
  static DvDbArrow named(std::wstring_view name) { return {.name = name}; }

  // An arrow without a block is drawn as the default one, a filled point.
  void worldDraw(DvGiWorldDraw& draw, const DvGePoint3d& tip, const DvGePoint3d& from,
                 double size) const;
  void visitFields(DvDbFieldVisitor& visit);

  bool operator==(const DvDbArrow&) const = default;
};

namespace DvDmUtil {

// Empty for the default arrow.
CString globalArrowName(const DvDbArrow& arrow);
// The arrow of that name for use in a drawing. A predefined one gets its block there.
DvDbArrow findArrow(DvDbDatabase& database, std::wstring_view name);

}  // namespace DvDmUtil
