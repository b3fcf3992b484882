// The plot style names that a drawing uses. What a name means when it is plotted is not in the
// drawing but in its plot style table.
#pragma once

#include <string_view>

#include "host/db/database.h"

// Does nothing for a name that is there already, for the empty one, and for ByLayer and ByBlock.
void addUniqueToPlotStyleNameDictionary(DvDbDatabase& database, std::wstring_view name);
CStringArray GetListOfPlotStylesFromDictionary(const DvDbDatabase& database);

// The names that the drawing's table defines, "Normal" first. A table is a text file on the search
// path with a name on each line.
CStringArray GetListOfPlotStyles(const DvDbDatabase& database);

// The current plot style, or "Color_N" where the current colour decides it.
CString PlotStyleForNewEntities(const DvDbDatabase& database);
