/*
 * Supplies the property palette with a colour taken from a variant and with the list of plot style
 * names to choose from.
 */
#include "src/manager/style_utils.h"

#include <set>

#include "host/db/com_color.h"
#include "host/db/plot_style_names.h"
#include "host/db/reserved_strings.h"
#include "src/resources/resource_library.h"

std::optional<DvCmColor> DvTcColorFromVariant(const VARIANT& value) {
  return FromComColor(value.vt == VT_DISPATCH ? value.pdispVal : nullptr);
}

CStringArray DvTcGetPlotStyleNames(const DvDbDatabase& database) {
  CStringArray names = {dvdbGetReservedString(ReservedString::kByLayer, Spelling::kLocal),
                        dvdbGetReservedString(ReservedString::kByBlock, Spelling::kLocal)};
  const CStringArray table = GetListOfPlotStyles(database);
  // The set ignores letter case, as the dictionary may spell a name differently from the table. It
  // serves only for the lookup: order and spelling come from the dictionary.
  const std::set<CString, LessNoCase> defined(table.begin(), table.end());
  for (const CString& name : GetListOfPlotStylesFromDictionary(database)) {
    if (defined.contains(name)) names.push_back(name);
  }
  // Stays last, also when the drawing defines no plot style.
  names.push_back(DvTcLoadString(IDS_OTHER_PLOT_STYLE));
  return names;
}
