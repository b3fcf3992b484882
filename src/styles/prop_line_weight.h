// The lineweight that a tool gives to what it draws, as the host's code for it.
#pragma once

#include "host/db/entity.h"
#include "src/styles/current_value.h"

class CPropLineWeight final
    : public CPropCurrentValue<LineWeight, &DvDbDatabase::celweight, &DvDbDatabase::setCelweight> {
 public:
  CPropLineWeight() : CPropCurrentValue(PROPTYPE_LONG, L"LineWeight") {}

  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase&) override {
    if (!entity) return false;
    ResetToDefault();
    return SetLong(entity->lineWeight());
  }

 private:
  LineWeight AsSetting() const override { return static_cast<LineWeight>(Integer()); }
};
