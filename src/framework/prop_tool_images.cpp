// Handing a tool's fresh pictures to its palette.
#include "host/util/utilities.h"
#include "src/framework/prop_tool.h"

namespace {

// The tool's picture stands in the properties window, above the host's grid of properties.
void RepaintToolPicture() {
  const HWND window = ToolsManager().PropertiesWindow();
  if (!window) return;
  HWND grid = nullptr;
  if (const auto host = ComCast<IOleWindow>(ToolsManager().PropertiesWindowHost()))
    host->GetWindow(&grid);
  // With a window 600 high and a grid of 450, the top 150 are repainted; without a grid, the whole
  // window is.
  const int height = window->rect.Height() - (grid ? grid->rect.Height() : 0);
  InvalidateRect(window, {0, 0, window->rect.Width(), height});
}

CString ImageBaseName(IDravToolSite& site) {
  CComBSTR name;
  site.GetToolName(name.Out());
  // The id stands in for an empty name, so an unnamed tool still gets a base name for its files.
  if (!name.Text().IsEmpty()) return name.Text();
  GUID id;
  site.GetToolId(&id);
  return DvUt::GuidToString(id);
}

}  // namespace

ErrorStatus CDravPropTool::RedrawImages(uint32_t mode) {
  if (!Site()) return eNullObjectPointer;
  std::vector<DvTcImage> images;
  const ErrorStatus status = CreateImages(images, mode);
  if (status == eOk) {
    for (const DvTcImage& image : images) SetToolImage(DvTcCreateDravToolImage(image));
  } else {
    SetToolImage(nullptr);
  }
  // Runs after a failure too, since the picture has then just been taken away.
  RepaintToolPicture();
  return status;
}

void CDravPropTool::SetToolImage(IDravToolImage* image) {
  const HvSize size = image ? image->GetImage().GetSize() : HvSize();
  CComBSTR present;
  // An image that the site already lists with an empty file name stays without a file; when the
  // lookup fails, the new image gets a path.
  const bool keptWithoutFile =
      SUCCEEDED(Site()->GetImageFile(size, present.Out())) && present.Text().IsEmpty();
  const CString file =
      !image || keptWithoutFile ? L"" : ToolImagePath(ImageBaseName(*Site()), size.width);
  Site()->SetImage(size, image, L"", file);
}
