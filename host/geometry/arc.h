// An arc of an ellipse or a circle. It stays one under every affine transformation.
#pragma once

#include <vector>

#include "host/geometry/geometry.h"

struct DvGeArc {
  DvGePoint3d center;
  DvGeVector3d cosineAxis;  // from the centre to the point of parameter zero
  DvGeVector3d sineAxis;    // and to the point a quarter turn on
  double start = 0;
  double sweep = kTwoPi;  // not negative

  // Counter-clockwise. Equal angles give the whole circle.
  static DvGeArc circular(const DvGePoint3d& center, double radius, double start = 0,
                          double end = 0);
  // The bulge is the tangent of a quarter of the arc's angle, negative for clockwise, and not zero.
  static DvGeArc fromBulge(const DvGePoint3d& from, const DvGePoint3d& to, double bulge);

  DvGePoint3d pointAt(double parameter) const;
  DvGeArc transformedBy(const DvGeMatrix3d& transform) const;
  DvDbExtents extents() const;
  // As many straight pieces a full turn as an arc of any size needs to look round.
  static constexpr int kSegmentsPerTurn = 96;

  // Points along the arc, both ends among them.
  std::vector<DvGePoint3d> flatten(int segmentsPerTurn = kSegmentsPerTurn) const;
  // The same to be drawn, in place of what the points held, so that flattening many arcs reuses
  // one's room. Between the ends, each point is the one before turned on by a step, which costs
  // less than a sine and a cosine for each and strays from them in the last digits: too little to
  // show in a picture, but what a drawing keeps comes from the other. An arc takes its share of
  // the pieces of a turn, rounded up, so that a whole turn has as many as it was given.
  void flattenToDraw(int segmentsPerTurn, std::vector<DvGePoint3d>& points) const;
};

// The same direction, from 0 up to a full turn.
double NormalizedAngle(double angle);
// How far counter-clockwise it is from one angle to the other; a full turn when they are the same.
double SweepBetween(double start, double end);
