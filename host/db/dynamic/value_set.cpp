/*
 * Finds the legal value nearest to a requested one, with a list taking precedence over bounds and
 * steps; legality is then just a distance of almost zero from that result.
 */
#include "host/db/dynamic/value_set.h"

#include <algorithm>

namespace {

constexpr double kNoise = 1e-9;

}  // namespace

bool DvDbBlockParamValueSet::isLegal(double value, double base) const {
  // A value that is not a number fails here, because the comparison with it is false.
  return std::abs(closestLegalValue(value, base) - value) <= kNoise;
}

double DvDbBlockParamValueSet::closestLegalValue(double value, double base) const {
  if (std::isnan(value)) return base;
  if (!list.empty()) {
    // Seen from very far away, all entries would be equally distant.
    const auto [least, most] = std::ranges::minmax(list);
    // For the list 1, 2 and a value of 1e300, clamping gives 2, where the tied distances would
    // have picked 1.
    value = std::clamp(value, least, most);
    return std::ranges::min(list, {}, [&](double entry) { return std::abs(entry - value); });
  }
  const double least = minimum.value_or(-HUGE_VAL), most = maximum.value_or(HUGE_VAL);
  value = std::clamp(value, least, most);
  if (increment == 0) return value;

  double step = base + std::round((value - base) / increment) * increment;
  // Rounding can overshoot a bound: with base 10, increment 3 and maximum 15, the value 15 rounds
  // to 16 and steps back to 13.
  if (step > most + kNoise) step -= increment;
  if (step < least - kNoise) step += increment;
  return std::clamp(step, least, most);
}

void DvDbBlockParamValueSet::visitFields(DvDbFieldVisitor& visit) {
  visit(L"increment", increment);
  visit(L"minimum", minimum);
  visit(L"maximum", maximum);
  visit(L"Allowed", list);
}

bool DvDbBlockParamValueSet::isSound() const {
  return increment >= 0 && minimum.value_or(-HUGE_VAL) <= maximum.value_or(HUGE_VAL);
}
