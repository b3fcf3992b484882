// How the parts of a table look: a grid line, a content, a cell, the table as a whole. The values
// that the fields start with are what a table shows when nothing sets them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "host/db/line_weight.h"
#include "host/db/records.h"
#include "host/db/table/overrides.h"
#include "host/db/table/value.h"

// The inside lines are those between the cells of a row, of a column or of one cell style.
enum GridLineType : int32_t {
  kHorzTop = 1,
  kHorzInside = 2,
  kHorzBottom = 4,
  kVertLeft = 8,
  kVertInside = 16,
  kVertRight = 32,
};

inline constexpr GridLineType kGridLineTypes[] = {kHorzTop,  kHorzInside, kHorzBottom,
                                                  kVertLeft, kVertInside, kVertRight};

struct DvGridProperty : DvOverrides<DvGridProperty> {
  enum LineStyle : int32_t { kSingle = 1, kDouble = 2 };
  enum Visibility : int32_t { kVisible = 0, kInvisible = 1 };
  enum Bit : uint32_t {
    kLineStyle = 0x01,
    kLineWeight = 0x02,
    kLinetype = 0x04,
    kColor = 0x08,
    kVisibility = 0x10,
    kDoubleLineSpacing = 0x20,
    kAll = 0x3F,
  };

  LineStyle lineStyle = kSingle;
  LineWeight lineWeight = kLnWtByBlock;
  DvDbObjectId linetype;  // null is the table's own
  DvCmColor color{DvCmColor::kByBlock};
  Visibility visibility = kVisible;
  double doubleLineSpacing = 0.045;

  static void forEachField(auto action) {
    using Self = DvGridProperty;
    action(kLineStyle, L"lineStyle", &Self::lineStyle);
    action(kLineWeight, L"lineweight", &Self::lineWeight);
    action(kLinetype, L"linetype", &Self::linetype, DvDbLinetypeTableRecord::desc());
    action(kColor, L"color", &Self::color);
    action(kVisibility, L"invisible", &Self::visibility);
    action(kDoubleLineSpacing, L"spacing", &Self::doubleLineSpacing);
  }

  bool operator==(const DvGridProperty&) const = default;
};

enum CellAlignment : int32_t {
  kTopLeft = 1,
  kTopCenter,
  kTopRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kBottomLeft,
  kBottomCenter,
  kBottomRight,
};

struct DvContentFormat : DvOverrides<DvContentFormat> {
  enum Bit : uint32_t {
    kDataType = 0x1,  // with the unit type
    kFormat = 0x2,
    kRotation = 0x4,
    kScale = 0x8,
    kAlignment = 0x10,
    kColor = 0x20,
    kTextStyle = 0x40,
    kTextHeight = 0x80,
    kAutoScale = 0x100,
  };

  DvValue::DataType dataType = DvValue::kGeneral;
  DvValue::UnitType unitType = DvValue::kUnitless;
  CString format;
  double rotation = 0;
  double scale = 1;  // of a block
  CellAlignment alignment = kMiddleLeft;
  DvCmColor color{DvCmColor::kByBlock};
  DvDbObjectId textStyle;  // null is the drawing's standard style
  double textHeight = 0.18;
  bool autoScale = true;  // a block is fitted into its cell, whatever the scale

  static void forEachField(auto action) {
    using Self = DvContentFormat;
    action(kDataType, L"dataType", &Self::dataType);
    action(kDataType, L"unitType", &Self::unitType);
    action(kFormat, L"format", &Self::format);
    action(kRotation, L"rotation", &Self::rotation);
    action(kScale, L"scale", &Self::scale);
    action(kAlignment, L"alignment", &Self::alignment);
    action(kColor, L"color", &Self::color);
    action(kTextStyle, L"textStyle", &Self::textStyle, DvDbTextStyleTableRecord::desc());
    action(kTextHeight, L"textHeight", &Self::textHeight);
    action(kAutoScale, L"autoScale", &Self::autoScale);
  }

  bool operator==(const DvContentFormat&) const = default;
};

// The format of a cell, of a row, of a column or of a cell style.
struct DvCellFormat : DvOverrides<DvCellFormat> {
  enum ContentLayout : int32_t { kFlow = 1, kStackedHorizontal = 2, kStackedVertical = 4 };
  enum Bit : uint32_t {
    kBackground = 0x200,
    kMarginLeft = 0x400,
    kMarginTop = 0x800,
    kMarginRight = 0x1000,
    kMarginBottom = 0x2000,
    kContentLayout = 0x4000,
  };

  DvCmColor background{DvCmColor::kNone};
  // A margin that nothing sets is the table's.
  double marginLeft = 0;
  double marginTop = 0;
  double marginRight = 0;
  double marginBottom = 0;
  ContentLayout contentLayout = kFlow;
  // What the contents inherit. It and the grid lines have masks of their own.
  DvContentFormat content;
  std::array<DvGridProperty, std::size(kGridLineTypes)> gridLines;

  const DvGridProperty& gridLine(GridLineType type) const { return gridLines[indexOf(type)]; }
  DvGridProperty& gridLine(GridLineType type) { return gridLines[indexOf(type)]; }

  // These three take in the content format and the grid lines.
  bool isEmpty() const;
  void overlay(const DvCellFormat& other);
  void visitFields(DvDbFieldVisitor& visit);

  static void forEachField(auto action) {
    using Self = DvCellFormat;
    action(kBackground, L"background", &Self::background);
    action(kMarginLeft, L"marginLeft", &Self::marginLeft);
    action(kMarginTop, L"marginTop", &Self::marginTop);
    action(kMarginRight, L"marginRight", &Self::marginRight);
    action(kMarginBottom, L"marginBottom", &Self::marginBottom);
    action(kContentLayout, L"layout", &Self::contentLayout);
  }

 private:
  static size_t indexOf(GridLineType type) { return std::countr_zero(uint32_t(type)); }
};

enum FlowDirection : int32_t { kTopToBottom = 0, kBottomToTop = 1 };

// What a table style lays down for its tables, and a table may set for itself.
struct DvTableFormat : DvOverrides<DvTableFormat> {
  enum Bit : uint32_t {
    kFlowDirection = 0x1,
    kHorzCellMargin = 0x2,
    kVertCellMargin = 0x4,
    kTitleSuppressed = 0x8,
    kHeaderSuppressed = 0x10,
    kAll = 0x1F,
  };

  FlowDirection flowDirection = kTopToBottom;
  double horzCellMargin = 0.06;
  double vertCellMargin = 0.06;
  // Rows that name no cell style are a title, a header and then data, unless these say otherwise.
  bool isTitleSuppressed = false;
  bool isHeaderSuppressed = false;

  static void forEachField(auto action) {
    using Self = DvTableFormat;
    action(kFlowDirection, L"flowDirection", &Self::flowDirection);
    action(kHorzCellMargin, L"horzCellMargin", &Self::horzCellMargin);
    action(kVertCellMargin, L"vertCellMargin", &Self::vertCellMargin);
    action(kTitleSuppressed, L"titleSuppressed", &Self::isTitleSuppressed);
    action(kHeaderSuppressed, L"headerSuppressed", &Self::isHeaderSuppressed);
  }

  bool operator==(const DvTableFormat&) const = default;
};
