// The plain geometric entities. They lie in planes parallel to the XY plane; angles are radians,
// counter-clockwise.
#pragma once

#include <vector>

#include "host/db/entity.h"

// Like the circle and the ellipse, a point does not override stretchBy, so the behaviour of
// DvDbEntity applies to it.
class DvDbPoint : public DvDbEntity {
  DV_DECLARE_ENTITY();

  // The default argument makes this the default constructor too; explicit keeps a bare position
  // from turning into an entity unnoticed.
  explicit DvDbPoint(const DvGePoint3d& position = {}) : position_(position) {}

 private:
  DvGePoint3d position_;
};

class DvDbLine : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbLine() = default;
  DvDbLine(const DvGePoint3d& start, const DvGePoint3d& end) : start_(start), end_(end) {}

  const DvGePoint3d& startPoint() const { return start_; }
  const DvGePoint3d& endPoint() const { return end_; }

  void stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) override;

 private:
  DvGePoint3d start_;
  DvGePoint3d end_;
};

class DvDbCircle : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbCircle() = default;
  DvDbCircle(const DvGePoint3d& center, double radius) : center_(center), radius_(radius) {}

  // A radius of zero passes. One that is not a number fails, since its comparison is false.
  bool hasSoundFields() const override { return radius_ >= 0; }

 private:
  DvGePoint3d center_;
  double radius_ = 1;
};

class DvDbArc : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbArc() = default;
  DvDbArc(const DvGePoint3d& center, double radius, double startAngle, double endAngle)
      : center_(center), radius_(radius), startAngle_(startAngle), endAngle_(endAngle) {}

  // The arc keeps running about its centre, from its start towards its end.
  void stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) override;
  bool hasSoundFields() const override { return radius_ >= 0; }

 private:
  DvGePoint3d center_;
  double radius_ = 1;
  double startAngle_ = 0;
  double endAngle_ = 0;
};

class DvDbEllipse : public DvDbEntity {
  DV_DECLARE_ENTITY();

  DvDbEllipse() = default;
  // The ends are parameters, not angles. Equal ones give the whole ellipse.
  DvDbEllipse(const DvGePoint3d& center, const DvGeVector3d& majorAxis, double radiusRatio,
              double start = 0, double end = 0)
      : center_(center), majorAxis_(majorAxis), ratio_(radiusRatio), start_(start), end_(end) {}

  // There is no upper limit: with a ratio above 1 the derived minor axis is the longer one.
  bool hasSoundFields() const override { return ratio_ >= 0; }

 private:
  DvGePoint3d center_;
  // Runs from the centre to the end of the axis, so its length is the major radius. The minor axis
  // is not stored but derived from this and ratio_ when drawing.
  DvGeVector3d majorAxis_{1, 0};
  double ratio_ = 1;
  double start_ = 0;
  double end_ = 0;
};

class DvDbPolyline : public DvDbEntity {
  DV_DECLARE_ENTITY();

  // The bulge of the last vertex has an effect in a closed polyline alone, as no segment starts
  // there in an open one.
  struct Vertex {
    DvGePoint3d point;
    double bulge = 0;  // of the segment that starts here; see DvGeArc::fromBulge

    void visitFields(DvDbFieldVisitor& visit);
  };

  DvDbPolyline() = default;
  // The vertices are taken by value and moved in, so a caller that gives up its list avoids a
  // copy.
  DvDbPolyline(std::vector<Vertex> vertices, bool closed)
      : vertices_(std::move(vertices)), closed_(closed) {}

  const std::vector<Vertex>& vertices() const { return vertices_; }
  bool isClosed() const { return closed_; }

  void stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform) override;

 private:
  std::vector<Vertex> vertices_;
  // The closing segment is implied by this flag; the first vertex need not be repeated at the end.
  bool closed_ = false;
};
