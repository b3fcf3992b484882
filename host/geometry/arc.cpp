/*
 * Describes an arc by a centre, two axis vectors and a range of the parameter t, with each point
 * at centre + cosineAxis * cos t + sineAxis * sin t. The makers reduce angles or a bulge to that
 * form, and bounds and flattening work from it alone. A sweep is kept positive by the makers, so
 * direction lies in the axes.
 */
#include "host/geometry/arc.h"

#include <algorithm>

namespace {

constexpr double kSameAngle = 1e-9;

double TurnsOf(double sweep) { return sweep > 0 ? std::min(sweep / kTwoPi, 1.0) : 0; }

// The extra piece keeps the count above zero: with 96 a turn, a quarter gives 25 and an empty
// sweep 1.
int SegmentsOf(double sweep, int segmentsPerTurn) {
  return 1 + static_cast<int>(TurnsOf(sweep) * segmentsPerTurn);
}

}  // namespace

double NormalizedAngle(double angle) {
  const double rest = std::fmod(angle, kTwoPi);
  // fmod keeps the sign of its input, so a negative rest needs a turn added: -90 degrees becomes
  // 270.
  return rest < 0 ? rest + kTwoPi : rest;
}

double SweepBetween(double start, double end) {
  const double sweep = NormalizedAngle(end - start);
  // From 350 to 10 degrees the difference of -340 becomes 20. A difference within the tolerance
  // counts as none and gives the whole circle.
  return sweep > kSameAngle ? sweep : kTwoPi;
}

DvGeArc DvGeArc::circular(const DvGePoint3d& center, double radius, double start, double end) {
  return {center, {radius, 0}, {0, radius}, start, SweepBetween(start, end)};
}

DvGeArc DvGeArc::fromBulge(const DvGePoint3d& from, const DvGePoint3d& to, double bulge) {
  const DvGeVector3d chord = to - from;
  const DvGeVector3d left{-chord.y, chord.x};
  // The centre lies on the chord's perpendicular bisector. From (0,0) to (2,0) with bulge 1 the
  // last term is 0, the centre is (1,0) and the sweep is 4 * atan(1), half a turn. A bulge of zero
  // would divide by zero.
  const DvGePoint3d center = from + chord * 0.5 + left * ((1 / bulge - bulge) / 4);
  const DvGeVector3d radius = from - center;
  // A negative bulge flips this axis, so a clockwise arc still has a positive sweep.
  const DvGeVector3d onward = DvGeVector3d{-radius.y, radius.x} * std::copysign(1, bulge);
  return {center, radius, onward, 0, 4 * std::atan(std::abs(bulge))};
}

DvGePoint3d DvGeArc::pointAt(double parameter) const {
  return center + cosineAxis * std::cos(parameter) + sineAxis * std::sin(parameter);
}

DvGeArc DvGeArc::transformedBy(const DvGeMatrix3d& transform) const {
  // The axes carry the whole change of shape, so the parameter range stays valid even when a
  // circle becomes an ellipse.
  return {transform * center, transform * cosineAxis, transform * sineAxis, start, sweep};
}

DvDbExtents DvGeArc::extents() const {
  DvDbExtents box;
  // A whole turn reaches as far along each direction as its two axes do together, which needs no
  // angle to be found.
  if (sweep >= kTwoPi) {
    const DvGeVector3d reach{std::hypot(cosineAxis.x, sineAxis.x),
                             std::hypot(cosineAxis.y, sineAxis.y),
                             std::hypot(cosineAxis.z, sineAxis.z)};
    box.addPoint(center - reach);
    box.addPoint(center + reach);
    return box;
  }
  box.addPoint(pointAt(start));
  box.addPoint(pointAt(start + sweep));
  for (const double peak :
       {std::atan2(sineAxis.x, cosineAxis.x), std::atan2(sineAxis.y, cosineAxis.y)}) {
    // Along X or Y the arc is furthest out at the peak and half a turn on. For a circular arc from
    // 0 to 180 degrees, the Y peak at 90 is kept and the one at 270 is not.
    for (const double parameter : {peak, peak + kPi}) {
      if (NormalizedAngle(parameter - start) <= sweep) box.addPoint(pointAt(parameter));
    }
  }
  return box;
}

std::vector<DvGePoint3d> DvGeArc::flatten(int segmentsPerTurn) const {
  const int segments = SegmentsOf(sweep, segmentsPerTurn);
  std::vector<DvGePoint3d> points;
  points.reserve(segments + 1);
  for (int step = 0; step <= segments; ++step) {
    points.push_back(pointAt(start + sweep * step / segments));
  }
  return points;
}

void DvGeArc::flattenToDraw(int segmentsPerTurn, std::vector<DvGePoint3d>& points) const {
  // At least one piece, as the step is divided by this count.
  const int segments = std::max(1, static_cast<int>(std::ceil(TurnsOf(sweep) * segmentsPerTurn)));
  const double step = sweep / segments;
  const double stepCosine = std::cos(step), stepSine = std::sin(step);
  // Most arcs that are drawn are circles, which start at zero.
  double cosine = start == 0 ? 1 : std::cos(start), sine = start == 0 ? 0 : std::sin(start);
  points.resize(segments + 1);
  for (int index = 0; index < segments; ++index) {
    points[index] = center + cosineAxis * cosine + sineAxis * sine;
    // The new cosine waits in a temporary because the next line still needs the old one.
    const double turned = cosine * stepCosine - sine * stepSine;
    sine = sine * stepCosine + cosine * stepSine;
    cosine = turned;
  }
  // A whole turn ends where it starts.
  points[segments] = sweep >= kTwoPi ? points.front() : pointAt(start + sweep);
}
