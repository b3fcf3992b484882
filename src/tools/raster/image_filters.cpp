/*
 * Turns the imaging library's list of picture formats into the filters of a file dialog.
 */
#include "src/tools/raster/image_filters.h"

#include <algorithm>

#include "host/util/utilities.h"
#include "src/resources/resource_library.h"

std::vector<CBrowseFileDialog::Filter> BuildImageFileFilter(std::wstring_view formats) {
  using Filter = CBrowseFileDialog::Filter;
  Filter all{DvTcLoadString(IDS_ALL_IMAGES)};
  std::vector<Filter> filters;
  for (const CString& format : DvUt::ParseDelimitedString(formats, L";")) {
    const int colon = format.Find(L":");
    // An entry without a colon has no extensions to offer and is left out.
    if (colon == CString::kNotFound) continue;
    Filter& filter = filters.emplace_back(Filter{format.Left(colon).MakeUpper()});
    for (CString& extension : DvUt::ParseDelimitedString(format.Mid(colon + 1), L",")) {
      // "Png:PNG,APNG" becomes the filter "PNG" with "*.png,*.apng,". The comma after each pattern
      // lets the lists simply be joined in the filter for all images.
      filter.patterns += Format(L"*.%s,", extension.MakeLower());
    }
    all.patterns += filter.patterns;
  }
  // Without a single pattern there is no filter at all, not even the one for all images.
  if (all.patterns.IsEmpty()) return {};
  // Sorting comes before the insertion, so that the filter for all images stays first whatever its
  // name.
  std::ranges::sort(filters, LessNoCase(), &Filter::description);
  filters.insert(filters.begin(), std::move(all));
  return filters;
}
