#include "host/db/table/table_parts.h"

#include <algorithm>

namespace {

// Keeps the number of rows that are drawn in proportion to the number that there are.
constexpr int32_t kMostRepeatedRows = 4;
constexpr double kFitTolerance = 1e-9;

// How many label rows follow each other from `row` on, in steps of `step`, up to `available`.
int32_t CountLabels(const DvDbTableContent& table, int32_t row, int32_t step, int32_t available) {
  const int32_t most = std::min(available, kMostRepeatedRows);
  int32_t count = 0;
  while (count < most && table.isLabelRow(row + count * step)) ++count;
  return count;
}

}  // namespace

std::vector<DvRowRun> LayOutRows(const DvDbTableContent& table, const DvTableBreak& breaks) {
  const int32_t rows = table.numRows();
  if (!breaks.enabled || !(breaks.height > 0)) return {{0, rows, 0, 0}};

  const int32_t bodyFirst = breaks.repeatTopLabels ? CountLabels(table, 0, 1, rows - 1) : 0;
  const int32_t bodyEnd =
      rows -
      (breaks.repeatBottomLabels ? CountLabels(table, rows - 1, -1, rows - bodyFirst - 1) : 0);
  const double labels = table.heightOfRows(0, bodyFirst) + table.heightOfRows(bodyEnd, rows);
  const double pitch = table.width() + breaks.spacing;

  std::vector<DvRowRun> runs;
  double x = 0;
  double depth = 0;
  const auto place = [&](int32_t first, int32_t end) {
    if (first < end) runs.push_back({first, end, x, depth});
    depth += table.heightOfRows(first, end);
  };
  for (int32_t first = bodyFirst, end = first; first < bodyEnd; first = end) {
    double used = labels + table.row(end++).size;
    while (end < bodyEnd && (used += table.row(end).size) <= breaks.height + kFitTolerance) ++end;
    place(0, bodyFirst);
    place(first, end);
    place(bodyEnd, rows);
    if (breaks.flowDirection == DvTableBreak::kVertical) {
      depth += breaks.spacing;
    } else {
      x += breaks.flowDirection == DvTableBreak::kLeft ? -pitch : pitch;
      depth = 0;
    }
  }
  return runs;
}
