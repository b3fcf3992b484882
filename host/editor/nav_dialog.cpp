/*
 * Runs a file dialog whose controls are laid out by a text after the caption and reached by
 * number. Opening it fills the types and then the files of the folder; a new type lists the files
 * again, and any other selection copies the selected name to "File" and previews it. GetPathName
 * turns "File" into a full path for both the preview and the check on OK.
 */
#include "host/editor/nav_dialog.h"

#include <algorithm>

#include "host/imaging/image_files.h"
#include "platform/files/path.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

enum ControlId : int32_t { kFolder = 1, kFiles, kPreview, kFile, kType };

// These numbers must agree with ControlId, by which GetDlgItem is asked for a control.
constexpr std::string_view kControls =
    "\nlabel 1\n"
    "list 2 Files\n"
    "label 3\n"
    "edit 4 File\n"
    "combo 5 Type";

constexpr HvSize kPreviewArea{128, 128};

}  // namespace

// The folder is made absolute once, so a later change of the current folder does not move the
// dialog.
CDvUiNavDialog::CDvUiNavDialog(std::wstring_view caption, std::vector<DvUiNavFilter> filters,
                               std::wstring_view folder, HWND parent)
    : CDialog(ToUtf8(caption).append(kControls), parent),
      filters_(std::move(filters)),
      folder_(GetFullPathNameW(PathFileExistsW(folder) ? folder : L".")) {}

CString CDvUiNavDialog::GetPathName() {
  const CString& typed = GetDlgItem(kFile).text;
  return GetFullPathNameW(PathIsRelativeW(typed) ? PathAppendW(folder_, typed) : typed);
}

void CDvUiNavDialog::OnInitDialog() {
  GetDlgItem(kFolder).name = Format(L"Look in %s", folder_);
  DialogControl& types = GetDlgItem(kType);
  for (const DvUiNavFilter& filter : filters_) types.items.push_back(filter.description);
  types.SetCurSel(0);
  ListFiles();
}

void CDvUiNavDialog::OnSelectionChanged(int32_t id) {
  if (id == kType) return ListFiles();
  GetDlgItem(kFile).text = GetDlgItem(kFiles).SelectedText();
  ShowPreview(OnPaintPreview(GetPathName(), kPreviewArea));
}

bool CDvUiNavDialog::OnOK() {
  const CString path = GetPathName();
  if (IsOfChosenType(path) && CreateFileW(path, FILE_QUERY_ONLY, FILE_SHARE_READ)) return true;
  AfxMessageBox(Format(L"There is no file \"%s\" of this type.", GetDlgItem(kFile).text));
  return false;
}

DvTcImage CDvUiNavDialog::OnPaintPreview(const CString& path, HvSize) {
  DvTcImage thumbnail;
  thumbnail.Load(dvdbGetPreviewBitmapFromDwg(path));
  return thumbnail;
}

bool CDvUiNavDialog::IsOfChosenType(std::wstring_view path) {
  // With no type selected nothing matches. Only extensions are compared, in any case, so "*.dwg"
  // accepts "PLAN.DWG".
  const std::optional<size_t> type = GetDlgItem(kType).selection;
  return type && std::ranges::any_of(filters_[*type].patterns, [&](const CString& pattern) {
           return EqualsNoCase(PathFindExtensionW(pattern), PathFindExtensionW(path));
         });
}

void CDvUiNavDialog::ListFiles() {
  DialogControl& files = GetDlgItem(kFiles);
  // A folder that cannot be searched gives an empty list. The selection is an index into the old
  // names, so it is dropped with them.
  files.items = FindFilesW(folder_).value_or(CStringArray());
  files.selection.reset();
  std::erase_if(files.items, [this](const CString& name) { return !IsOfChosenType(name); });
  std::ranges::sort(files.items, LessNoCase());
  ShowPreview({});
}

void CDvUiNavDialog::ShowPreview(const DvTcImage& picture) {
  const auto [width, height] = picture.GetSize();
  GetDlgItem(kPreview).name = picture.IsImageLoaded()
                                  ? Format(L"Preview of %d by %d pixels", width, height)
                                  : L"No preview";
}
