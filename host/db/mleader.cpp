/*
 * Draws a multileader from its vertices and the settings that result from its style and its own
 * overrides. worldDraw first derives the side the leader points to and the landing point, and then
 * passes both on, so that line, text and block meet at the same spot. Nothing derived is stored:
 * drawing and describing merge the settings anew each time, and a change to the style shows at the
 * next drawing.
 */
#include "host/db/mleader.h"

#include "host/db/annotation_blocks.h"
#include "host/db/block_record.h"
#include "host/db/dictionary.h"
#include "host/db/reserved_strings.h"

DV_DEFINE_CLASS(DvDbMLeader, DvDbEntity);

namespace {

// Used as factors as well as names: the dogleg's length is multiplied by the direction.
constexpr double kRightwards = 1, kLeftwards = -1;

// A curve from the first point to the last that is drawn towards the others.
DvGePoint3dArray Smoothed(DvGePoint3dArray points) {
  // Each round replaces a segment by the points at a quarter and three quarters of it, which cuts
  // the corners, and keeps both ends. The number of points doubles, so 3 become 6, 12 and then 24.
  // The array must not be empty.
  constexpr int kRounds = 3;
  constexpr double kCut = 0.25;
  for (int round = 0; round < kRounds; ++round) {
    DvGePoint3dArray cut = {points.front()};
    for (size_t i = 1; i < points.size(); ++i) {
      const DvGeVector3d step = (points[i] - points[i - 1]) * kCut;
      cut.insert(cut.end(), {points[i - 1] + step, points[i] - step});
    }
    cut.push_back(points.back());
    points = std::move(cut);
  }
  return points;
}

void DrawLeader(DvGiWorldDraw& draw, const DvDbMLeaderSettings& style,
                const DvGePoint3dArray& vertices, const DvGePoint3d& end) {
  if (style.leaderLineType == LeaderType::kInvisible) return;
  DvGePoint3dArray line =
      style.leaderLineType == LeaderType::kSpline ? Smoothed(vertices) : vertices;
  // Added after the smoothing, so that the dogleg or landing is not rounded off. Without a dogleg
  // it repeats the last vertex.
  line.push_back(end);
  draw.setColor(style.leaderLineColor);
  draw.polyline(line);
  // Even in a smoothed line the second point lies on the first segment, so the arrow keeps that
  // segment's direction.
  style.arrowSymbol.worldDraw(draw, line[0], line[1], style.arrowSize * style.scale);
}

// How far above the base line the leader lands, in text heights.
double LandingHeight(TextAttachment attachment) {
  using enum TextAttachment;
  if (attachment == kTopOfTop) return 1;
  const bool middle =
      attachment == kMiddleOfTop || attachment == kMiddle || attachment == kMiddleOfBottom;
  return middle ? 0.5 : 0;
}

void DrawText(DvGiWorldDraw& draw, const DvDbMLeaderSettings& style, std::wstring_view contents,
              const DvGePoint3d& landing, double direction) {
  if (contents.empty()) return;
  DvGiText text{.height = style.textHeight * style.scale, .text = contents};
  const double gap = style.landingGap * style.scale;
  // A leader that runs rightwards meets the left side of the text, so the left attachment applies,
  // and the other way round.
  const bool rightwards = direction == kRightwards;
  const double height =
      LandingHeight(rightwards ? style.textLeftAttachment : style.textRightAttachment);
  // Leftwards, the text is moved by its own width as well: a gap of 2 and a width of 10 give -12.
  // The width is asked for only after height and contents are set.
  text.position =
      landing + DvGeVector3d{rightwards ? gap : -gap - text.width(), -height * text.height};
  draw.setColor(style.textColor);
  draw.text(text);
}

void DrawBlock(DvGiWorldDraw& draw, const DvDbMLeaderSettings& style, const DvGePoint3d& landing,
               double direction) {
  const DvGeMatrix3d shape = DvGeMatrix3d::rotation(style.blockRotation) *
                             DvGeMatrix3d::scaling(DvGeScale3d::uniform(style.scale));
  DvGeVector3d offset = landing.asVector();
  // Measured with rotation and scale applied but before the move, so the box is relative to the
  // block's origin.
  const DvDbExtents extents = AnnotationBlockExtents(style.blockId, shape);
  if (style.blockConnectionType == BlockConnection::kExtents && !extents.isEmpty()) {
    const DvGePoint3d &low = extents.minPoint(), &high = extents.maxPoint();
    // Brings the middle of the near side to the landing. Rightwards, a box from (1, 0) to (5, 4)
    // has (1, 2) put there. In the other cases the block's origin goes to the landing.
    offset = landing - DvGePoint3d{direction == kRightwards ? low.x : high.x, (low.y + high.y) / 2};
  }
  draw.setColor(style.blockColor);
  DrawAnnotationBlock(draw, style.blockId, DvGeMatrix3d::translation(offset) * shape);
}

}  // namespace

DvDbMLeaderSettings DvDbMLeader::getOverridedMLeaderStyle() const {
  const auto* style = Peek<DvDbMLeaderStyle>(style_);
  // A null style, or one that cannot be looked up, leaves the default settings as the base for the
  // overrides.
  DvDbMLeaderSettings settings = style ? style->settings() : DvDbMLeaderSettings();
  const auto take = [](auto& setting, const auto& own) { setting = own.value_or(setting); };
  take(settings.contentType, overrides_.contentType);
  take(settings.leaderLineType, overrides_.leaderLineType);
  take(settings.enableDogleg, overrides_.enableDogleg);
  take(settings.landingGap, overrides_.landingGap);
  take(settings.textLeftAttachment, overrides_.textLeftAttachment);
  take(settings.textRightAttachment, overrides_.textRightAttachment);
  take(settings.blockConnectionType, overrides_.blockConnectionType);
  take(settings.scale, overrides_.scale);
  // The block has no optional around it; a null id means that the style's block applies.
  if (!overrides_.blockId.isNull()) settings.blockId = overrides_.blockId;
  return settings;
}

void DvDbMLeader::completeFor(const DvDbDatabase& database) {
  DvDbEntity::completeFor(database);
  // A style that was already chosen is kept; only a missing one becomes the standard style of this
  // database.
  if (!style_.isNull()) return;
  const auto* styles = Peek<DvDbDictionary>(database.mleaderStyleDictionaryId());
  if (styles) write(style_, styles->getAt(dvdbGetReservedString(ReservedString::kStandard)));
}

void DvDbMLeader::worldDraw(DvGiWorldDraw& draw) const {
  // The direction below reads the last two vertices, and the arrow needs two points.
  if (vertices_.size() < 2) return;
  const DvDbMLeaderSettings style = getOverridedMLeaderStyle();
  // The last segment decides, and a vertical one counts as rightwards.
  const double direction = vertices_.back().x < vertices_.end()[-2].x ? kLeftwards : kRightwards;
  const bool dogleg =
      style.enableLanding && style.enableDogleg && style.leaderLineType == LeaderType::kStraight;
  // Only x is given, so the dogleg is horizontal. Leftwards, a length of 8 at scale 2 moves the
  // landing by -16.
  const DvGePoint3d landing =
      vertices_.back() + DvGeVector3d{dogleg ? direction * style.doglegLength * style.scale : 0};

  DrawLeader(draw, style, vertices_, landing);
  if (style.contentType == MLeaderContent::kText) DrawText(draw, style, text_, landing, direction);
  if (style.contentType == MLeaderContent::kBlock) DrawBlock(draw, style, landing, direction);
}

void DvDbMLeader::transformBy(const DvGeMatrix3d& transform) {
  // Only the vertices change. Text height, gaps, scale and block rotation stay as the settings
  // have them.
  for (DvGePoint3d& vertex : edit(vertices_)) vertex = transform * vertex;
}

DvDbDescription DvDbMLeader::describe() const {
  // Taken from the merged settings, so an overridden scale or block is the one listed.
  const DvDbMLeaderSettings style = getOverridedMLeaderStyle();
  DvDbDescription description{
      L"mleader", {{L"style", MLeaderStyleName(style_)}, {L"scale", ListedText(style.scale)}}};
  if (style.contentType == MLeaderContent::kText) description.details.emplace_back(L"text", text_);
  if (style.contentType == MLeaderContent::kBlock) {
    description.details.emplace_back(L"block", RecordName(style.blockId));
  }
  return description;
}

void DvDbMLeaderOverrides::visitFields(DvDbFieldVisitor& visit) {
  visit(L"contentType", contentType);
  visit(L"leaderLineType", leaderLineType);
  visit(L"enableDogleg", enableDogleg);
  visit(L"landingGap", landingGap);
  visit(L"textLeftAttachment", textLeftAttachment);
  visit(L"textRightAttachment", textRightAttachment);
  visit(L"blockConnectionType", blockConnectionType);
  visit(L"scale", scale);
  visit(L"block", blockId, DvDbBlockTableRecord::desc());
}

void DvDbMLeader::visitFields(DvDbFieldVisitor& visit) {
  DvDbEntity::visitFields(visit);
  visit(L"style", style_, DvDbMLeaderStyle::desc());
  visit(L"text", text_);
  overrides_.visitFields(visit);
  visit(L"Vertex", vertices_);
}
