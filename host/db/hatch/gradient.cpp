#include "host/db/hatch/gradient.h"

#include <algorithm>

namespace {

double Linear(double x, double) { return (x + 1) / 2; }
double Cylinder(double x, double) { return 1 - x * x; }
// Brightest in the middle, and gone in the corners.
double Spherical(double x, double y) { return 1 - std::hypot(x, y) / std::numbers::sqrt2; }
// Rises from the middle of the lower edge.
double Hemispherical(double x, double y) { return 1 - std::hypot(x, y + 1) / 2; }
// A band along the lower edge, arched in the middle.
double Curved(double x, double y) { return (1 - y - x * x / 2) / 2; }

constexpr DvDbGradientShape kShapes[] = {
    {L"LINEAR", Linear},
    {L"CYLINDER", Cylinder},
    {L"INVCYLINDER", Cylinder, true},
    {L"SPHERICAL", Spherical},
    {L"HEMISPHERICAL", Hemispherical},
    {L"CURVED", Curved},
    {L"INVSPHERICAL", Spherical, true},
    {L"INVHEMISPHERICAL", Hemispherical, true},
    {L"INVCURVED", Curved, true},
};

}  // namespace

const DvDbGradientShape* DvDbGradientShape::find(std::wstring_view name) {
  for (const DvDbGradientShape& shape : kShapes) {
    if (EqualsNoCase(shape.name, name)) return &shape;
  }
  return nullptr;
}

std::function<double(const DvGePoint3d&)> DvDbGradientShape::over(
    std::span<const DvGePoint3dArray> loops, double angle, double shift) const {
  const DvGeMatrix3d turnBack = DvGeMatrix3d::rotation(-angle);
  DvDbExtents box;
  for (const DvGePoint3dArray& loop : loops) {
    for (const DvGePoint3d& vertex : loop) box.addPoint(turnBack * vertex);
  }
  const DvGeVector3d half = (box.maxPoint() - box.minPoint()) * 0.5;
  const DvGePoint3d center = box.minPoint() + half + DvGeVector3d{-half.x, half.y} * (shift / 2);
  return [=, *this](const DvGePoint3d& point) {
    const DvGeVector3d offset = turnBack * point - center;
    const double value = shade(offset.x / half.x, offset.y / half.y);
    // In this order, so that an area without width, which yields no number, is at zero.
    const double share = std::min(std::max(0.0, value), 1.0);
    return inverted ? 1 - share : share;
  };
}
