// An area filled with a pattern or a gradient. A hatch keeps the definition of its pattern, so it
// needs the pattern file only while the pattern is being chosen. Its lines are not stored: they
// always follow from the pattern and the boundary as they are now.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/db/entity.h"
#include "host/db/hatch/pattern.h"

class DvDbHatch : public DvDbEntity {
  DV_DECLARE_ENTITY();

  enum HatchObjectType : int32_t { kHatchObject = 0, kGradientObject = 1 };
  enum PatternType : int32_t { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };

  HatchObjectType hatchObjectType() const { return objectType_; }
  void setHatchObjectType(HatchObjectType type) { write(objectType_, type); }

  // The boundary. What lies inside an odd number of the loops is filled.
  void appendLoop(DvGePoint3dArray vertices) { edit(loops_).push_back({std::move(vertices)}); }
  void removeLoops() { edit(loops_).clear(); }
  // A loop may be the outline of another entity. These are the loops as their entities are now;
  // nothing when no loop has one, or one of them is gone.
  std::optional<std::vector<DvGePoint3dArray>> traceHatchBoundary() const;
  ErrorStatus updateHatchBoundary(const std::vector<DvGePoint3dArray>& traced);

  // A user-defined pattern is made of the spacing and the double flag, whatever the name. Any
  // other is looked up now; one that is not found is eInvalidInput and changes nothing.
  ErrorStatus setPattern(PatternType type, std::wstring_view name);
  PatternType patternType() const { return patternType_; }
  const CString& patternName() const { return patternName_; }
  double patternAngle() const { return placement_.angle; }
  void setPatternAngle(double angle) { write(placement_.angle, angle); }
  double patternScale() const { return placement_.scale; }
  void setPatternScale(double scale) { write(placement_.scale, scale); }
  double patternSpace() const { return spacing_; }
  void setPatternSpace(double spacing) { write(spacing_, spacing); }
  bool patternDouble() const { return double_; }
  void setPatternDouble(bool crossed) { write(double_, crossed); }

  // eHatchTooDense when the lines are too many to be found. Such a hatch shows only its boundary.
  ErrorStatus evaluateHatch() const { return numHatchLines() < 0 ? eHatchTooDense : eOk; }
  // Negative for a hatch that is too dense.
  int numHatchLines() const;

  // An unknown name is eInvalidInput and changes nothing.
  ErrorStatus setGradient(std::wstring_view name);
  const CString& gradientName() const { return gradientName_; }
  // In one-colour mode the second colour is only what the first one fades to.
  bool getGradientOneColorMode() const { return oneColor_; }
  void setGradientOneColorMode(bool oneColor) { write(oneColor_, oneColor); }
  const std::array<DvCmColor, 2>& getGradientColors() const { return gradientColors_; }
  void setGradientColors(const std::array<DvCmColor, 2>& colors) { write(gradientColors_, colors); }
  double gradientAngle() const { return gradientAngle_; }
  void setGradientAngle(double angle) { write(gradientAngle_, angle); }
  // 0 is centred.
  double gradientShift() const { return gradientShift_; }
  void setGradientShift(double shift) { write(gradientShift_, shift); }

  bool hasSoundFields() const override;

 private:
  struct Loop {
    DvGePoint3dArray vertices;
    DvDbObjectId outlined;

    void visitFields(DvDbFieldVisitor& visit);
  };

  bool isSolid() const;
  std::vector<DvGePoint3dArray> boundary() const;
  DvDbClippedPattern clippedPattern() const;

  HatchObjectType objectType_ = kHatchObject;
  std::vector<Loop> loops_;

  PatternType patternType_ = kPreDefined;
  CString patternName_ = L"SOLID";
  DvDbPattern pattern_;
  DvDbPatternPlacement placement_;
  double spacing_ = 1;
  bool double_ = false;

  CString gradientName_ = L"LINEAR";
  bool oneColor_ = false;
  std::array<DvCmColor, 2> gradientColors_ = {DvCmColor::fromRgb({0, 0, 255}),
                                              DvCmColor::fromRgb({255, 255, 153})};
  double gradientAngle_ = 0;
  double gradientShift_ = 0;
};
