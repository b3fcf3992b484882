// How a drawing goes on paper. Layouts are the entries of a dictionary; every drawing has "Model".
#pragma once

#include <string_view>

#include "host/db/object.h"

inline constexpr std::wstring_view kLayoutDictionary = L"DRAV_LAYOUT";

struct DvDbPlotSettings {
  enum PlotType : int32_t { kDisplay = 0, kExtents = 1 };
  enum StdScaleType : int32_t { kScaleToFit = 0, kOneToOne = 16 };

  PlotType plotType = kDisplay;
  bool useStandardScale = true;
  StdScaleType stdScaleType = kOneToOne;
  // The custom print scale: units on paper to units in the drawing.
  double numerator = 1;
  double denominator = 1;
  double paperWidth = 11;
  double paperHeight = 8.5;
};

class DvDbLayout : public DvDbObject {
  DV_DECLARE_CLASS();

  CString layoutName() const;
  const DvDbPlotSettings& plotSettings() const { return settings_; }
  // The scale at which model space just fits the paper; 1 when it has no size.
  double scaleToFit() const;

  void visitFields(DvDbFieldVisitor& visit) override;
  bool hasSoundFields() const override;

 private:
  DvDbPlotSettings settings_;
};

DvDbObjectId AddModelLayout(DvDbDatabase& database);
