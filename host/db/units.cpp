#include "host/db/units.h"

#include <iterator>

#include "host/db/entity.h"

namespace {

// By the unit's number, from 1. The everyday ones are whole numbers, so that their ratios are
// exact.
constexpr double kNanometers[] = {
    25.4e6,                 // inch
    304.8e6,                // foot
    1609.344e9,             // mile
    1e6,                    // millimetre
    1e7,                    // centimetre
    1e9,                    // metre
    1e12,                   // kilometre
    25.4,                   // microinch
    25.4e3,                 // mil
    914.4e6,                // yard
    0.1,                    // angstrom
    1,                      // nanometre
    1e3,                    // micrometre
    1e8,                    // decimetre
    1e10,                   // decametre
    1e11,                   // hectometre
    1e18,                   // gigametre
    149597870700e9,         // astronomical unit
    9460730472580800e9,     // light year
    3.0856775814913673e25,  // parsec
    1200e9 / 3937,          // survey foot
};

static_assert(std::size(kNanometers) == kUnitsLast);

bool IsKnown(int unit) { return unit >= 1 && unit <= std::ssize(kNanometers); }

}  // namespace

std::optional<double> dvdbGetUnitsConversion(int from, int to) {
  if (!IsKnown(from) || !IsKnown(to)) return std::nullopt;
  return kNanometers[from - 1] / kNanometers[to - 1];
}

CString dvdbRToS(double distance) { return ListedText(distance); }

CString dvdbAngToS(double angle) {
  constexpr double kDegreesPerRadian = 180 / kPi;
  constexpr double kFullTurn = 360;
  return ListedAngle(angle * kDegreesPerRadian, kFullTurn) + L"\u00B0";
}
