// The plot style that a tool gives to what it draws, by name alone. It counts only in drawings
// whose plot styles have names. The last entry of its drop-down opens the host's chooser.
#pragma once

#include "src/property/prop.h"

class CPropPlotStyle final : public CProp {
 public:
  CPropPlotStyle();

  bool SetValueString(const CString& text) override;
  bool CaptureFromEntity(const DvDbEntity* entity, const DvDbDatabase& drawing) override;
  // Both act on the current document. Making the style current always remembers the old one.
  ApplyResult ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) override;
  bool RestoreDatabase(DvDbDatabase* database) override;
  bool FillPredefinedFromDatabase(DvDbDatabase* database) override;

 private:
  CString remembered_;
};
