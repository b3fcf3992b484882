/*
 * Builds a square hatch from a fill, finds a side at which the pattern shows, and writes the hatch
 * with its outline as a block. The fill has to be set before the side, since setting the side
 * evaluates the hatch with the pattern it has by then. WriteTo uses the side that was set last.
 */
#include "src/tools/hatch/sample_hatch.h"

#include "host/db/block_record.h"
#include "host/db/curves.h"
#include "host/db/hatch/pattern_file.h"
#include "host/editor/current_viewport.h"
#include "host/editor/documents.h"
#include "host/editor/system_variables.h"
#include "platform/scope_exit.h"
#include "src/manager/drawing_utils.h"

namespace {

constexpr std::wstring_view kBlockName = L"QWKHATCHTEMPORARYBLOCK";
constexpr std::wstring_view kUserDefinedPattern = L"_U";

constexpr int kFewestLines = 5;
constexpr int kMostLines = 10'000;

constexpr double kFirstSide = 0.5;
constexpr int kMostEnlargements = 50;

// In small steps at first, so that a fine pattern is not overshot, then ever faster.
double Enlarged(double side, int enlargement) {
  constexpr int kStepsOfOneSize = 10;
  if (enlargement <= kStepsOfOneSize) return side + kFirstSide;
  if (enlargement <= 2 * kStepsOfOneSize) return side + 2 * kFirstSide;
  // From 0.5, ten steps lead to 5.5 and ten more to 15.5; the twenty-first doubles that to 31.
  return 2 * side;
}

// Outline and hatch loop both take their corners from here, so they coincide.
DvGePoint3dArray Square(double side) { return {{0, 0}, {side, 0}, {side, side}, {0, side}}; }

std::unique_ptr<DvDbPolyline> Outline(double side) {
  std::vector<DvDbPolyline::Vertex> vertices;
  for (const DvGePoint3d& corner : Square(side)) vertices.push_back({corner});
  return std::make_unique<DvDbPolyline>(std::move(vertices), true);
}

}  // namespace

double CSampleHatch::SideInCurrentView() {
  constexpr double kSideInPixels = 32;
  constexpr double kShareOfViewHeight = 0.49 / 9.7;
  if (const auto viewport = DravInternalServices::dvGetDocsCurVP()) {
    return viewport->pixelSize * kSideInPixels;
  }
  // Without a viewport the side is a share of the view height: a height of 97 gives 4.9. If the
  // variable cannot be read, the result is 0.
  return dvedGetVar(L"VIEWSIZE").value_or(resbuf()).number().value_or(0) * kShareOfViewHeight;
}

ErrorStatus CSampleHatch::SetFill(const HatchFill& fill) {
  if (!fill.IsGradient()) return SetPattern(fill);
  SetGradient(fill);
  return eOk;
}

void CSampleHatch::SetGradient(const HatchFill& fill) {
  hatch_.setHatchObjectType(DvDbHatch::kGradientObject);
  hatch_.setGradient(fill.name);
  hatch_.setGradientOneColorMode(fill.HasOneColor());
  // With a single colour, the second one passed is the default pale yellow, while one-colour mode
  // is on. With none, the hatch's colours are not set at all.
  if (!fill.colors.empty()) hatch_.setGradientColors({fill.Color(0), fill.Color(1)});
  hatch_.setGradientAngle(fill.angle);
  hatch_.setGradientShift(fill.centered ? 0 : 1);
}

ErrorStatus CSampleHatch::SetPattern(const HatchFill& fill) {
  const std::optional<CString> hostFile = QWKHatchGetRegistryHPFileName();
  if (fill.name.IsEmpty() || !hostFile) return eInvalidInput;

  // The host looks a pattern up in its current file only.
  const bool switched = fill.patternFile != *hostFile;
  if (switched) QWKHatchWriteRegistryHPFileName(fill.patternFile);
  // This runs on every return below, after setPattern has done its lookup, so the host gets its
  // own file back even when the pattern is refused.
  const ScopeExit switchBack([&] {
    if (switched) QWKHatchWriteRegistryHPFileName(*hostFile);
  });

  hatch_.setPatternScale(fill.scale);
  hatch_.setPatternAngle(fill.angle);
  if (!fill.IsUserDefined()) return hatch_.setPattern(fill.patternType, fill.name);
  hatch_.setPatternSpace(fill.spacing);
  hatch_.setPatternDouble(fill.isDouble);
  return hatch_.setPattern(fill.patternType, kUserDefinedPattern);
}

void CSampleHatch::Resize(double side) {
  side_ = side;
  // Without this the hatch would keep the loop of the earlier side beside the new one.
  hatch_.removeLoops();
  hatch_.appendLoop(Square(side));
}

ErrorStatus CSampleHatch::SetSide(double side) {
  Resize(side);
  if (const ErrorStatus status = hatch_.evaluateHatch(); status != eOk) return status;
  // Exactly 10,000 lines still pass. Even on a failure the new side and loop stay in place.
  return hatch_.numHatchLines() > kMostLines ? eHatchTooDense : eOk;
}

ErrorStatus CSampleHatch::FindSide() {
  // Gradients and solid fills have no lines to count, so they keep the first side and do not run
  // through all the enlargements.
  const bool hasLines = hatch_.hatchObjectType() != DvDbHatch::kGradientObject &&
                        !EqualsNoCase(hatch_.patternName(), kSolidPattern);
  ErrorStatus status = SetSide(kFirstSide);
  for (int tries = 1; status == eOk && hasLines && hatch_.numHatchLines() < kFewestLines; ++tries) {
    // After fifty enlargements the side is about 1.7e10. A pattern still too sparse then goes back
    // to 0.5 and is accepted with the lines it has.
    if (tries > kMostEnlargements) return SetSide(kFirstSide);
    status = SetSide(Enlarged(side_, tries));
  }
  return status;
}

ErrorStatus CSampleHatch::WriteTo(DvDbDatabase& database, const DvCmColor& color) const {
  auto definition = std::make_unique<DvDbBlockTableRecord>();
  definition->setName(kBlockName);
  // With the origin in the middle, the square is centred on its insertion point: a side of 5.5
  // puts it at 2.75, 2.75.
  definition->setOrigin({side_ / 2, side_ / 2});
  if (const auto block = AddRecord(database, std::move(definition))) {
    // The hatch is cloned because the block takes ownership of its entities, and this sample keeps
    // its own.
    std::unique_ptr<DvDbEntity> entities[] = {Outline(side_), Clone(hatch_)};
    for (auto& entity : entities) {
      entity->setColor(color);
      if (const auto added = block->appendDvDbEntity(std::move(entity)); !added)
        return added.status();
    }
  } else {
    return block.status();
  }
  // Without a current database the target is the database itself, so both units are the same.
  const DvDbDatabase& target = dvCurrentDatabase() ? *dvCurrentDatabase() : database;
  return DvTcInsertBlockReference(kBlockName, database, database.insunits(), target.insunits(), {},
                                  0)
      .status;
}
