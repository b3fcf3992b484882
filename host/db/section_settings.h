// How a section shows what it cuts: a look for each kind of geometry in each type of section.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "host/db/field_visitor.h"
#include "host/db/hatch/hatch.h"
#include "host/db/line_weight.h"

enum SectionType : int32_t {
  kLiveSection = 0x1,
  kFlatSection = 0x2,
  kSolidSection = 0x4,
};

enum SectionGeometry : int32_t {
  kCutBoundary = 0x1,
  kCutFill = 0x2,
  kBehindCut = 0x4,
  kBeforeCut = 0x8,
  kTangentEdges = 0x10,
};

inline constexpr std::array kSectionTypes = {kLiveSection, kFlatSection, kSolidSection};
inline constexpr std::array kSectionGeometries = {kCutBoundary, kCutFill, kBehindCut, kBeforeCut,
                                                  kTangentEdges};

// Empty for a number that is none of the above.
std::wstring_view NameOf(SectionType type);
std::wstring_view NameOf(SectionGeometry geometry);

enum SectionProperty : uint32_t {
  kSectionVisibility = 0x1,
  kSectionColor = 0x2,
  kSectionLayer = 0x4,
  kSectionLinetype = 0x8,
  kSectionLinetypeScale = 0x10,
  kSectionPlotStyle = 0x20,
  kSectionLineWeight = 0x40,
  kSectionFaceTransparency = 0x80,
  kSectionEdgeTransparency = 0x100,
  kSectionHatchVisibility = 0x200,
  kSectionHatchPattern = 0x400,
  kSectionHatchAngle = 0x800,
  kSectionHatchScale = 0x1000,
  kSectionHatchSpacing = 0x2000,
  kSectionHiddenLine = 0x4000,
  kSectionDivisionLines = 0x8000,
};

// The properties that mean something for that pair; none for an unknown type or geometry.
uint32_t dvdbGetSupportedProperties(SectionType type, SectionGeometry geometry);

// Layers and styles are only named, so a look can be kept outside any drawing.
struct DvDbSectionLook {
  bool visibility = true;
  DvCmColor color;
  CString layer;  // empty for that of the object that is cut
  CString linetype = L"ByLayer";
  double linetypeScale = 1;
  CString plotStyleName = L"ByLayer";
  LineWeight lineWeight = kLnWtByLayer;
  int32_t faceTransparency = 0;
  int32_t edgeTransparency = 0;
  bool hatchVisibility = false;
  DvDbHatch::PatternType hatchPatternType = DvDbHatch::kPreDefined;
  CString hatchPatternName = L"SOLID";
  double hatchAngle = 0;
  double hatchScale = 1;
  double hatchSpacing = 1;
  bool hiddenLine = false;
  bool divisionLines = false;

  // Calls `action` with the property, the name and the value of each field.
  template <class Action>
  void forEachField(Action action) {
    action(kSectionVisibility, L"visible", visibility);
    action(kSectionColor, L"color", color);
    action(kSectionLayer, L"layer", layer);
    action(kSectionLinetype, L"linetype", linetype);
    action(kSectionLinetypeScale, L"linetypeScale", linetypeScale);
    action(kSectionPlotStyle, L"plotStyle", plotStyleName);
    action(kSectionLineWeight, L"lineweight", lineWeight);
    action(kSectionFaceTransparency, L"faceTransparency", faceTransparency);
    action(kSectionEdgeTransparency, L"edgeTransparency", edgeTransparency);
    action(kSectionHatchVisibility, L"hatched", hatchVisibility);
    action(kSectionHatchPattern, L"patternType", hatchPatternType);
    action(kSectionHatchPattern, L"pattern", hatchPatternName);
    action(kSectionHatchAngle, L"hatchAngle", hatchAngle);
    action(kSectionHatchScale, L"hatchScale", hatchScale);
    action(kSectionHatchSpacing, L"hatchSpacing", hatchSpacing);
    action(kSectionHiddenLine, L"hiddenLines", hiddenLine);
    action(kSectionDivisionLines, L"divisionLines", divisionLines);
  }

  struct FieldText {
    SectionProperty property;
    std::wstring_view name;
    CString text;

    bool operator==(const FieldText&) const = default;
  };
  std::vector<FieldText> fieldTexts() const;
  // False, and no change, for a text that is no value of that field.
  bool setFieldText(std::wstring_view name, std::wstring_view text);

  void visitFields(DvDbFieldVisitor& visit);
};

class DvDbSectionSettings {
 public:
  SectionType currentSectionType() const { return current_; }
  // An unknown type changes nothing.
  void setCurrentSectionType(SectionType type);

  // The type and the geometry must be known ones.
  const DvDbSectionLook& look(SectionType type, SectionGeometry geometry) const;
  DvDbSectionLook& look(SectionType type, SectionGeometry geometry);

  void visitFields(DvDbFieldVisitor& visit);

 private:
  struct Looks {
    std::array<DvDbSectionLook, kSectionGeometries.size()> byGeometry;

    void visitFields(DvDbFieldVisitor& visit);
  };

  SectionType current_ = kLiveSection;
  std::array<Looks, kSectionTypes.size()> byType_;
};
