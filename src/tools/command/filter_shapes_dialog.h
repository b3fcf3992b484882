// The dialog in which the user chooses the shapes that flyouts offer, and the way from a flyout's
// site to its shapes.
#pragma once

#include "host/palette/tool_site.h"
#include "src/ui/property_dialog.h"

class CFilterShapesDialog final : public CPropertyDialog {
 public:
  bool Edit(BSTR* value, const VARIANT& tools) override;
};

// Null for a tool that is no flyout, or whose shape is gone.
DvTcTool* FindCurrentShape(IDravToolSite& site);
