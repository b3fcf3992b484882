/*
 * Turns one record of a .dxf text into a host entity. MakeDxfEntity finds a maker by the record's
 * type, and the maker reads geometry and text by group code. Entities with coordinates in a plane
 * of their own pass through FromOwnPlane. Colour, line weight and linetype scale are set
 * afterwards in one place, with the new entity's own values as fallbacks.
 */
#include "host/db/files/dxf_entities.h"

#include <algorithm>

#include "host/db/block_reference.h"
#include "host/db/curves.h"

namespace {

using enum DxfCode;
using Entity = std::unique_ptr<DvDbEntity>;

constexpr int32_t kClosedPolyline = 0x1;
enum AttributeFlag : int32_t { kInvisible = 0x1, kConstant = 0x2, kPreset = 0x8 };
// The order gives the numbers that the file writes, 0 to 5 here and 0 to 3 below, so it must stay
// as it is.
enum HorizontalAlignment : int32_t { kLeft, kCenter, kRight, kAligned, kMiddle, kFit };
enum VerticalAlignment : int32_t { kBaseLine, kBottom, kHalfway, kTop };
constexpr int64_t kColorByBlock = 0, kColorByLayer = 256;

// A missing normal reads as 1 and so faces up. Only the sign counts, so a tilted plane is read as
// a level one.
bool FacesDown(const DxfRecord& record) { return record.real(kNormalZ, 1) < 0; }

// Most flat entities have coordinates of their own, which are mirrored when they face down.
Entity FromOwnPlane(const DxfRecord& record, Entity entity) {
  // Negating X and Z together is a half turn about the Y axis, not a reflection: (3, 2, 0) becomes
  // (-3, 2, 0).
  if (FacesDown(record)) entity->transformBy(DvGeMatrix3d::scaling({-1, 1, -1}));
  return entity;
}

Entity MakePoint(const DxfRecord& record) {
  return std::make_unique<DvDbPoint>(record.point(kPoint));
}

Entity MakeLine(const DxfRecord& record) {
  return std::make_unique<DvDbLine>(record.point(kPoint), record.point(kSecondPoint));
}

Entity MakeCircle(const DxfRecord& record) {
  return FromOwnPlane(record,
                      std::make_unique<DvDbCircle>(record.point(kPoint), record.real(kSize)));
}

Entity MakeArc(const DxfRecord& record) {
  return FromOwnPlane(record,
                      std::make_unique<DvDbArc>(record.point(kPoint), record.real(kSize),
                                                record.angle(kAngle), record.angle(kEndAngle)));
}

Entity MakeEllipse(const DxfRecord& record) {
  constexpr double kRoundedFullTurn = 1e-5;
  double start = record.real(kFirstReal), end = record.real(kSecondReal, kTwoPi);
  // The file rounds its numbers. From a start of 0, an end of 6.283185 misses the full turn by
  // about 3e-7 and still counts as one, passed on as equal start and end.
  if (std::abs(end - start - kTwoPi) < kRoundedFullTurn) end = start;
  // Centre and axis are world coordinates, so facing down only reverses the parameters: 0.5 to 2
  // becomes -2 to -0.5. std::exchange hands out the old end while it stores the negated start.
  if (FacesDown(record)) start = -std::exchange(end, -start);
  return std::make_unique<DvDbEllipse>(record.point(kPoint), record.point(kSecondPoint).asVector(),
                                       record.real(kSize, 1), start, end);
}

// The codes repeat for each vertex, so the groups are walked in file order; a lookup by code would
// find only the first. A group 10 opens a vertex, and Y and bulge go to the vertex opened last.
Entity MakePolyline(const DxfRecord& record) {
  const double elevation = record.real(kElevation);
  std::vector<DvDbPolyline::Vertex> vertices;
  for (const DxfGroup& group : record.groups()) {
    if (group.code == kPoint) vertices.push_back({.point = {record.real(group), 0, elevation}});
    if (vertices.empty()) continue;
    if (group.code == kPointY) vertices.back().point.y = record.real(group);
    if (group.code == kSecondReal) vertices.back().bulge = record.real(group);
  }
  return FromOwnPlane(record, std::make_unique<DvDbPolyline>(
                                  std::move(vertices), record.integer(kFlags) & kClosedPolyline));
}

// The host's lettering has its own widths, so an aligned text is placed from its alignment point.
DvGePoint3d TextStart(const DxfRecord& record, const DvDbText& text, DxfCode verticalCode) {
  const int32_t across = record.integer(kHorizontalAlignment), up = record.integer(verticalCode);
  // Aligned and fitted texts start at the first point, like left ones on the base line. The others
  // need the second point and fall back to the first without it.
  if ((across == kLeft && up == kBaseLine) || across == kAligned || across == kFit ||
      !record.has(kSecondPoint)) {
    return record.point(kPoint);
  }
  const double width = DvGiText{.height = text.height(), .text = text.textString()}.width();
  const double left = across == kLeft ? 0 : across == kRight ? 1 : 0.5;
  const double below = across == kMiddle || up == kHalfway ? 0.5 : up == kTop ? 1 : 0;
  // The offset turns with the text. A right, top text 10 wide and 2 high, unrotated and aligned at
  // (20, 5), starts at (10, 3).
  return record.point(kSecondPoint) -
         DvGeVector3d{width * left, text.height() * below}.rotatedBy(text.rotation());
}

void ReadText(const DxfRecord& record, DvDbText& text, DxfCode verticalCode) {
  text.setTextString(record.text(kText)
                         .Replace(L"%%d", L"\u00B0")
                         .Replace(L"%%p", L"\u00B1")
                         .Replace(L"%%c", L"\u00D8"));
  text.setHeight(record.real(kSize, text.height()));
  text.setRotation(record.angle(kAngle));
  // This comes last, since TextStart measures with the string, height and rotation set above.
  text.setPosition(TextStart(record, text, verticalCode));
}

Entity MakeText(const DxfRecord& record) {
  auto text = std::make_unique<DvDbText>();
  ReadText(record, *text, kVerticalAlignment);
  return FromOwnPlane(record, std::move(text));
}

Entity MakeAttributeDefinition(const DxfRecord& record) {
  auto definition = std::make_unique<DvDbAttributeDefinition>();
  ReadText(record, *definition, kAttributeVerticalAlignment);
  const int32_t flags = record.integer(kFlags);
  definition->editSettings() = {.tag = record.name(kName),
                                .prompt = record.text(kMoreText),
                                .invisible = (flags & kInvisible) != 0,
                                .constant = (flags & kConstant) != 0,
                                .preset = (flags & kPreset) != 0};
  return FromOwnPlane(record, std::move(definition));
}

// An attribute has the groups of a definition.
Entity MakeAttribute(const DxfRecord& record) {
  auto attribute = std::make_unique<DvDbAttribute>();
  // MakeAttributeDefinition has already applied FromOwnPlane, so it is not applied again. The cast
  // holds because that maker returns no other type.
  attribute->setAttributeFromBlock(
      static_cast<DvDbAttributeDefinition&>(*MakeAttributeDefinition(record)), {});
  return attribute;
}

Entity MakeParagraph(const DxfRecord& record) {
  std::string contents;
  for (const DxfGroup& group : record.groups()) {
    // Long contents are spread over several groups. They are joined as bytes and decoded once, so
    // that a character or an escape split between two groups stays whole.
    if (group.code == kMoreText || group.code == kText) contents += group.value;
  }
  auto text = std::make_unique<DvDbMText>();
  text->setContents(record.decode(contents));
  text->setPosition(record.point(kPoint));
  text->setHeight(record.real(kSize, text->height()));
  text->setWidth(record.real(kFirstReal));
  text->setAttachment(DvDbMText::AttachmentPoint{record.integer(kMoreFlags, DvDbMText::kTopLeft)});
  text->setRotation(record.has(kSecondPoint) ? record.point(kSecondPoint).asVector().angle()
                                             : record.angle(kAngle));
  return text;
}

Entity MakeInsert(const DxfRecord& record) {
  const auto factor = [&](DxfCode code) {
    const double value = record.real(code, 1);
    return std::isnormal(value) ? value : 1;  // writers of flat drawings leave Z at zero
  };
  auto reference = std::make_unique<DvDbBlockReference>(record.point(kPoint), DvDbObjectId());
  reference->setScaleFactors({factor(kFirstReal), factor(kSecondReal), factor(kThirdReal)});
  reference->setRotation(record.angle(kAngle));
  return FromOwnPlane(record, std::move(reference));
}

// The types are compared exactly; the scanner has already put the record's type in upper case.
constexpr std::pair<std::wstring_view, Entity (*)(const DxfRecord&)> kMakers[] = {
    {L"LINE", MakeLine},        {L"POINT", MakePoint},
    {L"CIRCLE", MakeCircle},    {L"ARC", MakeArc},
    {L"ELLIPSE", MakeEllipse},  {L"LWPOLYLINE", MakePolyline},
    {L"TEXT", MakeText},        {L"MTEXT", MakeParagraph},
    {L"INSERT", MakeInsert},    {L"ATTDEF", MakeAttributeDefinition},
    {L"ATTRIB", MakeAttribute},
};

}  // namespace

std::unique_ptr<DvDbEntity> MakeDxfEntity(const DxfRecord& record) {
  for (const auto& [type, make] : kMakers) {
    if (record.type() != type) continue;
    Entity entity = make(record);
    entity->setColor(DxfColor(record, entity->color()));
    entity->setLineWeight(DxfLineWeight(record, entity->lineWeight()));
    if (const double scale = record.real(kLinetypeScale); scale > 0)
      entity->setLinetypeScale(scale);
    return entity;
  }
  return nullptr;
}

// A true colour goes before an index. A missing index reads as 256 and gives the fallback, as do
// higher ones; -7 and 7 both give index 7. The index is widened to 64 bits so that the absolute
// value of the lowest 32-bit number fits.
DvCmColor DxfColor(const DxfRecord& record, const DvCmColor& fallback) {
  if (record.has(kTrueColor)) {
    return DvCmColor::fromRgb(DvCmRgb::fromPacked(record.integer(kTrueColor)));
  }
  // The sign says whether a layer is off.
  const int64_t index = std::abs(int64_t{record.integer(kColor, kColorByLayer)});
  if (index == kColorByBlock) return DvCmColor(DvCmColor::kByBlock);
  return index < kColorByLayer ? DvCmColor::fromIndex(static_cast<uint8_t>(index)) : fallback;
}

LineWeight DxfLineWeight(const DxfRecord& record, LineWeight fallback) {
  const LineWeight weight{record.integer(kLineweight, fallback)};
  return weight >= kLnWtByLwDefault && weight <= kLnWtHeaviest ? weight : fallback;
}
