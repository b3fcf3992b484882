/*
 * Keeps a hatch as loops plus a pattern or gradient, and works out what it shows anew at each use.
 * setPattern copies the families it looked up into the hatch, and clippedPattern lays them over
 * the present loops; drawing a line pattern and counting its lines both go through it, so each
 * pays for the clipping. Loops that follow another entity are refreshed in two steps:
 * traceHatchBoundary reads the outlines and changes nothing, then updateHatchBoundary stores them.
 */
#include "host/db/hatch/hatch.h"

#include <algorithm>

#include "host/db/hatch/gradient.h"
#include "host/db/hatch/pattern_file.h"

DV_DEFINE_CLASS(DvDbHatch, DvDbEntity);

namespace {

constexpr std::wstring_view kUserPatternName = L"_USER";

// Strings together the lines that an entity draws.
class OutlineTracer final : public DvGiWorldDraw {
 public:
  void polyline(std::span<const DvGePoint3d> points, bool) override {
    outline.insert(outline.end(), points.begin(), points.end());
  }
  void fill(std::span<const DvGePoint3dArray>) override {}
  void text(const DvGiText&) override {}
  // Parts are not followed, so only what the entity draws as its own polylines reaches the
  // outline.
  void part(const DvDbEntity&, const DvGeMatrix3d&) override {}

  DvGePoint3dArray outline;
};

// Empty when the id leads to no entity or the entity draws no polyline; traceHatchBoundary takes
// both as a lost outline.
DvGePoint3dArray OutlineOf(DvDbObjectId id) {
  OutlineTracer tracer;
  if (const auto* entity = Peek<DvDbEntity>(id)) entity->worldDraw(tracer);
  return std::move(tracer.outline);
}

}  // namespace

std::vector<DvGePoint3dArray> DvDbHatch::boundary() const {
  std::vector<DvGePoint3dArray> loops;
  for (const Loop& loop : loops_) loops.push_back(loop.vertices);
  return loops;
}

std::optional<std::vector<DvGePoint3dArray>> DvDbHatch::traceHatchBoundary() const {
  if (std::ranges::all_of(loops_, &DvDbObjectId::isNull, &Loop::outlined)) return std::nullopt;
  std::vector<DvGePoint3dArray> traced;
  for (const Loop& loop : loops_) {
    // A loop without an entity passes on its stored vertices, which keeps the result in step with
    // loops_, index by index, as updateHatchBoundary expects.
    traced.push_back(loop.outlined.isNull() ? loop.vertices : OutlineOf(loop.outlined));
    if (traced.back().empty()) return std::nullopt;
  }
  return traced;
}

ErrorStatus DvDbHatch::updateHatchBoundary(const std::vector<DvGePoint3dArray>& traced) {
  // Loops are matched by position alone, so a trace taken before loops were added or removed is
  // refused here.
  if (traced.size() != loops_.size()) return eInvalidInput;
  for (size_t i = 0; i < traced.size(); ++i) write(loops_[i].vertices, traced[i]);
  return eOk;
}

ErrorStatus DvDbHatch::setPattern(PatternType type, std::wstring_view name) {
  std::optional<DvDbNamedPattern> found;
  // No families are stored for a user-defined pattern; clippedPattern makes them from the spacing
  // and the double flag.
  if (type == kUserDefined) found = DvDbNamedPattern{kUserPatternName};
  if (type == kPreDefined) found = dvdbFindPredefinedPattern(name);
  if (type == kCustomDefined) found = dvdbFindCustomPattern(name);
  // Every lookup is done before the first write, so a failure leaves the old pattern whole.
  if (!found) return eInvalidInput;
  write(patternType_, type);
  write(patternName_, std::move(found->name));
  write(pattern_, std::move(found->families));
  return eOk;
}

ErrorStatus DvDbHatch::setGradient(std::wstring_view name) {
  const DvDbGradientShape* shape = DvDbGradientShape::find(name);
  if (!shape) return eInvalidInput;
  write(gradientName_, shape->name);
  return eOk;
}

bool DvDbHatch::isSolid() const {
  return patternType_ != kUserDefined && EqualsNoCase(patternName_, kSolidPattern);
}

DvDbClippedPattern DvDbHatch::clippedPattern() const {
  // An empty list, not a missing one: numHatchLines then gives 0, while -1 is kept for a hatch
  // that is too dense.
  if (objectType_ == kGradientObject || isSolid()) return {std::vector<DvDbHatchLine>()};
  if (patternType_ != kUserDefined) return dvdbClipPattern(pattern_, placement_, boundary());
  DvDbPattern ruled = {{.spacing = spacing_}};
  if (double_) ruled.push_back({.angle = kPi / 2, .spacing = spacing_});
  // The scale stays at 1, since spacing_ is already in drawing units. With a spacing of 2 and the
  // double flag, lines lie 2 apart both along the placement angle and across it.
  return dvdbClipPattern(ruled, {.origin = placement_.origin, .angle = placement_.angle},
                         boundary());
}

int DvDbHatch::numHatchLines() const {
  const auto lines = clippedPattern().lines;
  return lines ? static_cast<int>(lines->size()) : -1;
}

void DvDbHatch::worldDraw(DvGiWorldDraw& draw) const {
  const std::vector<DvGePoint3dArray> loops = boundary();
  if (objectType_ == kGradientObject) {
    // The result of find is used unchecked, so gradientName_ must name a known shape. setGradient
    // stores no other, and hasSoundFields tests for it.
    auto shade =
        DvDbGradientShape::find(gradientName_)->over(loops, gradientAngle_, gradientShift_);
    return draw.gradientFill(loops, {gradientColors_[0], gradientColors_[1], std::move(shade)});
  }
  // A view that wants no detail gets a plain fill, which spares it the clipping.
  if (isSolid() || !draw.wantsDetail()) return draw.fill(loops);
  const auto [lines, steps] = clippedPattern();
  // Reported even when no lines came out, because the work was done all the same; the estimate in
  // soundness.cpp counts these steps.
  draw.computed(steps);
  if (lines) {
    for (const DvDbHatchLine& line : *lines) draw.polyline(line);
  } else {
    for (const DvGePoint3dArray& loop : loops) draw.polyline(loop, true);
  }
}

void DvDbHatch::transformBy(const DvGeMatrix3d& transform) {
  for (Loop& loop : edit(loops_)) {
    for (DvGePoint3d& vertex : loop.vertices) vertex = transform * vertex;
  }
  // Turns a direction rather than adding an angle, so the result follows whatever the matrix does
  // to that direction. A quarter turn takes 0 to kPi / 2.
  const auto turned = [&](double angle) {
    return (transform * DvGeVector3d::atAngle(angle)).angle();
  };
  // The stretch of the X axis stands for the whole scale, as the pattern has a single factor for
  // both directions.
  const double factor = transform.xAxis.length();
  placement_ = {transform * placement_.origin, placement_.scale * factor, turned(placement_.angle)};
  spacing_ *= factor;
  gradientAngle_ = turned(gradientAngle_);
}

DvDbDescription DvDbHatch::describe() const {
  DvDbDescription description{L"hatch"};
  auto& details = description.details;
  if (objectType_ == kGradientObject) {
    details = {{L"gradient", gradientName_},
               {L"color1", gradientColors_[0].toText()},
               {L"color2", gradientColors_[1].toText()},
               {L"onecolor", ToFieldText(oneColor_)},
               {L"angle", ListedAngle(gradientAngle_)},
               {L"shift", ListedText(gradientShift_)}};
    return description;
  }
  details = {{L"pattern", patternName_}, {L"angle", ListedAngle(placement_.angle)}};
  if (patternType_ == kUserDefined) {
    details.emplace_back(L"spacing", ListedText(spacing_));
    details.emplace_back(L"double", ToFieldText(double_));
  } else {
    details.emplace_back(L"scale", ListedText(placement_.scale));
  }
  // Runs the clipping once more. The listing shows 0 for a solid hatch and -1 for one that is too
  // dense.
  details.emplace_back(L"lines", ToFieldText(numHatchLines()));
  return description;
}

// The enums are stored as plain integers, so their range is tested too. Scale and spacing must be
// above zero because the clipper divides by them; written this way, the test also fails for a
// value that is no number.
bool DvDbHatch::hasSoundFields() const {
  return (objectType_ == kHatchObject || objectType_ == kGradientObject) &&
         patternType_ >= kUserDefined && patternType_ <= kCustomDefined && placement_.scale > 0 &&
         spacing_ > 0 && DvDbGradientShape::find(gradientName_);
}

void DvDbHatch::Loop::visitFields(DvDbFieldVisitor& visit) {
  visit(L"outlined", outlined);
  visit(L"Vertex", vertices);
}

void DvDbHatch::visitFields(DvDbFieldVisitor& visit) {
  DvDbEntity::visitFields(visit);
  visit(L"objectType", objectType_);
  visit(L"patternType", patternType_);
  visit(L"pattern", patternName_);
  visit(L"origin", placement_.origin);
  visit(L"scale", placement_.scale);
  visit(L"angle", placement_.angle);
  visit(L"spacing", spacing_);
  visit(L"double", double_);
  visit(L"gradient", gradientName_);
  visit(L"oneColor", oneColor_);
  visit(L"color1", gradientColors_[0]);
  visit(L"color2", gradientColors_[1]);
  visit(L"gradientAngle", gradientAngle_);
  visit(L"gradientShift", gradientShift_);
  visit(L"Family", pattern_);
  visit(L"Loop", loops_);
}
