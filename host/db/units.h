// The units in which a drawing or a block is drawn.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text/cstring.h"

enum UnitsValue : int16_t {
  kUnitsUndefined = 0,
  kUnitsInches = 1,
  kUnitsMillimeters = 4,
  kUnitsLast = 21,  // the survey foot
};

// How many of the second unit the first one is. Nothing when either is undefined or unknown.
std::optional<double> dvdbGetUnitsConversion(int from, int to);

// A distance and an angle as the user reads them; the angle in degrees.
CString dvdbRToS(double distance);
CString dvdbAngToS(double angle);
