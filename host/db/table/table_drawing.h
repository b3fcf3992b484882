// Draws a table: its parts, and in each the backgrounds, the contents and the grid.
#pragma once

#include "host/db/table/table.h"

// Before `placement` is applied, the first row starts at the origin and runs along the X axis.
void DrawTable(const DvDbTable& table, const DvGeMatrix3d& placement, DvGiWorldDraw& draw);
