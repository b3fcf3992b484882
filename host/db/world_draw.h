// What an entity draws itself into. Pictures and extents are both made this way, so an entity
// describes its geometry once. Coordinates are those of the entity's own block.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "host/db/color.h"
#include "host/db/object_id.h"
#include "host/geometry/arc.h"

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

struct DvGiGradient {
  DvCmColor first;
  DvCmColor second;
  // How much of the second colour a point has, from 0 to 1.
  std::function<double(const DvGePoint3d&)> shade;
};

// Where a picture lies: its lower left corner, its lower edge and its left edge.
struct DvGiImageFrame {
  DvGePoint3d origin;
  DvGeVector3d u{1, 0};
  DvGeVector3d v{0, 1};

  DvGePoint3dArray corners() const { return {origin, origin + u, origin + u + v, origin + v}; }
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

  // For an entity that must know the size of a part to place it. Measuring draws the part, so a
  // receiver that guards against endless drawings has to see that too.
  virtual DvDbExtents extentsOf(const DvDbEntity& part);

  // An entity tells of the steps of arithmetic behind what it draws, when they can be many.
  virtual void computed(int64_t /*steps*/) {}

  // False when only the room that an entity takes matters, so that it can spare itself the rest.
  virtual bool wantsDetail() const { return true; }

  // A receiver that cares only for shapes gets these as the simpler primitives.
  virtual void arc(const DvGeArc& arc) { polyline(arc.flatten()); }
  virtual void gradientFill(std::span<const DvGePoint3dArray> loops, const DvGiGradient&) {
    fill(loops);
  }
  virtual void image(const DvGiImageFrame& frame, DvDbObjectId /*definition*/) {
    polyline(frame.corners(), true);
  }

 protected:
  ~DvGiWorldDraw() = default;
};
