// Where the rows of a table go when it is broken into parts.
#pragma once

#include <vector>

#include "host/db/table/table.h"

// Rows that are drawn one after the other.
struct DvRowRun {
  int32_t first;
  int32_t end;
  double x;      // of the left edge
  double depth;  // of the first row's start, in the direction in which the rows follow each other
};

// An unbroken table is one run. A part is up to three: top labels, its own rows, bottom labels.
std::vector<DvRowRun> LayOutRows(const DvDbTableContent& table, const DvTableBreak& breaks);
