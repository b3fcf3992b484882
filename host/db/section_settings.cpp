#include "host/db/section_settings.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::wstring_view kTypeNames[] = {L"Live", L"Flat", L"Solid"};
constexpr std::wstring_view kGeometryNames[] = {L"Boundary", L"Fill", L"Behind", L"Before",
                                                L"Tangents"};

constexpr uint32_t kStroke =
    kSectionColor | kSectionLinetype | kSectionLinetypeScale | kSectionLineWeight;
constexpr uint32_t kShown = kSectionVisibility | kStroke;
constexpr uint32_t kHatched = kSectionHatchVisibility | kSectionHatchPattern | kSectionHatchAngle |
                              kSectionHatchScale | kSectionHatchSpacing;
constexpr uint32_t kSeeThrough = kSectionFaceTransparency | kSectionEdgeTransparency;
// A live section makes no entities, so only the other two types have a use for these.
constexpr uint32_t kFiled = kSectionLayer | kSectionPlotStyle;

constexpr uint32_t kSupported[kSectionTypes.size()][kSectionGeometries.size()] = {
    {kStroke, kShown | kHatched | kSectionFaceTransparency, 0, kShown | kSeeThrough, 0},
    {kStroke | kFiled | kSectionDivisionLines, kShown | kFiled | kHatched,
     kShown | kFiled | kSectionHiddenLine, kShown | kFiled | kSectionHiddenLine, kShown | kFiled},
    {kShown | kFiled, kShown | kFiled | kHatched | kSectionFaceTransparency, kShown | kFiled,
     kShown | kFiled | kSeeThrough, 0},
};

size_t IndexOf(int32_t bit) { return std::countr_zero(static_cast<uint32_t>(bit)); }

}  // namespace

std::wstring_view NameOf(SectionType type) {
  return std::ranges::count(kSectionTypes, type) ? kTypeNames[IndexOf(type)] : L"";
}

std::wstring_view NameOf(SectionGeometry geometry) {
  return std::ranges::count(kSectionGeometries, geometry) ? kGeometryNames[IndexOf(geometry)] : L"";
}

uint32_t dvdbGetSupportedProperties(SectionType type, SectionGeometry geometry) {
  if (NameOf(type).empty() || NameOf(geometry).empty()) return 0;
  return kSupported[IndexOf(type)][IndexOf(geometry)];
}

auto DvDbSectionLook::fieldTexts() const -> std::vector<FieldText> {
  std::vector<FieldText> texts;
  DvDbSectionLook(*this).forEachField(
      [&](SectionProperty property, std::wstring_view name, const auto& value) {
        texts.push_back({property, name, ToFieldText(value)});
      });
  return texts;
}

bool DvDbSectionLook::setFieldText(std::wstring_view name, std::wstring_view text) {
  bool taken = false;
  forEachField([&](SectionProperty, std::wstring_view candidate, auto& value) {
    if (candidate == name) taken = FromFieldText(text, value);
  });
  return taken;
}

void DvDbSectionLook::visitFields(DvDbFieldVisitor& visit) {
  forEachField([&](SectionProperty, std::wstring_view name, auto& value) { visit(name, value); });
}

void DvDbSectionSettings::setCurrentSectionType(SectionType type) {
  if (!NameOf(type).empty()) current_ = type;
}

const DvDbSectionLook& DvDbSectionSettings::look(SectionType type, SectionGeometry geometry) const {
  return byType_[IndexOf(type)].byGeometry[IndexOf(geometry)];
}

DvDbSectionLook& DvDbSectionSettings::look(SectionType type, SectionGeometry geometry) {
  return byType_[IndexOf(type)].byGeometry[IndexOf(geometry)];
}

void DvDbSectionSettings::Looks::visitFields(DvDbFieldVisitor& visit) {
  for (size_t i = 0; i < byGeometry.size(); ++i) visit(kGeometryNames[i], byGeometry[i]);
}

void DvDbSectionSettings::visitFields(DvDbFieldVisitor& visit) {
  visit(L"type", current_);
  for (size_t i = 0; i < byType_.size(); ++i) visit(kTypeNames[i], byType_[i]);
}
