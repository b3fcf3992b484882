// The file types that the dialog for an image's source file offers.
#pragma once

#include "src/ui/browse_file_dialog.h"

// One filter for all the formats, then one for each in the order of their names. `formats` is as
// the imaging library words it: "description:extension,extension;description:...".
std::vector<CBrowseFileDialog::Filter> BuildImageFileFilter(std::wstring_view formats);
