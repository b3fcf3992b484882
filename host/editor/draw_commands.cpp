// The commands that draw plain entities, with the drawing's current settings.
#include "host/db/block_record.h"
#include "host/db/curves.h"
#include "host/db/records.h"
#include "host/db/text.h"
#include "host/editor/commands.h"
#include "host/editor/editor.h"

namespace {

using enum CommandOutcome;

CommandOutcome Draw(std::unique_ptr<DvDbEntity> entity) {
  entity->setDatabaseDefaults(*dvCurrentDatabase());
  return AppendToModelSpace(*dvCurrentDatabase(), std::move(entity)) ? kDone : kFailed;
}

// A line to each further point, for as long as there are any.
CommandOutcome DrawLines(DvEdInput& input) {
  CommandOutcome outcome = kCancelled;
  std::optional<DvGePoint3d> from = input.getPoint(L"First point");
  while (from && outcome != kFailed) {
    const std::optional<DvGePoint3d> to = input.getPoint(L"Next point");
    if (to) outcome = Draw(std::make_unique<DvDbLine>(*from, *to));
    from = to;
  }
  return outcome;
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
  return Draw(std::make_unique<DvDbCircle>(*center, *radius));
}

// The text style gives the height: its fixed one, or else the one that it was last used with.
CommandOutcome DrawText(DvEdInput& input) {
  const std::optional<DvGePoint3d> start = input.getPoint(L"Start point");
  const std::optional<CString> words = start ? input.getText(L"Text") : std::nullopt;
  if (!words || words->IsEmpty()) return kCancelled;
  const DvDbObjectId style = dvCurrentDatabase()->textstyle();
  const DvDbTextStyleSettings& settings = Peek<DvDbTextStyleTableRecord>(style)->settings();
  auto text = std::make_unique<DvDbText>();
  text->setPosition(*start);
  text->setTextString(*words);
  text->setTextStyle(style);
  const double height = settings.textSize > 0 ? settings.textSize : settings.priorSize;
  if (height > 0) text->setHeight(height);
  return Draw(std::move(text));
}

const DvEdCommand kLine(L"LINE", DrawLines);
const DvEdCommand kCircle(L"CIRCLE", DrawCircle);
const DvEdCommand kText(L"TEXT", DrawText);

}  // namespace
