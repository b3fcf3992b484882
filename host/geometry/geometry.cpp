/*
 * Builds affine transformations as three axes and an origin, inverts them, and grows bounding
 * boxes. Rotation and scaling are first made about the zero point and then given their fixed point
 * by WithFixedPoint; mirroring is composed of the two.
 */
#include "host/geometry/geometry.h"

#include <algorithm>

namespace {

DvGeVector3d Cross(const DvGeVector3d& a, const DvGeVector3d& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Chooses the origin that maps the centre to itself. Scaling by 2 about x = 3 gives the origin 3 -
// 6 = -3, and 3 then goes to -3 + 6 = 3.
DvGeMatrix3d WithFixedPoint(DvGeMatrix3d linear, const DvGePoint3d& center) {
  linear.origin = center - linear * center.asVector();
  return linear;
}

}  // namespace

double DvGeVector3d::angle() const {
  const double turn = std::atan2(y, x);
  return turn < 0 ? turn + kTwoPi : turn;
}

DvGeVector3d DvGeVector3d::normal() const {
  const double size = length();
  // Divided, not multiplied by the inverse, which is infinite for the very shortest vectors.
  return size > 0 ? DvGeVector3d{x / size, y / size, z / size} : *this;
}

DvGeVector3d DvGeVector3d::rotatedBy(double angle) const {
  return DvGeMatrix3d::rotation(angle) * *this;
}

DvGeMatrix3d DvGeMatrix3d::translation(const DvGeVector3d& offset) {
  return {.origin = DvGePoint3d() + offset};
}

DvGeMatrix3d DvGeMatrix3d::rotation(double angle, const DvGePoint3d& center) {
  const DvGeVector3d direction = DvGeVector3d::atAngle(angle);
  return WithFixedPoint({.xAxis = direction, .yAxis = {-direction.y, direction.x}}, center);
}

DvGeMatrix3d DvGeMatrix3d::scaling(const DvGeScale3d& scale, const DvGePoint3d& center) {
  return WithFixedPoint({{scale.sx, 0, 0}, {0, scale.sy, 0}, {0, 0, scale.sz}}, center);
}

DvGeMatrix3d DvGeMatrix3d::mirroring(const DvGePoint3d& point, double angle) {
  // The right factor flips Y first, then the rotation turns the result by twice the angle. About a
  // line at 90 degrees through zero, (1,0) stays and is then turned by 180 to (-1,0).
  return rotation(2 * angle, point) * scaling({1, -1, 1}, point);
}

std::optional<DvGeMatrix3d> DvGeMatrix3d::inverse() const {
  const double factor = 1 / xAxis.dot(Cross(yAxis, zAxis));
  // Axes that lie in one plane have the determinant 0, whose inverse is infinite.
  if (!std::isfinite(factor)) return std::nullopt;
  const DvGeVector3d a = Cross(yAxis, zAxis) * factor;
  const DvGeVector3d b = Cross(zAxis, xAxis) * factor;
  const DvGeVector3d c = Cross(xAxis, yAxis) * factor;
  // The vectors a, b and c are the rows of the inverse, so each axis collects one component of all
  // three.
  DvGeMatrix3d result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}};
  result.origin = DvGePoint3d() - result * origin.asVector();
  return result;
}

void DvDbExtents::addPoint(const DvGePoint3d& point) {
  // An empty box starts with its corners at opposite infinities, so the first point becomes both.
  min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z)};
  max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z)};
}

void DvDbExtents::addExtents(const DvDbExtents& other) {
  // The infinite corners of an empty box would stretch this one without limit.
  if (other.isEmpty()) return;
  addPoint(other.min_);
  addPoint(other.max_);
}
