#include "host/db/files/soundness.h"

#include <algorithm>
#include <unordered_map>

#include "host/db/block_record.h"
#include "platform/scope_exit.h"

namespace {

constexpr int kDeepestNesting = 64;
// In points and characters: millions of lines.
constexpr int64_t kMostWork = 20'000'000;
constexpr int64_t kWorkOfAnArc = 8;
// A gradient or a picture is worked out pixel by pixel.
constexpr int64_t kWorkOfShading = 200;
constexpr int64_t kStepsPerPoint = 32;

constexpr std::wstring_view kContainsItself = L"a block contains itself";
constexpr std::wstring_view kTooDeep = L"blocks are nested too deeply";
constexpr std::wstring_view kTooLarge = L"it would take too long to draw";

// Adds up what drawing would cost. Each entity is drawn once and its cost remembered, and as parts
// are followed, it does not matter which class of entity shows a block.
class WorkEstimate final : public DvGiWorldDraw {
 public:
  std::wstring_view problem() const { return problem_; }

  void polyline(std::span<const DvGePoint3d> points, bool) override { add(std::ssize(points)); }
  void arc(const DvGeArc&) override { add(kWorkOfAnArc); }
  void text(const DvGiText& text) override { add(1 + std::ssize(text.text)); }
  void computed(int64_t steps) override { add(steps / kStepsPerPoint); }
  void image(const DvGiImageFrame&, DvDbObjectId) override { add(kWorkOfShading); }
  void gradientFill(std::span<const DvGePoint3dArray> loops, const DvGiGradient&) override {
    add(kWorkOfShading);
    fill(loops);
  }
  void fill(std::span<const DvGePoint3dArray> loops) override {
    for (const DvGePoint3dArray& loop : loops) polyline(loop, true);
  }

  void part(const DvDbEntity& entity, const DvGeMatrix3d& = {}) override {
    if (!problem_.empty()) return;
    const ScopedValue nested(depth_, depth_ + 1);
    if (const auto known = costs_.find(entity.objectId()); known == costs_.end()) {
      measure(entity);
    } else if (known->second.work == 0) {
      problem_ = kContainsItself;
    } else {
      reach(depth_ + known->second.levels);
      add(known->second.work);
    }
  }

  DvDbExtents extentsOf(const DvDbEntity& entity) override {
    part(entity);
    return {};
  }

 private:
  struct Cost {
    int64_t work = 0;  // zero while the entity is being drawn
    int levels = 0;
  };

  void measure(const DvDbEntity& entity) {
    const int64_t before = work_;
    const int deepestBefore = std::exchange(deepest_, 0);
    const bool resident = entity.database();
    if (resident) costs_[entity.objectId()] = {};
    reach(depth_);
    add(1);
    entity.worldDraw(*this);
    if (resident) costs_[entity.objectId()] = {work_ - before, deepest_ - depth_};
    deepest_ = std::max(deepest_, deepestBefore);
  }

  void reach(int depth) {
    deepest_ = std::max(deepest_, depth);
    if (depth > kDeepestNesting) problem_ = kTooDeep;
  }

  void add(int64_t work) {
    work_ += work;
    if (work_ > kMostWork) problem_ = kTooLarge;
  }

  std::unordered_map<DvDbObjectId, Cost> costs_;
  int64_t work_ = 0;
  int depth_ = 0;
  int deepest_ = 0;
  std::wstring_view problem_;
};

}  // namespace

CString FindNestingProblem(const DvDbDatabase& database) {
  const DvDbObjectId modelSpace = ModelSpaceId(database);
  WorkEstimate estimate;
  for (const DvDbObjectId block :
       Peek<DvDbObject>(database.symbolTableId(SymbolTableKind::kBlocks))->ownedIds()) {
    for (const DvDbObjectId id : Peek<DvDbBlockTableRecord>(block)->entityIds()) {
      const auto* entity = Peek<DvDbEntity>(id);
      // This is a loop as soon as the entity is placed in a model space.
      bool showsModelSpace = false;
      ForEachIdOf(*entity, [&](DvDbObjectId used) { showsModelSpace |= used == modelSpace; });
      if (showsModelSpace) return kContainsItself;
      estimate.part(*entity);
      if (!estimate.problem().empty()) return estimate.problem();
    }
  }
  return {};
}
