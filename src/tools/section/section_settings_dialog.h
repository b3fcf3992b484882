// Has the host's section module edit the settings of all the selected section tools at once.
#pragma once

#include "src/ui/property_dialog.h"

class CSectionSettingsDialog final : public CPropertyDialog {
 public:
  // True only when the user accepted.
  bool Edit(BSTR* value, const VARIANT& tools) override;
};
