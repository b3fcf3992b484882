// The dialog for choosing one file that exists and is of the chosen type. "Files" lists those of
// the folder and previews the one that is selected; any other is typed into "File".
#pragma once

#include <vector>

#include "host/catalog/tc_image.h"
#include "platform/user/dialog.h"

struct DvUiNavFilter {
  CString description;
  CStringArray patterns;  // such as "*.dwg"
};

class CDvUiNavDialog : public CDialog {
 public:
  // Starts in the current folder when `folder` is empty or missing.
  CDvUiNavDialog(std::wstring_view caption, std::vector<DvUiNavFilter> filters,
                 std::wstring_view folder, HWND parent);

  // The full path of what "File" names.
  CString GetPathName();

 protected:
  // A picture of the file that fits the area. This one is the thumbnail of a drawing.
  virtual DvTcImage OnPaintPreview(const CString& path, HvSize area);

 private:
  void OnInitDialog() override;
  void OnSelectionChanged(int32_t id) override;
  bool OnOK() override;

  bool IsOfChosenType(std::wstring_view path);
  void ListFiles();
  void ShowPreview(const DvTcImage& picture);

  std::vector<DvUiNavFilter> filters_;
  CString folder_;
};
