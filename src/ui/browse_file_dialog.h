// The dialog that chooses the source file of block and image tools.
#pragma once

#include <vector>

#include "src/resources/string_ids.h"
#include "src/ui/property_dialog.h"

class CBrowseFileDialog final : public CPropertyDialog {
 public:
  enum Kind { kBlockFile = 1, kRasterImage = 2 };

  struct Filter {
    CString description;
    CString patterns;  // "*.dwg,*.dxf"
  };

  // For a drawing.
  explicit CBrowseFileDialog(DISPID property);
  CBrowseFileDialog(DISPID property, StringId caption, std::vector<Filter> filters, Kind kind)
      : property_(property), caption_(caption), filters_(std::move(filters)), kind_(kind) {}

  // Starts in the folder of the present value, and replaces that by the chosen path.
  bool Edit(BSTR* value, const VARIANT& tools) override;

 private:
  DISPID property_;
  StringId caption_;
  std::vector<Filter> filters_;
  Kind kind_;
};
