// The dialog in which the user chooses which of a catalog's shapes a flyout offers.
#pragma once

#include <optional>
#include <vector>

#include "host/catalog/catalog_item.h"
#include "platform/user/window.h"

struct DvTcShapeChoice {
  std::vector<DvTcTool*> offered;  // going in, empty stands for all
  DvTcTool* current = nullptr;
};

// Nothing when the user cancels. The answer offers at least one shape, in the catalog's order, and
// its current shape is among them.
std::optional<DvTcShapeChoice> DvTcUiFilterShapesDialog(const DvTcCatalogItem& catalog,
                                                        const DvTcShapeChoice& present,
                                                        HWND parent);
