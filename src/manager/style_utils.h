// What the property palette exchanges with the styles: colours, and the names of plot styles.
#pragma once

#include <optional>

#include "host/db/database.h"
#include "platform/com/variant.h"

// Nothing unless the variant holds the host's colour object as VT_DISPATCH.
std::optional<DvCmColor> DvTcColorFromVariant(const VARIANT& value);

// ByLayer, ByBlock, the drawing's plot styles that its table defines, and the entry that opens the
// chooser.
CStringArray DvTcGetPlotStyleNames(const DvDbDatabase& database);
