// Points, vectors, affine transformations and bounding boxes.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;

struct DvGeVector3d {
  double x = 0, y = 0, z = 0;

  static DvGeVector3d atAngle(double angle) { return {std::cos(angle), std::sin(angle)}; }

  double length() const { return std::hypot(x, y, z); }
  // As seen from above: without its Z.
  double lengthInPlan() const { return std::hypot(x, y); }
  // The angle in the XY plane, from 0 up to a full turn.
  double angle() const;
  // The zero vector stays as it is.
  DvGeVector3d normal() const;
  // About the Z axis.
  DvGeVector3d rotatedBy(double angle) const;
  double dot(const DvGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }

  DvGeVector3d operator+(const DvGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  DvGeVector3d operator-(const DvGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  DvGeVector3d operator-() const { return {-x, -y, -z}; }
  DvGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  bool operator==(const DvGeVector3d&) const = default;
};

struct DvGePoint3d {
  double x = 0, y = 0, z = 0;

  DvGeVector3d asVector() const { return {x, y, z}; }

  DvGePoint3d operator+(const DvGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  DvGePoint3d operator-(const DvGeVector3d& v) const { return *this + -v; }
  DvGeVector3d operator-(const DvGePoint3d& p) const { return asVector() - p.asVector(); }
  bool operator==(const DvGePoint3d&) const = default;
};

struct DvGeScale3d {
  double sx = 1, sy = 1, sz = 1;

  static DvGeScale3d uniform(double factor) { return {factor, factor, factor}; }

  DvGeScale3d operator*(double factor) const { return {sx * factor, sy * factor, sz * factor}; }
  bool operator==(const DvGeScale3d&) const = default;
};

// Where the axes and the origin go. In a product the right factor is applied first.
struct DvGeMatrix3d {
  DvGeVector3d xAxis{1, 0, 0};
  DvGeVector3d yAxis{0, 1, 0};
  DvGeVector3d zAxis{0, 0, 1};
  DvGePoint3d origin;

  static DvGeMatrix3d translation(const DvGeVector3d& offset);
  // About the Z axis.
  static DvGeMatrix3d rotation(double angle, const DvGePoint3d& center = {});
  static DvGeMatrix3d scaling(const DvGeScale3d& scale, const DvGePoint3d& center = {});
  // In the XY plane, about the line that leaves a point at an angle.
  static DvGeMatrix3d mirroring(const DvGePoint3d& point, double angle);

  // Whether the XY plane is turned over.
  bool mirrors() const { return xAxis.x * yAxis.y < xAxis.y * yAxis.x; }
  std::optional<DvGeMatrix3d> inverse() const;
  bool operator==(const DvGeMatrix3d&) const = default;

  DvGeVector3d operator*(const DvGeVector3d& v) const {
    return xAxis * v.x + yAxis * v.y + zAxis * v.z;
  }
  DvGePoint3d operator*(const DvGePoint3d& p) const { return origin + *this * p.asVector(); }
  DvGeMatrix3d operator*(const DvGeMatrix3d& m) const {
    return {*this * m.xAxis, *this * m.yAxis, *this * m.zAxis, *this * m.origin};
  }
};

class DvDbExtents {
 public:
  bool isEmpty() const { return min_.x > max_.x; }
  const DvGePoint3d& minPoint() const { return min_; }
  const DvGePoint3d& maxPoint() const { return max_; }
  // As seen from above.
  bool contains(const DvGePoint3d& point) const {
    return point.x >= min_.x && point.x <= max_.x && point.y >= min_.y && point.y <= max_.y;
  }

  void addPoint(const DvGePoint3d& point);
  void addExtents(const DvDbExtents& other);

 private:
  DvGePoint3d min_{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  DvGePoint3d max_{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};
