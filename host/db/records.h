// The records of the layer, linetype and text style tables.
#pragma once

#include <string_view>
#include <vector>

#include "host/db/symbol_table.h"

// The layer that every drawing has.
inline constexpr std::wstring_view kLayerZero = L"0";

class DvDbLayerTableRecord : public DvDbRecordOf<SymbolTableKind::kLayers> {
  DV_DECLARE_CLASS();

  const DvCmColor& color() const { return color_; }
  void setColor(const DvCmColor& color) { write(color_, color); }
  // Continuous, for a layer in a drawing that names none.
  DvDbObjectId linetypeObjectId() const;
  void setLinetypeObjectId(DvDbObjectId linetype) { write(linetype_, linetype); }
  LineWeight lineWeight() const { return lineWeight_; }
  void setLineWeight(LineWeight weight) { write(lineWeight_, weight); }
  const CString& plotStyleName() const { return plotStyleName_; }
  void setPlotStyleName(std::wstring_view name) { write(plotStyleName_, name); }
  bool isPlottable() const { return plottable_; }
  void setIsPlottable(bool plottable) { write(plottable_, plottable); }
  bool isFrozen() const { return frozen_; }
  void setIsFrozen(bool frozen) { write(frozen_, frozen); }
  bool isOff() const { return off_; }
  void setIsOff(bool off) { write(off_, off); }

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  DvCmColor color_ = DvCmColor::fromIndex(DvCmColor::kForegroundIndex);
  DvDbObjectId linetype_;
  LineWeight lineWeight_ = kLnWtByLwDefault;
  CString plotStyleName_;
  bool plottable_ = true;
  bool frozen_ = false;
  bool off_ = false;
};

// One element of a linetype's pattern. It may carry a shape or a text in some text style.
struct DvDbDash {
  double length = 0;  // negative for a space, zero for a dot
  DvDbObjectId shapeStyle;
  int32_t shapeNumber = 0;
  CString text;
  bool shapeIsUcsOriented = false;
  DvGeVector3d shapeOffset;
  double shapeRotation = 0;
  double shapeScale = 1;

  void visitFields(DvDbFieldVisitor& visit);
};

class DvDbLinetypeTableRecord : public DvDbRecordOf<SymbolTableKind::kLinetypes> {
  DV_DECLARE_CLASS();

  // As many as drawing files have room for. A pattern may also have none or one.
  static constexpr size_t kMostDashes = 12;

  const CString& comments() const { return comments_; }
  void setComments(std::wstring_view comments) { write(comments_, comments); }
  double patternLength() const { return patternLength_; }
  void setPatternLength(double length) { write(patternLength_, length); }
  bool isScaledToFit() const { return scaledToFit_; }
  void setIsScaledToFit(bool scaled) { write(scaledToFit_, scaled); }
  const std::vector<DvDbDash>& dashes() const { return dashes_; }
  std::vector<DvDbDash>& editDashes() { return edit(dashes_); }

  void visitFields(DvDbFieldVisitor& visit) override;
  bool hasSoundFields() const override { return dashes_.size() <= kMostDashes; }

 private:
  CString comments_;
  double patternLength_ = 0;
  bool scaledToFit_ = false;
  std::vector<DvDbDash> dashes_;
};

struct DvDbFont {
  CString typeface;  // empty for a style that has only a font file
  bool bold = false;
  bool italic = false;
  int32_t charSet = 0;
  int32_t pitchAndFamily = 0;

  void visitFields(DvDbFieldVisitor& visit);
};

// Everything of a text style but its name.
struct DvDbTextStyleSettings {
  enum FlagBits : int32_t { kMirroredInX = 0x2, kMirroredInY = 0x4 };

  CString fileName;
  CString bigFontFileName;
  DvDbFont font;
  int32_t flagBits = 0;
  bool isShapeFile = false;
  bool isVertical = false;
  double obliquingAngle = 0;
  double priorSize = 0.2;
  double textSize = 0;  // zero leaves the height to each text
  double xScale = 1;
};

class DvDbTextStyleTableRecord : public DvDbRecordOf<SymbolTableKind::kTextStyles> {
  DV_DECLARE_CLASS();

  const DvDbTextStyleSettings& settings() const { return settings_; }
  DvDbTextStyleSettings& editSettings() { return edit(settings_); }

  bool canStandInFor(const DvDbObject& other) const override;
  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  DvDbTextStyleSettings settings_;
};
