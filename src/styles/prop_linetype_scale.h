// The linetype scale that a tool gives to what it draws. The number is all there is to it.
#pragma once

#include "host/db/entity.h"
#include "src/styles/current_value.h"

class CPropLinetypeScale final
    : public CPropCurrentValue<double, &DvDbDatabase::celtscale, &DvDbDatabase::setCeltscale> {
 public:
  CPropLinetypeScale() : CPropCurrentValue(PROPTYPE_DOUBLE, L"LinetypeScale") {}

  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) override {
    if (!entity) return false;
    ResetToDefault();
    return SetDouble(entity->linetypeScale());
  }

 private:
  double AsSetting() const override { return Number(); }
};
