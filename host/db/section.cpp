/*
 * Draws a section line with its name and two arrows, and describes, moves and checks the section.
 * The direction of sight is not stored but worked out from the two end points whenever it is
 * drawn. Marks scale with the length of the line.
 */
#include "host/db/section.h"

#include <algorithm>

#include "host/db/arrow.h"
#include "host/util/utilities.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbSection, DvDbEntity);

namespace {

// As parts of the section's length.
constexpr double kArrowLength = 0.1;
constexpr double kMarkSize = 0.04;

// "Flat.Fill.color:1" for each field that is not as in a new section.
CStringArray ChangedSettings(const DvDbSectionSettings& settings) {
  // One new look serves as the yardstick for every pair of type and geometry. A field that equals
  // one of its entries is left out, so an untouched section yields an empty list.
  const auto defaults = DvDbSectionLook().fieldTexts();
  CStringArray changed;
  for (const SectionType type : kSectionTypes) {
    for (const SectionGeometry geometry : kSectionGeometries) {
      for (const auto& field : settings.look(type, geometry).fieldTexts()) {
        if (std::ranges::count(defaults, field) > 0) continue;
        changed.push_back(
            Format(L"%s.%s.%s:%s", NameOf(type), NameOf(geometry), field.name, field.text));
      }
    }
  }
  return changed;
}

}  // namespace

void DvDbSection::setIndicatorTransparency(int32_t transparency) {
  // Out of range values are pulled to the nearest limit, so -5 is stored as 0 and the range that
  // hasSoundFields asks for holds.
  write(transparency_, std::clamp(transparency, 0, kFullyTransparent));
}

void DvDbSection::worldDraw(DvGiWorldDraw& draw) const {
  const DvGeVector3d along = end_ - start_;
  // The line turned a quarter to the left and just as long in plan, which lets the constants act
  // as parts of its length. From (0,0) to (10,0) sight is (0,10), the end strokes are 1 long and
  // the text is 0.4 high.
  const DvGeVector3d sight{-along.y, along.x};
  const double size = along.length() * kMarkSize;
  draw.polyline(
      DvGePoint3dArray{start_ + sight * kArrowLength, start_, end_, end_ + sight * kArrowLength});
  draw.text({.position = start_ + (along + sight) * kMarkSize,
             .height = size,
             .rotation = along.angle(),
             .text = name_});
  // Set after the line and the name, so that only the arrows take the fill colour.
  draw.setColor(fillColor_);
  for (const DvGePoint3d& foot : {start_, end_}) {
    DvDbArrow().worldDraw(draw, foot + sight * (kArrowLength + kMarkSize), foot, size);
  }
}

void DvDbSection::transformBy(const DvGeMatrix3d& transform) {
  // Moving the end points is enough. Even after a mirroring, sight lies to the left of the way
  // from start to end.
  write(start_, transform * start_);
  write(end_, transform * end_);
}

DvDbDescription DvDbSection::describe() const {
  DvDbDescription description{L"section",
                              {{L"name", name_},
                               {L"transparency", ToFieldText(transparency_)},
                               {L"fill", fillColor_.toText()},
                               {L"type", NameOf(settings_.currentSectionType())}}};
  if (const CStringArray changed = ChangedSettings(settings_); !changed.empty()) {
    description.details.emplace_back(L"settings", DvUt::MakeDelimitedString(changed, L";"));
  }
  return description;
}

bool DvDbSection::hasSoundFields() const {
  return transparency_ >= 0 && transparency_ <= kFullyTransparent &&
         !NameOf(settings_.currentSectionType()).empty();
}

void DvDbSection::visitFields(DvDbFieldVisitor& visit) {
  DvDbEntity::visitFields(visit);
  visit(L"name", name_);
  visit(L"start", start_);
  visit(L"end", end_);
  visit(L"transparency", transparency_);
  visit(L"fill", fillColor_);
  // Called directly, without a label of its own, so the settings use the same visitor as the
  // fields above.
  settings_.visitFields(visit);
}
