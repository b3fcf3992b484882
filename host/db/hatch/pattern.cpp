/*
 * Cuts the line families of a pattern to the inside of a set of loops. For each family the clipper
 * moves the edges into a frame where the lines are horizontal, walks the rows that cross the
 * bounds, pairs the crossings of each row and cuts the dashes to those spans. Finished pieces go
 * back to drawing coordinates at once. The step budget and the line list are shared by all
 * families of a call, and passing either limit gives up the whole pattern.
 */
#include "host/db/hatch/pattern.h"

#include <algorithm>

void DvDbLineFamily::visitFields(DvDbFieldVisitor& visit) {
  visit(L"angle", angle);
  visit(L"base", base);
  visit(L"shift", shift);
  visit(L"spacing", spacing);
  visit(L"Dash", dashes);
}

namespace {

constexpr double kMaxSteps = 5e6;
// A share of the dash period, so the tolerance grows and shrinks with the pattern.
constexpr double kRoundingShare = 1e-9;

// Works on one family at a time, in that family's own frame: its lines are horizontal there, and
// one of them is the X axis.
class PatternClipper {
 public:
  explicit PatternClipper(std::span<const DvGePoint3dArray> loops) : loops_(loops) {}

  bool addFamily(const DvDbLineFamily& family, const DvDbPatternPlacement& placement) {
    // The base is a point of the pattern, so it turns with the placement but not with the family's
    // own angle.
    const DvGeVector3d base = (family.base.asVector() * placement.scale).rotatedBy(placement.angle);
    toDrawing_ = DvGeMatrix3d::translation(placement.origin.asVector() + base) *
                 DvGeMatrix3d::rotation(placement.angle + family.angle);
    const DvDbExtents bounds = enterFrame();
    // Without edges there is nothing to fill, which counts as success with no lines.
    if (edges_.empty()) return true;

    const double spacing = std::abs(family.spacing * placement.scale);
    // Rows are numbered upwards here, so a negative spacing reverses the numbering and the shift
    // must change sign. With spacing -2 and shift 1, the row at y = 2 is the family's line -1, and
    // its dashes start at -1.
    const double shift = (family.spacing < 0 ? -family.shift : family.shift) * placement.scale;
    // Bounds from 2.5 to 7.2 with a spacing of 2 give first = 2 and two rows, at y = 4 and y = 6.
    const double first = std::ceil(bounds.minPoint().y / spacing);
    const double rows = std::floor(bounds.maxPoint().y / spacing) - first + 1;
    // Paid before the loop starts, which also keeps rows small enough for the int counter. The
    // extra row charges for the edges even when no row falls inside.
    if (!spend((rows + 1) * static_cast<double>(edges_.size() + family.dashes.size())))
      return false;

    dashes_ = family.dashes;
    for (double& dash : dashes_) dash *= placement.scale;
    for (int row = 0; row < rows; ++row) {
      if (!addRow((first + row) * spacing, (first + row) * shift)) return false;
    }
    return true;
  }

  std::vector<DvDbHatchLine> takeLines() { return std::move(lines_); }
  int64_t steps() const { return static_cast<int64_t>(steps_); }

 private:
  // Also refuses what is no number, which is where a spacing or a period of zero ends up.
  bool spend(double steps) {
    const bool affordable = steps >= 0 && steps_ + steps <= kMaxSteps;
    if (affordable) steps_ += steps;
    return affordable;
  }

  DvDbExtents enterFrame() {
    const auto toFrame = [&](const DvGePoint3d& point) {
      const DvGeVector3d offset = point - toDrawing_.origin;
      // Dot products with the axes undo toDrawing_ because it only turns and moves; a scale in
      // that matrix would break this.
      return DvGePoint3d{offset.dot(toDrawing_.xAxis), offset.dot(toDrawing_.yAxis)};
    };
    DvDbExtents bounds;
    edges_.clear();
    for (const DvGePoint3dArray& loop : loops_) {
      for (size_t i = 0; i < loop.size(); ++i) {
        // The remainder joins the last vertex to the first, so loops are closed whether or not
        // they repeat their first point.
        edges_.push_back({toFrame(loop[i]), toFrame(loop[(i + 1) % loop.size()])});
        bounds.addPoint(edges_.back().front());
      }
    }
    return bounds;
  }

  bool addRow(double y, double dashOrigin) {
    std::vector<double> crossings;
    for (const auto& [a, b] : edges_) {
      // Half-open, so that a row through a vertex crosses the boundary once and not twice.
      if ((a.y <= y) == (b.y <= y)) continue;
      // Horizontal edges were skipped above, so the divisor is not zero. The edge from 0,0 to 4,2
      // crosses y = 1 at x = 2.
      crossings.push_back(a.x + (b.x - a.x) * ((y - a.y) / (b.y - a.y)));
      if (!std::isfinite(crossings.back())) return false;
    }
    std::ranges::sort(crossings);
    // Closed loops give an even number of crossings, and the spans between the first and second,
    // third and fourth and so on lie inside an odd number of loops.
    for (size_t i = 1; i < crossings.size(); i += 2) {
      const double from = crossings[i - 1];
      const double to = crossings[i];
      if (from == to) continue;
      if (!(dashes_.empty() ? addLine(y, from, to) : addDashes(y, from, to, dashOrigin)))
        return false;
    }
    return true;
  }

  bool addDashes(double y, double from, double to, double dashOrigin) {
    double period = 0;
    for (const double dash : dashes_) period += std::abs(dash);
    // Starts with the period that holds the left end. Dashes 3, -1 from origin 0 over the span 5
    // to 10 give first = 1 and two periods, at 4 and 8, which show as 5 to 7 and 8 to 10.
    const double first = std::floor((from - dashOrigin) / period);
    const double periods = std::ceil((to - dashOrigin) / period) - first;
    if (!spend(periods * static_cast<double>(dashes_.size()))) return false;

    // A dash that only touches the boundary must not leave a speck through rounding.
    const double slack = period * kRoundingShare;
    for (int i = 0; i < periods; ++i) {
      // Worked out afresh for each period, so that rounding does not pile up along a long row.
      double start = dashOrigin + (first + i) * period;
      for (const double dash : dashes_) {
        const double end = start + std::abs(dash);
        const bool shows =
            start < to - slack && (dash == 0 ? start >= from : dash > 0 && end > from + slack);
        if (shows && !addLine(y, std::max(start, from), std::min(end, to))) return false;
        start = end;
      }
    }
    return true;
  }

  bool addLine(double y, double from, double to) {
    lines_.push_back({toDrawing_ * DvGePoint3d{from, y}, toDrawing_ * DvGePoint3d{to, y}});
    // Exactly kMaxHatchLines pieces are accepted; one more makes the whole clipping fail.
    return lines_.size() <= kMaxHatchLines;
  }

  std::span<const DvGePoint3dArray> loops_;
  DvGeMatrix3d toDrawing_;
  std::vector<DvDbHatchLine> edges_;
  std::vector<double> dashes_;
  std::vector<DvDbHatchLine> lines_;
  double steps_ = 0;
};

}  // namespace

DvDbClippedPattern dvdbClipPattern(const DvDbPattern& pattern,
                                   const DvDbPatternPlacement& placement,
                                   std::span<const DvGePoint3dArray> loops) {
  PatternClipper clipper(loops);
  for (const DvDbLineFamily& family : pattern) {
    // The pieces found so far are dropped, but the steps are still returned so that the caller can
    // account for them.
    if (!clipper.addFamily(family, placement)) return {std::nullopt, clipper.steps()};
  }
  return {clipper.takeLines(), clipper.steps()};
}
