// The annotation scales of a drawing: so many units on paper for so many in the model. They are the
// entries of the drawing's scale list.
#pragma once

#include <string_view>

#include "host/db/object.h"

inline constexpr std::wstring_view kScaleListDictionary = L"DRAV_SCALELIST";

class DvDbScale : public DvDbObject {
  DV_DECLARE_CLASS();

  explicit DvDbScale(double drawingUnits = 1) : drawingUnits_(drawingUnits) {}

  // How much larger an annotation is in the model than on paper.
  double magnification() const { return drawingUnits_ / paperUnits_; }
  bool isUnitScale() const { return drawingUnits_ == paperUnits_; }

  void visitFields(DvDbFieldVisitor& visit) override;
  bool hasSoundFields() const override { return paperUnits_ > 0 && drawingUnits_ > 0; }

 private:
  double paperUnits_ = 1;
  double drawingUnits_;
};

void AddDefaultScales(DvDbDatabase& database);

// The drawing's scale of one to one, which is added to the list when it has none.
DvDbObjectId dvdbGetUnitScaleContext(DvDbDatabase& database);
