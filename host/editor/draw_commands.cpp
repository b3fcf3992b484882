// The commands that draw plain entities, with the drawing's current settings.
#include "host/editor/draw_commands.h"

#include "host/db/block_record.h"
#include "host/db/curves.h"
#include "host/db/dimensions.h"
#include "host/db/records.h"
#include "host/db/text.h"
#include "host/editor/editor.h"

namespace {

using enum CommandOutcome;

CommandOutcome DrawPoint(DvEdInput& input) {
  const std::optional<DvGePoint3d> position = input.getPoint(L"Point");
  return position ? dvedDrawEntity(std::make_unique<DvDbPoint>(*position)) : kCancelled;
}

// A line to each further point, for as long as there are any.
CommandOutcome DrawLines(DvEdInput& input) {
  const DvGePoint3dArray points = input.getPoints();
  CommandOutcome outcome = kCancelled;
  for (size_t i = 1; i < points.size() && outcome != kFailed; ++i) {
    outcome = dvedDrawEntity(std::make_unique<DvDbLine>(points[i - 1], points[i]));
  }
  return outcome;
}

CommandOutcome DrawPolyline(DvEdInput& input) {
  std::vector<DvDbPolyline::Vertex> vertices;
  for (const DvGePoint3d& point : input.getPoints()) vertices.push_back({point});
  if (vertices.size() < 2) return kCancelled;
  return dvedDrawEntity(std::make_unique<DvDbPolyline>(std::move(vertices), /*closed=*/false));
}

// The centre, the start, and a point in the direction of the end.
CommandOutcome DrawArc(DvEdInput& input) {
  const DvGePoint3dArray points = input.getPoints(3);
  if (points.size() < 3) return kCancelled;
  const DvGeVector3d start = points[1] - points[0], end = points[2] - points[0];
  return dvedDrawEntity(
      std::make_unique<DvDbArc>(points[0], start.length(), start.angle(), end.angle()));
}

// The centre, the end of one axis, and how long the other half axis is. The longer of the two is
// the major axis, so that the ratio of an ellipse is never above 1.
CommandOutcome DrawEllipse(DvEdInput& input) {
  const DvGePoint3dArray points = input.getPoints(2);
  const auto other = points.size() < 2 ? std::nullopt : input.getDistance(L"Other axis", points[0]);
  if (!other) return kCancelled;
  DvGeVector3d axis = points[1] - points[0];
  // An upright axis would draw as no ellipse, and turning it a quarter as none at all.
  if (axis.length() > 0 && axis.lengthInPlan() == 0) {
    dvutPrintf(L"The end of the axis must differ from the centre in plan.\n");
    return kFailed;
  }
  double ratio = *other / axis.length();
  if (ratio <= 0 || !std::isfinite(ratio)) {
    dvutPrintf(L"Both axes must be longer than zero.\n");
    return kFailed;
  }
  if (ratio > 1) {
    // A quarter turn, written so that it makes no negative zero.
    axis = DvGeVector3d{0 - axis.y, axis.x}.normal() * *other;
    ratio = 1 / ratio;
  }
  return dvedDrawEntity(std::make_unique<DvDbEllipse>(points[0], axis, ratio));
}

template <class Entity, size_t kMostPoints>
CommandOutcome DrawInDimStyle(DvEdInput& input) {
  DvGePoint3dArray points = input.getPoints(kMostPoints);
  if (points.size() < 2) return kCancelled;
  auto entity = std::make_unique<Entity>();
  entity->setDimensionStyle(dvCurrentDatabase()->dimstyle());
  entity->setPoints(std::move(points));
  return dvedDrawEntity(std::move(entity));
}

CommandOutcome DrawCircle(DvEdInput& input) {
  const std::optional<DvGePoint3d> center = input.getPoint(L"Centre");
  const std::optional<double> radius =
      center ? input.getDistance(L"Radius", *center) : std::nullopt;
  if (!radius) return kCancelled;
  if (*radius <= 0 || !std::isfinite(*radius)) {
    dvutPrintf(L"The radius must be greater than zero.\n");
    return kFailed;
  }
  return dvedDrawEntity(std::make_unique<DvDbCircle>(*center, *radius));
}

// The text style gives the height: its fixed one, or else the one that it was last used with.
template <class Text, auto kSetWords>
CommandOutcome DrawText(DvEdInput& input) {
  const std::optional<DvGePoint3d> start = input.getPoint(L"Start point");
  const std::optional<CString> words = start ? input.getText(L"Text") : std::nullopt;
  if (!words || words->IsEmpty()) return kCancelled;
  const DvDbObjectId style = dvCurrentDatabase()->textstyle();
  const DvDbTextStyleSettings& settings = Peek<DvDbTextStyleTableRecord>(style)->settings();
  auto text = std::make_unique<Text>();
  text->setPosition(*start);
  (*text.*kSetWords)(*words);
  text->setTextStyle(style);
  const double height = settings.textSize > 0 ? settings.textSize : settings.priorSize;
  if (height > 0) text->setHeight(height);
  return dvedDrawEntity(std::move(text));
}

const DvEdCommand kCommands[] = {
    {L"POINT", DrawPoint},
    {L"LINE", DrawLines},
    {L"PLINE", DrawPolyline},
    {L"CIRCLE", DrawCircle},
    {L"ARC", DrawArc},
    {L"ELLIPSE", DrawEllipse},
    {L"TEXT", DrawText<DvDbText, &DvDbText::setTextString>},
    {L"MTEXT", DrawText<DvDbMText, &DvDbMText::setContents>},
    {L"DIMENSION", DrawInDimStyle<DvDbRotatedDimension, 2>},
    {L"LEADER", DrawInDimStyle<DvDbLeader, SIZE_MAX>},
};

}  // namespace

CommandOutcome dvedDrawEntity(std::unique_ptr<DvDbEntity> entity) {
  entity->setDatabaseDefaults(*dvCurrentDatabase());
  const auto added = AppendToModelSpace(*dvCurrentDatabase(), std::move(entity));
  // Such as a text of a style whose height, times its width factor, leaves the finite numbers.
  if (added.status() == eInvalidInput) dvutPrintf(L"\nIt would be too large to draw.\n");
  return added ? kDone : kFailed;
}
