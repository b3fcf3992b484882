// The parameters of a dynamic block. Each is drawn from a base point to an end point, offers one or
// two properties, and drives its actions by how far their values are from that drawing.
#pragma once

#include <span>
#include <vector>

#include "host/db/dynamic/actions.h"
#include "host/db/dynamic/value_set.h"
#include "host/db/resbuf.h"

// The connections by which applications tell the properties of one parameter apart.
inline constexpr std::wstring_view kUpdatedDistance = L"UpdatedDistance";
inline constexpr std::wstring_view kUpdatedDistanceX = L"UpdatedDistanceX";
inline constexpr std::wstring_view kUpdatedDistanceY = L"UpdatedDistanceY";
inline constexpr std::wstring_view kUpdatedAngle = L"UpdatedAngle";

// What the author of a block says of a property. Its name is unique in the block.
struct DvDbBlockProperty {
  CString name;
  CString description;
  bool inPalette = true;
  bool visible = true;
  bool readOnly = false;
  DvDbBlockParamValueSet valueSet;

  void visitFields(DvDbFieldVisitor& visit);
};

struct DvDbBlkParamPropertyDescriptor : DvDbBlockProperty {
  enum UnitsType : int32_t { kNoUnits = 0, kAngular = 1, kDistance = 2 };

  std::wstring_view connectionName;
  ResultType type = kDxfReal;
  UnitsType unitsType = kNoUnits;
  double drawnValue = 0;
  std::vector<DvDbEvalVariant> allowedValues;

  // A number as a value of this property's type.
  DvDbEvalVariant variantOf(double number) const;
};

class DvDbBlockParameter : public DvDbObject {
  DV_DECLARE_CLASS();

  using Descriptors = std::vector<DvDbBlkParamPropertyDescriptor>;

  virtual Descriptors properties() const = 0;
  // Where the parameter is for these values, one for each property. Nothing when it cannot be
  // there.
  virtual std::optional<DvDbBlockMotion> motion(std::span<const double> values) const = 0;
  const DvDbBlockActions& actions() const { return actions_; }

  void visitFields(DvDbFieldVisitor& visit) override;
  bool hasSoundFields() const override;

 protected:
  const DvGePoint3d& base() const { return base_; }
  DvGeVector3d span() const { return end_ - base_; }
  // For an end point that has gone to this distance and angle from the base.
  std::optional<DvDbBlockMotion> polarMotion(double distance, double angle) const;

 private:
  DvGePoint3d base_;
  DvGePoint3d end_{1, 0};
  DvDbBlockActions actions_;
};

#define DV_DECLARE_PARAMETER()                                                          \
  DV_DECLARE_CLASS();                                                                   \
  Descriptors properties() const override;                                              \
  std::optional<DvDbBlockMotion> motion(std::span<const double> values) const override; \
  void visitFields(DvDbFieldVisitor& visit) override

class DvDbBlockLinearParameter : public DvDbBlockParameter {
  DV_DECLARE_PARAMETER();

  double distance() const { return span().length(); }
  const DvDbBlockParamValueSet& valueSet() const { return distance_.valueSet; }

 private:
  DvDbBlockProperty distance_{L"Distance"};
};

class DvDbBlockXYParameter : public DvDbBlockParameter {
  DV_DECLARE_PARAMETER();

  double xDistance() const { return span().x; }
  double yDistance() const { return span().y; }
  const DvDbBlockParamValueSet& xValueSet() const { return x_.valueSet; }
  const DvDbBlockParamValueSet& yValueSet() const { return y_.valueSet; }

 private:
  DvDbBlockProperty x_{L"X"};
  DvDbBlockProperty y_{L"Y"};
};

class DvDbBlockRotationParameter : public DvDbBlockParameter {
  DV_DECLARE_PARAMETER();

  double angle() const { return span().angle(); }
  const DvDbBlockParamValueSet& valueSet() const { return angle_.valueSet; }

 private:
  DvDbBlockProperty angle_{L"Angle"};
};

class DvDbBlockPolarParameter : public DvDbBlockParameter {
  DV_DECLARE_PARAMETER();

  double distance() const { return span().length(); }
  double angle() const { return span().angle(); }
  const DvDbBlockParamValueSet& distanceValueSet() const { return distance_.valueSet; }
  const DvDbBlockParamValueSet& angleValueSet() const { return angle_.valueSet; }

 private:
  DvDbBlockProperty distance_{L"Distance"};
  DvDbBlockProperty angle_{L"Angle"};
};

// Its two points lie on the mirror line.
class DvDbBlockFlipParameter : public DvDbBlockParameter {
  DV_DECLARE_PARAMETER();

  enum FlipState : int16_t { kNotFlipped = 0, kFlipped = 1 };

  const CString& label(FlipState state) const { return state == kFlipped ? flipped_ : notFlipped_; }

 private:
  DvDbBlockProperty state_{L"Flip"};
  CString notFlipped_ = L"Not flipped";
  CString flipped_ = L"Flipped";
};

// Names combinations of the values of other properties. Its value is the name of the first row that
// they match, and choosing a row sets them.
class DvDbBlockLookupParameter : public DvDbBlockParameter {
  DV_DECLARE_PARAMETER();

  static constexpr std::wstring_view kNoRow = L"Custom";

  struct Setting {
    CString property;
    double value = 0;

    void visitFields(DvDbFieldVisitor& visit);
  };

  struct Row {
    CString name;
    std::vector<Setting> settings;

    void visitFields(DvDbFieldVisitor& visit);
  };

  const std::vector<Row>& rows() const { return rows_; }

 private:
  DvDbBlockProperty choice_{L"Lookup"};
  std::vector<Row> rows_;
};
