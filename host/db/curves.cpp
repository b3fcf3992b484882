/*
 * Draws, transforms, stretches and describes the plain entities and names their fields to a
 * visitor. Each change passes through write() or edit() before any field is assigned directly.
 * Transforms are taken to scale evenly in the plane, since radii follow the X axis alone and the
 * ratio of an ellipse stays as it is. A mirroring transform needs extra work wherever a direction
 * is stored: in arcs, ellipses and bulges.
 */
#include "host/db/curves.h"

DV_DEFINE_CLASS(DvDbPoint, DvDbEntity);
DV_DEFINE_CLASS(DvDbLine, DvDbEntity);
DV_DEFINE_CLASS(DvDbCircle, DvDbEntity);
DV_DEFINE_CLASS(DvDbArc, DvDbEntity);
DV_DEFINE_CLASS(DvDbEllipse, DvDbEntity);
DV_DEFINE_CLASS(DvDbPolyline, DvDbEntity);

namespace {

// A flatter segment is straight; its centre would be too far away to compute with.
constexpr double kLeastBulge = 1e-8;

// Moves a defining point if the frame holds it and leaves it alone otherwise. The stretchBy
// methods apply this to one point at a time, which is how one end of an entity can move while the
// other stays.
DvGePoint3d Stretched(const DvGePoint3d& point, const DvDbExtents& frame,
                      const DvGeMatrix3d& transform) {
  return frame.contains(point) ? transform * point : point;
}

}  // namespace

void DvDbPoint::worldDraw(DvGiWorldDraw& draw) const {
  // A point goes out as a line of no length, from the position to itself.
  draw.polyline(std::array{position_, position_});
}

void DvDbPoint::transformBy(const DvGeMatrix3d& transform) {
  write(position_, transform * position_);
}

DvDbDescription DvDbPoint::describe() const { return {L"point", {{L"at", ListedText(position_)}}}; }

void DvDbPoint::visitFields(DvDbFieldVisitor& visit) {
  visit(L"position", position_);
  DvDbEntity::visitFields(visit);
}

void DvDbLine::worldDraw(DvGiWorldDraw& draw) const { draw.polyline(std::array{start_, end_}); }

void DvDbLine::transformBy(const DvGeMatrix3d& transform) {
  write(start_, transform * start_);
  write(end_, transform * end_);
}

// With both ends in the frame the line moves as a whole; with one, it changes length and
// direction.
void DvDbLine::stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) {
  write(start_, Stretched(start_, frame, transform));
  write(end_, Stretched(end_, frame, transform));
}

DvDbDescription DvDbLine::describe() const {
  return {L"line", {{L"from", ListedText(start_)}, {L"to", ListedText(end_)}}};
}

void DvDbLine::visitFields(DvDbFieldVisitor& visit) {
  visit(L"start", start_);
  visit(L"end", end_);
  DvDbEntity::visitFields(visit);
}

void DvDbCircle::worldDraw(DvGiWorldDraw& draw) const {
  draw.arc(DvGeArc::circular(center_, radius_));
}

void DvDbCircle::transformBy(const DvGeMatrix3d& transform) {
  write(center_, transform * center_);
  // The length of the transformed X axis is the scale: 2 turns a radius of 3 into 6. Being a
  // length, it stays positive under a mirroring transform too.
  edit(radius_) *= transform.xAxis.length();
}

DvDbDescription DvDbCircle::describe() const {
  return {L"circle", {{L"center", ListedText(center_)}, {L"radius", ListedText(radius_)}}};
}

void DvDbCircle::visitFields(DvDbFieldVisitor& visit) {
  visit(L"center", center_);
  visit(L"radius", radius_);
  DvDbEntity::visitFields(visit);
}

void DvDbArc::worldDraw(DvGiWorldDraw& draw) const {
  draw.arc(DvGeArc::circular(center_, radius_, startAngle_, endAngle_));
}

void DvDbArc::transformBy(const DvGeMatrix3d& transform) {
  write(center_, transform * center_);
  edit(radius_) *= transform.xAxis.length();
  for (double* angle : {&startAngle_, &endAngle_}) {
    *angle = (transform * DvGeVector3d::atAngle(*angle)).angle();
  }
  // Mirroring reverses the sense of rotation. With x negated, an arc from 0 to 90 degrees has its
  // ends at 180 and 90; swapped, it runs counter-clockwise from 90 to 180 again.
  if (transform.mirrors()) std::swap(startAngle_, endAngle_);
}

void DvDbArc::stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) {
  const auto stretchedAt = [&](double angle) {
    return Stretched(center_ + DvGeVector3d::atAngle(angle) * radius_, frame, transform);
  };
  // Both ends are worked out before anything is written, because stretchedAt reads the old centre,
  // radius and angles.
  const DvGePoint3d start = stretchedAt(startAngle_), end = stretchedAt(endAngle_);
  write(center_, Stretched(center_, frame, transform));
  // The start alone decides the radius, and the end gives just an angle. With centre 0,0 and
  // radius 5, moving the start from 5,0 to 8,0 makes the radius 8, and the end slides out along
  // its own direction.
  radius_ = (start - center_).length();
  startAngle_ = (start - center_).angle();
  endAngle_ = (end - center_).angle();
}

DvDbDescription DvDbArc::describe() const {
  return {L"arc",
          {{L"center", ListedText(center_)},
           {L"radius", ListedText(radius_)},
           {L"start", ListedAngle(startAngle_)},
           {L"end", ListedAngle(endAngle_)}}};
}

void DvDbArc::visitFields(DvDbFieldVisitor& visit) {
  visit(L"center", center_);
  visit(L"radius", radius_);
  visit(L"start", startAngle_);
  visit(L"end", endAngle_);
  DvDbEntity::visitFields(visit);
}

void DvDbEllipse::worldDraw(DvGiWorldDraw& draw) const {
  // The minor axis is the major one turned a quarter counter-clockwise and scaled: 4,0 with ratio
  // 0.5 gives 0,2.
  const DvGeVector3d minorAxis = DvGeVector3d{-majorAxis_.y, majorAxis_.x} * ratio_;
  draw.arc({center_, majorAxis_, minorAxis, start_, SweepBetween(start_, end_)});
}

void DvDbEllipse::transformBy(const DvGeMatrix3d& transform) {
  write(center_, transform * center_);
  write(majorAxis_, transform * majorAxis_);
  // The minor axis is derived by a counter-clockwise turn, so after mirroring it points the
  // opposite way and each parameter changes sign. The ends also trade places to keep the
  // direction: 0 to π/2 becomes -π/2 to 0, then normalized. The inner value is computed from the
  // old start before start_ is assigned.
  if (transform.mirrors()) start_ = NormalizedAngle(-std::exchange(end_, NormalizedAngle(-start_)));
}

DvDbDescription DvDbEllipse::describe() const {
  return {L"ellipse", {{L"center", ListedText(center_)}, {L"ratio", ListedText(ratio_)}}};
}

void DvDbEllipse::visitFields(DvDbFieldVisitor& visit) {
  visit(L"center", center_);
  visit(L"majorAxis", majorAxis_);
  visit(L"ratio", ratio_);
  visit(L"start", start_);
  visit(L"end", end_);
  DvDbEntity::visitFields(visit);
}

void DvDbPolyline::Vertex::visitFields(DvDbFieldVisitor& visit) {
  visit(L"at", point);
  visit(L"bulge", bulge);
}

// Straight segments go out in runs, so that a linetype carries on around their corners.
void DvDbPolyline::worldDraw(DvGiWorldDraw& draw) const {
  if (vertices_.empty()) return;
  DvGePoint3dArray run = {vertices_.front().point};
  // The early return above keeps this from wrapping below zero. A closed polyline has one more
  // segment, from the last vertex back to the first.
  const size_t segments = vertices_.size() - (closed_ ? 0 : 1);
  for (size_t index = 0; index < segments; ++index) {
    const Vertex& from = vertices_[index];
    const DvGePoint3d& to = vertices_[(index + 1) % vertices_.size()].point;
    // An arc ends the current run, and its end point begins the next. For open A, B, C, D with a
    // bulge at B, the output is the line A-B, the arc B-C and the line C-D.
    if (std::abs(from.bulge) >= kLeastBulge) {
      if (run.size() > 1) draw.polyline(run);
      run.clear();
      draw.arc(DvGeArc::fromBulge(from.point, to, from.bulge));
    }
    run.push_back(to);
  }
  // A run of one point has no segment, as after a final arc or for a single open vertex.
  if (run.size() > 1) draw.polyline(run);
}

void DvDbPolyline::transformBy(const DvGeMatrix3d& transform) {
  for (Vertex& vertex : edit(vertices_)) {
    vertex.point = transform * vertex.point;
    // Mirroring turns each arc to the other side of its chord. Zero is passed over so that it does
    // not become negative zero.
    if (transform.mirrors() && vertex.bulge != 0) vertex.bulge = -vertex.bulge;
  }
}

void DvDbPolyline::stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) {
  // Bulges are kept, so an arc segment with one moved end is drawn with the same bulge between its
  // new ends.
  for (Vertex& vertex : edit(vertices_)) vertex.point = Stretched(vertex.point, frame, transform);
}

DvDbDescription DvDbPolyline::describe() const {
  return {L"polyline",
          {{L"vertices", ToFieldText(vertices_.size())}, {L"closed", ToFieldText(closed_)}}};
}

void DvDbPolyline::visitFields(DvDbFieldVisitor& visit) {
  visit(L"closed", closed_);
  visit(L"Vertex", vertices_);
  DvDbEntity::visitFields(visit);
}
