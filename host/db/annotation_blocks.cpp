/*
 * Supplies the named blocks that annotations show, both content shapes and arrows. Their outlines
 * are functions in one table, and a drawing gets a block record made from them when a name is
 * first asked for; from then on the drawing's own record is used, even if its content differs.
 * Drawing and measuring place a block alike, by moving its origin to zero and then applying the
 * placement. Block types are derived from positions in the table, so its order matters.
 */
#include "host/db/annotation_blocks.h"

#include <algorithm>

#include "host/db/block_record.h"
#include "host/db/curves.h"
#include "platform/scope_exit.h"

namespace {

using Outline = std::vector<DvDbPolyline::Vertex>;
using Outlines = std::vector<Outline>;

// A bulge is the tangent of a quarter of the arc's angle: tan(180° / 4) = 1. A positive one turns
// counterclockwise.
constexpr double kHalfCircle = 1;  // as a bulge
constexpr double kTagRadius = 0.3;
constexpr double kCalloutRadius = 0.5;

// A circle that is pulled apart along the X axis.
Outline Slot(double radius, double halfLength) {
  // Runs counterclockwise from the lower left. A bulge belongs to the segment that leaves its
  // vertex, so the arcs form the right and left ends. Slot(0.3, 0.3) reaches from -0.6 to 0.6 in X
  // and from -0.3 to 0.3 in Y.
  return {{{-halfLength, -radius}},
          {{halfLength, -radius}, kHalfCircle},
          {{halfLength, radius}},
          {{-halfLength, radius}, kHalfCircle}};
}

Outline Circle(double radius) { return {{{0, -radius}, kHalfCircle}, {{0, radius}, kHalfCircle}}; }

// A regular one that stands on a side.
Outline Polygon(int sides, double radius) {
  Outline corners;
  for (int corner = 0; corner < sides; ++corner) {
    // Starting half a step past straight down makes the lowest side level. Four sides give corners
    // at -45°, 45°, 135° and 225°. The radius reaches to the corners, not to the sides.
    const double angle = (2 * corner + 1) * kPi / sides - kPi / 2;
    corners.push_back({DvGePoint3d() + DvGeVector3d::atAngle(angle) * radius});
  }
  return corners;
}

// Neither vertex has a bulge, by which AddBlock knows to leave the outline open.
Outline Stroke(const DvGePoint3d& from, const DvGePoint3d& to) { return {{from}, {to}}; }

struct PredefinedBlock {
  std::wstring_view name;
  Outlines (*outlines)();
};

// The content blocks come first, in the order of their types. An arrow is one unit long and points
// along the X axis at the origin.
constexpr PredefinedBlock kPredefinedBlocks[] = {
    {L"_DetailCallout",
     [] {
       return Outlines{Circle(kCalloutRadius), Stroke({-kCalloutRadius}, {kCalloutRadius})};
     }},
    {L"_TagSlot", [] { return Outlines{Slot(kTagRadius, kTagRadius)}; }},
    {L"_TagCircle", [] { return Outlines{Circle(kTagRadius)}; }},
    {L"_TagBox", [] { return Outlines{Polygon(4, std::hypot(kTagRadius, kTagRadius))}; }},
    {L"_TagHexagon", [] { return Outlines{Polygon(6, kTagRadius)}; }},
    {L"_TagTriangle", [] { return Outlines{Polygon(3, kCalloutRadius)}; }},
    {L"_Ring", [] { return Outlines{Circle(0.5)}; }},
    {L"_Slash",
     [] {
       return Outlines{Stroke({-0.5, -0.5}, {0.5, 0.5})};
     }},
    {L"_Vee",
     [] {
       return Outlines{Stroke({-1, 0.2}, {}), Stroke({-1, -0.2}, {})};
     }},
};

// The result must point into the table itself, because getPdBlockTypeByName computes the type from
// its position there.
const PredefinedBlock* FindPredefined(std::wstring_view name) {
  for (const PredefinedBlock& block : kPredefinedBlocks) {
    if (EqualsNoCase(block.name, name)) return &block;
  }
  return nullptr;
}

DvDbObjectId AddBlock(DvDbDatabase& database, const PredefinedBlock& predefined) {
  auto record = std::make_unique<DvDbBlockTableRecord>();
  record->setName(predefined.name);
  const auto block = AddRecord(database, std::move(record));
  // When the record could not be added, the caller gets a null id.
  if (!block) return {};
  for (const Outline& outline : predefined.outlines()) {
    // A circle has two vertices, as a stroke does, and only the bulge on its last one tells them
    // apart. Left open, it would lose its second half.
    const bool closed = outline.size() > 2 || outline.back().bulge != 0;
    auto entity = std::make_unique<DvDbPolyline>(outline, closed);
    // Lets the outline take the color of whatever shows the block.
    entity->setColor(DvCmColor(DvCmColor::kByBlock));
    static_cast<void>(block->appendDvDbEntity(std::move(entity)));
  }
  return block.id();
}

// The right-hand factor acts first. With the block's origin at (2,0) and a placement that moves by
// (5,0), a point at (3,0) lands at (6,0).
DvGeMatrix3d FromOrigin(const DvDbBlockTableRecord& block, const DvGeMatrix3d& placement) {
  return placement * DvGeMatrix3d::translation(-block.origin().asVector());
}

bool IsCurve(const DvDbEntity& entity) {
  const std::array curves = {DvDbLine::desc(), DvDbCircle::desc(), DvDbArc::desc(),
                             DvDbEllipse::desc(), DvDbPolyline::desc()};
  // Compares the exact class, so a class derived from one of these does not count as a curve.
  return std::ranges::find(curves, entity.isA()) != curves.end();
}

}  // namespace

DvDbObjectId EnsureAnnotationBlock(DvDbDatabase& database, std::wstring_view name) {
  const DvDbObjectId present = FindRecord<DvDbBlockTableRecord>(database, name);
  // Model space is a block record as well, but is refused as annotation content. Any other record
  // of this name is returned as it is, and a name found in neither the drawing nor the table gives
  // a null id.
  if (present == ModelSpaceId(database)) return {};
  const PredefinedBlock* predefined = FindPredefined(name);
  return present.isNull() && predefined ? AddBlock(database, *predefined) : present;
}

void DrawAnnotationBlock(DvGiWorldDraw& draw, DvDbObjectId block, const DvGeMatrix3d& placement) {
  static bool insideBlock = false;
  const auto* record = Peek<DvDbBlockTableRecord>(block);
  // The flag is shared by all calls, so annotation blocks nest only one level deep: one met while
  // another is being drawn is skipped. A block that contains itself would otherwise recurse
  // without end.
  if (!record || insideBlock) return;
  const ScopedValue inside(insideBlock, true);
  for (const DvDbObjectId id : record->entityIds()) {
    draw.part(*Peek<DvDbEntity>(id), FromOrigin(*record, placement));
  }
}

DvDbExtents AnnotationBlockExtents(DvDbObjectId block, const DvGeMatrix3d& placement) {
  const auto* record = Peek<DvDbBlockTableRecord>(block);
  if (!record) return {};
  DvDbExtents extents;
  for (const DvDbObjectId id : record->entityIds()) {
    // Other entities are still drawn by DrawAnnotationBlock, but do not widen the box.
    if (!IsCurve(*Peek<DvDbEntity>(id))) continue;
    // A clone is transformed, so the block's own entity does not move. Measuring after the
    // transformation fits the placed curve, where turning a finished box could give a larger one.
    const auto placed = Clone(*Peek<DvDbEntity>(id));
    placed->transformBy(FromOrigin(*record, placement));
    extents.addExtents(placed->getGeomExtents());
  }
  return extents;
}

namespace DvMleaderPredefBlockUtil {

BlockType getPdBlockTypeByName(std::wstring_view name) {
  if (name.empty()) return kNoBlock;
  const PredefinedBlock* block = FindPredefined(name);
  // The table index serves as the type: _TagCircle, at index 2, has type 2. Indexes above
  // kUserBlock are capped to it, and unknown names get it too.
  return block ? std::min(static_cast<BlockType>(block - kPredefinedBlocks), kUserBlock)
               : kUserBlock;
}

DvDbObjectId getPredefBlockId(DvDbDatabase& database, std::wstring_view name) {
  // A name of this type gets a null id even if the drawing has such a block, where
  // EnsureAnnotationBlock would return it.
  if (getPdBlockTypeByName(name) == kUserBlock) return {};
  return EnsureAnnotationBlock(database, name);
}

}  // namespace DvMleaderPredefBlockUtil
