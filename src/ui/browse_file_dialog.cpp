/*
 * Lets the user choose a source file and writes the chosen path to the edited value and to the
 * tools. Edit splits the filters, runs a dialog derived from the host's, and stores the result
 * only after OK. The kind given at construction decides who draws the preview.
 */
#include "src/ui/browse_file_dialog.h"

#include "host/editor/nav_dialog.h"
#include "host/util/utilities.h"
#include "platform/files/path.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"
#include "src/ui/capture_snapshot.h"

namespace {

// The host's dialog can only preview drawings.
class CFileNavDialog final : public CDvUiNavDialog {
 public:
  CFileNavDialog(StringId caption, std::vector<DvUiNavFilter> filters, const CString& folder,
                 CBrowseFileDialog::Kind kind)
      : CDvUiNavDialog(DvTcLoadString(caption), std::move(filters), folder,
                       ToolsManager().PropertiesWindow()),
        kind_(kind) {}

 private:
  DvTcImage OnPaintPreview(const CString& path, HvSize area) override {
    // Drawings go to the host's own preview; images are drawn by CCaptureSnapshot.
    if (kind_ != CBrowseFileDialog::kRasterImage) return CDvUiNavDialog::OnPaintPreview(path, area);
    DvTcImage image;
    CCaptureSnapshot::PreviewImageFile(image, area.width, area.height, path);
    return image;
  }

  CBrowseFileDialog::Kind kind_;
};

}  // namespace

// The filter texts are loaded here, but the caption stays an id until the dialog is made.
CBrowseFileDialog::CBrowseFileDialog(DISPID property)
    : CBrowseFileDialog(
          property, IDS_SELECT_DRAWING,
          {{DvTcLoadString(IDS_DRAWING_FILTER), DvTcLoadString(IDS_DRAWING_EXTENSIONS)}},
          kBlockFile) {}

bool CBrowseFileDialog::Edit(BSTR* value, const VARIANT& tools) {
  if (!value || property_ == 0) return false;
  std::vector<DvUiNavFilter> filters;
  for (const auto& [description, patterns] : filters_) {
    // A pattern text of "*.dwg,*.dxf" becomes a list of two patterns.
    filters.push_back({description, DvUt::ParseDelimitedString(patterns, L",")});
  }
  CFileNavDialog dialog(caption_, std::move(filters), PathRemoveFileSpecW(BstrView(*value)), kind_);
  // Cancelling still returns true, and leaves the value and the tools as they were. False is only
  // for a null value or a zero property id.
  if (dialog.DoModal() != IDOK) return true;
  const CString path = dialog.GetPathName();
  // The exchange puts the new string in place first and hands back the old one to be freed, so the
  // value never points at freed memory.
  SysFreeString(std::exchange(*value, SysAllocString(path)));
  SetOnAllTools(tools, property_, path);
  return true;
}
