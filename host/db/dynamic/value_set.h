// The values that a property of a dynamic block may take: those of a list, or else those between
// two bounds, in steps that are counted from the value with which the block was drawn.
#pragma once

#include <optional>
#include <vector>

#include "host/db/field_visitor.h"

struct DvDbBlockParamValueSet {
  std::vector<double> list;
  double increment = 0;  // 0 for no steps
  std::optional<double> minimum;
  std::optional<double> maximum;

  bool isLegal(double value, double base) const;
  double closestLegalValue(double value, double base) const;

  void visitFields(DvDbFieldVisitor& visit);
  bool isSound() const;
};
