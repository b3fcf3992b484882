// The entities that are drawn in a dimension style: dimensions, leaders and geometric tolerances.
// Each is a few defining points; its lines, arrows and text follow from them and the style.
#pragma once

#include "host/db/dim_variables.h"
#include "host/db/entity.h"

class DvDbDimStyledEntity : public DvDbEntity {
  DV_DECLARE_CLASS();

  DvDbObjectId dimensionStyle() const { return style_; }
  void setDimensionStyle(DvDbObjectId style) { write(style_, style); }
  void setPoints(DvGePoint3dArray points) { write(points_, std::move(points)); }

  void completeFor(const DvDbDatabase& database) override;
  void worldDraw(DvGiWorldDraw& draw) const final;
  void transformBy(const DvGeMatrix3d& transform) final;
  DvDbDescription describe() const final;
  void visitFields(DvDbFieldVisitor& visit) override;

 protected:
  // What is drawn: a line with arrows at its ends, and a text that starts at a point.
  struct Figure {
    std::wstring_view kind = L"dimension";
    DvGePoint3dArray line;
    bool startArrow = true;
    bool endArrow = true;
    CString text;
    DvGePoint3d textPosition;
  };

  virtual Figure figure(const DvDbDimVariables& style) const = 0;

  const DvGePoint3dArray& points() const { return points_; }
  // A point that was left out is the origin.
  DvGePoint3d point(size_t index) const;

 private:
  const DvDbDimVariables& styleVariables() const;

  DvDbObjectId style_;
  DvGePoint3dArray points_;
};

class DvDbDimension : public DvDbDimStyledEntity {
  DV_DECLARE_CLASS();
};

// The distance between two points, measured along the line through them.
class DvDbRotatedDimension : public DvDbDimension {
  DV_DECLARE_CLASS();

 private:
  Figure figure(const DvDbDimVariables& style) const override;
};

// The angle at the second of three points.
class DvDb2LineAngularDimension : public DvDbDimension {
  DV_DECLARE_CLASS();

 private:
  Figure figure(const DvDbDimVariables& style) const override;
};

// Two opposite points of a circle.
class DvDbDiametricDimension : public DvDbDimension {
  DV_DECLARE_CLASS();

 private:
  Figure figure(const DvDbDimVariables& style) const override;
};

// The centre of a circle and a point on it.
class DvDbRadialDimension : public DvDbDimension {
  DV_DECLARE_CLASS();

 private:
  Figure figure(const DvDbDimVariables& style) const override;
};

// The X coordinate of the first point, written at the second.
class DvDbOrdinateDimension : public DvDbDimension {
  DV_DECLARE_CLASS();

 private:
  Figure figure(const DvDbDimVariables& style) const override;
};

// A line through all its points, with an arrow at the first.
class DvDbLeader : public DvDbDimStyledEntity {
  DV_DECLARE_CLASS();

 private:
  Figure figure(const DvDbDimVariables& style) const override;
};

// A geometric tolerance: a text in a frame, at one point.
class DvDbFcf : public DvDbDimStyledEntity {
  DV_DECLARE_CLASS();

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  Figure figure(const DvDbDimVariables& style) const override;

  CString text_;
};
