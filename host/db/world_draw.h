// What an entity draws itself into. Pictures and extents are both made this way, so an entity
// describes its geometry once. Coordinates are those of the entity's own block.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/db/color.h"
#include "host/geometry/geometry.h"

class DvDbEntity;

using DvGePoint3dArray = std::vector<DvGePoint3d>;

struct DvGiText {
  DvGePoint3d position;  // the left end of the base line
  double height = 1;
  double rotation = 0;
  std::wstring_view text;

  // The host's lettering is stretched to this width, so extents need no font.
  double width() const { return 0.7 * height * static_cast<double>(text.size()); }
};

class DvGiWorldDraw {
 public:
  virtual void polyline(std::span<const DvGePoint3d> points, bool closed = false) = 0;
  // The area inside an odd number of the loops.
  virtual void fill(std::span<const DvGePoint3dArray> loops) = 0;
  virtual void text(const DvGiText& text) = 0;
  // Another entity as a part of this one, as a block's entities are of its reference. The part
  // keeps its own properties and inherits those that are ByBlock.
  virtual void part(const DvDbEntity& entity, const DvGeMatrix3d& transform = {}) = 0;
  // The colour of what this entity draws next. ByBlock goes back to the entity's own.
  virtual void setColor(const DvCmColor& /*color*/) {}

 protected:
  ~DvGiWorldDraw() = default;
};
