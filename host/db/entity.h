// The base of everything that is drawn, with the general properties that every entity has.
#pragma once

#include <numbers>
#include <string_view>
#include <utility>
#include <vector>

#include "host/db/line_weight.h"
#include "host/db/object.h"
#include "host/db/world_draw.h"

// How an entity appears in a listing: its kind, then what is particular to it.
struct DvDbDescription {
  std::wstring_view kind;
  std::vector<std::pair<std::wstring_view, CString>> details;
};

// As a listing shows them, to ten digits. A number is shown as it is, however small. A coordinate
// or an angle is shown as 0 when it is that much smaller than the largest coordinate of the point
// or the box, or than a full turn, which is the noise of arithmetic. Without Z.
CString ListedText(double number);
CString ListedText(const DvGePoint3d& point);
CString ListedText(const DvDbExtents& box);
CString ListedAngle(double angle, double fullTurn = 2 * std::numbers::pi);

class DvDbEntity : public DvDbObject {
  DV_DECLARE_CLASS();

  // An entity that has none gets layer 0 and the linetype ByLayer when it is appended to a block.
  DvDbObjectId layerId() const { return layer_; }
  void setLayer(DvDbObjectId layer) { write(layer_, layer); }
  DvDbObjectId linetypeId() const { return linetype_; }
  void setLinetype(DvDbObjectId linetype) { write(linetype_, linetype); }
  CString layer() const;
  CString linetype() const;

  const DvCmColor& color() const { return color_; }
  void setColor(const DvCmColor& color) { write(color_, color); }
  double linetypeScale() const { return linetypeScale_; }
  void setLinetypeScale(double scale) { write(linetypeScale_, scale); }
  LineWeight lineWeight() const { return lineWeight_; }
  void setLineWeight(LineWeight weight) { write(lineWeight_, weight); }
  const CString& plotStyleName() const { return plotStyleName_; }
  void setPlotStyleName(std::wstring_view name) { write(plotStyleName_, name); }

  // Takes the drawing's current general properties.
  void setDatabaseDefaults(const DvDbDatabase& database);
  void setPropertiesFrom(const DvDbEntity& other);
  // Gives the records that the entity needs and does not name the ones that every drawing has: the
  // standard ones, never the drawing's current settings, since a file leaves out exactly those that
  // a new drawing would give.
  virtual void completeFor(const DvDbDatabase& database);

  DvDbExtents getGeomExtents() const;
  // False when a point that the entity is drawn with is infinite or not a number. Values that are
  // finite each can still lead there, such as a size times a large scale.
  bool hasFiniteGeometry() const;

  virtual void worldDraw(DvGiWorldDraw& draw) const = 0;
  // Moves, turns, mirrors or scales evenly. Not every entity can follow an uneven scale.
  virtual void transformBy(const DvGeMatrix3d& transform) = 0;
  // Transforms only the points inside a frame. Most entities go whole, if all of them is inside.
  virtual void stretchBy(const DvDbExtents& frame, const DvGeMatrix3d& transform);
  virtual DvDbDescription describe() const = 0;
  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  DvDbObjectId layer_;
  DvDbObjectId linetype_;
  DvCmColor color_;
  double linetypeScale_ = 1;
  LineWeight lineWeight_ = kLnWtByLayer;
  CString plotStyleName_ = L"ByLayer";
};

// Whether a drawing can hold the entity as it is: a file could keep each of its values and those
// of its parts, and it is drawn with finite numbers only, so that listing, plotting or moving it
// never meets an infinite one.
bool dvdbCanHold(DvDbEntity& entity);

// Stands in the body of an entity class, for the four operations that each has its own form of.
#define DV_DECLARE_ENTITY()                                 \
  DV_DECLARE_CLASS();                                       \
  void worldDraw(DvGiWorldDraw& draw) const override;       \
  void transformBy(const DvGeMatrix3d& transform) override; \
  DvDbDescription describe() const override;                \
  void visitFields(DvDbFieldVisitor& visit) override
