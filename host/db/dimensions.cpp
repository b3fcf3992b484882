#include "host/db/dimensions.h"

#include <algorithm>

#include "host/db/dim_style.h"
#include "host/db/records.h"
#include "host/db/reserved_strings.h"
#include "platform/text/format.h"

DV_DEFINE_CLASS(DvDbDimStyledEntity, DvDbEntity);
DV_DEFINE_CLASS(DvDbDimension, DvDbDimStyledEntity);
DV_DEFINE_CLASS(DvDbRotatedDimension, DvDbDimension);
DV_DEFINE_CLASS(DvDb2LineAngularDimension, DvDbDimension);
DV_DEFINE_CLASS(DvDbDiametricDimension, DvDbDimension);
DV_DEFINE_CLASS(DvDbRadialDimension, DvDbDimension);
DV_DEFINE_CLASS(DvDbOrdinateDimension, DvDbDimension);
DV_DEFINE_CLASS(DvDbLeader, DvDbDimStyledEntity);
DV_DEFINE_CLASS(DvDbFcf, DvDbDimStyledEntity);

namespace {

constexpr int32_t kMostDecimals = 8;
constexpr double kDegreesPerRadian = 180 / kPi;

CString Rounded(double value, int32_t decimals) {
  return Format(Format(L"%%.%df", std::clamp(decimals, 0, kMostDecimals)), value);
}

CString LengthText(double length, const DvDbDimVariables& style) {
  return Rounded(length * style.dimlfac, style.dimdec) + style.dimpost;
}

DvGePoint3d Midpoint(const DvGePoint3d& a, const DvGePoint3d& b) { return a + (b - a) * 0.5; }

}  // namespace

DvGePoint3d DvDbDimStyledEntity::point(size_t index) const {
  return index < points_.size() ? points_[index] : DvGePoint3d();
}

const DvDbDimVariables& DvDbDimStyledEntity::styleVariables() const {
  static const DvDbDimVariables kDefaults;
  const DvDbDatabase* drawing = style_.database();
  if (!drawing) return kDefaults;
  const auto* style = Peek<DvDbDimStyleTableRecord>(drawing->getDimstyleChildId(isA(), style_));
  return style ? style->variables() : kDefaults;
}

void DvDbDimStyledEntity::completeFor(const DvDbDatabase& database) {
  DvDbEntity::completeFor(database);
  if (!style_.isNull()) return;
  write(style_, FindRecord<DvDbDimStyleTableRecord>(
                    database, dvdbGetReservedString(ReservedString::kStandard)));
}

void DvDbDimStyledEntity::worldDraw(DvGiWorldDraw& draw) const {
  const DvDbDimVariables& style = styleVariables();
  const Figure parts = figure(style);
  const DvGePoint3dArray& line = parts.line;
  const auto drawArrow = [&](const DvDbArrow& own, size_t tip, size_t from) {
    const DvDbArrow& arrow = isKindOf(DvDbLeader::desc()) ? style.dimldrblk
                             : style.dimsah               ? own
                                                          : style.dimblk;
    arrow.worldDraw(draw, line[tip], line[from], style.dimasz * style.dimscale);
  };

  draw.setColor(style.dimclrd);
  draw.polyline(line);
  if (parts.startArrow && line.size() > 1) drawArrow(style.dimblk1, 0, 1);
  if (parts.endArrow && line.size() > 1) drawArrow(style.dimblk2, line.size() - 1, line.size() - 2);
  if (parts.text.IsEmpty()) return;
  draw.setColor(style.dimclrt);
  draw.text({.position = parts.textPosition + DvGeVector3d{1, 1} * (style.dimgap * style.dimscale),
             .height = style.dimtxt * style.dimscale,
             .text = parts.text});
}

void DvDbDimStyledEntity::transformBy(const DvGeMatrix3d& transform) {
  for (DvGePoint3d& point : edit(points_)) point = transform * point;
}

DvDbDescription DvDbDimStyledEntity::describe() const {
  const Figure parts = figure(styleVariables());
  return {parts.kind, {{L"style", RecordName(style_)}, {L"text", parts.text}}};
}

void DvDbDimStyledEntity::visitFields(DvDbFieldVisitor& visit) {
  DvDbEntity::visitFields(visit);
  visit(L"style", style_, DvDbDimStyleTableRecord::desc());
  visit(L"Point", points_);
}

auto DvDbRotatedDimension::figure(const DvDbDimVariables& style) const -> Figure {
  return {.line = {point(0), point(1)},
          .text = LengthText((point(1) - point(0)).length(), style),
          .textPosition = Midpoint(point(0), point(1))};
}

auto DvDb2LineAngularDimension::figure(const DvDbDimVariables& style) const -> Figure {
  const double cosine = (point(0) - point(1)).normal().dot((point(2) - point(1)).normal());
  const double degrees = std::acos(std::clamp(cosine, -1.0, 1.0)) * kDegreesPerRadian;
  return {.line = {point(0), point(1), point(2)},
          .text = Rounded(degrees, style.dimadec) + L"°",
          .textPosition = Midpoint(point(0), point(2))};
}

auto DvDbDiametricDimension::figure(const DvDbDimVariables& style) const -> Figure {
  return {.line = {point(0), point(1)},
          .text = CString(L"Ø") + LengthText((point(1) - point(0)).length(), style),
          .textPosition = Midpoint(point(0), point(1))};
}

auto DvDbRadialDimension::figure(const DvDbDimVariables& style) const -> Figure {
  return {.line = {point(0), point(1)},
          .startArrow = false,
          .text = CString(L"R") + LengthText((point(1) - point(0)).length(), style),
          .textPosition = Midpoint(point(0), point(1))};
}

auto DvDbOrdinateDimension::figure(const DvDbDimVariables& style) const -> Figure {
  return {.line = {point(0), point(1)},
          .startArrow = false,
          .endArrow = false,
          .text = LengthText(point(0).x, style),
          .textPosition = point(1)};
}

auto DvDbLeader::figure(const DvDbDimVariables&) const -> Figure {
  return {.kind = L"leader", .line = points(), .endArrow = false};
}

auto DvDbFcf::figure(const DvDbDimVariables& style) const -> Figure {
  const DvGiText lettering{.height = style.dimtxt, .text = text_};
  const DvGeVector3d along = DvGeVector3d{lettering.width() + 2 * style.dimgap, 0} * style.dimscale;
  const DvGeVector3d up = DvGeVector3d{0, style.dimtxt + 2 * style.dimgap} * style.dimscale;
  const DvGePoint3d corner = point(0);
  return {.kind = L"tolerance",
          .line = {corner, corner + along, corner + along + up, corner + up, corner},
          .startArrow = false,
          .endArrow = false,
          .text = text_,
          .textPosition = corner};
}

void DvDbFcf::visitFields(DvDbFieldVisitor& visit) {
  DvDbDimStyledEntity::visitFields(visit);
  visit(L"text", text_);
}
