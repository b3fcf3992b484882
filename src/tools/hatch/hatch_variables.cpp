/*
 * Translates a fill into either the host's gradient variables or its pattern variables, each held
 * as a scoped variable whose end restores the old value.
 */
#include "src/tools/hatch/hatch_variables.h"

#include "platform/text/format.h"
#include "src/tools/hatch/gradient_names.h"

namespace {

// Each part is padded to three digits: blue becomes RGB:000,000,255.
resbuf ColorValue(const DvCmColor& color) {
  const auto [red, green, blue] = color.rgb();
  return TextValue(Format(L"RGB:%03d,%03d,%03d", red, green, blue));
}

}  // namespace

DVTCTOOLS_HATCH_SYSVARS::DVTCTOOLS_HATCH_SYSVARS(const HatchFill& fill) {
  if (fill.IsGradient()) {
    SetGradient(fill);
  } else {
    SetPattern(fill);
  }
}

void DVTCTOOLS_HATCH_SYSVARS::SetGradient(const HatchFill& fill) {
  Set(L"GFCLR1", ColorValue(fill.Color(0)));
  Set(L"GFCLR2", ColorValue(fill.Color(1)));
  Set(L"GFANG", RealValue(fill.angle));
  // The variable means the opposite of the member, so a centred gradient gives 0.
  Set(L"GFSHIFT", ShortValue(!fill.centered));
  const DVTCTOOLS_GRADIENT_NAME* gradient = FindGradientName(fill.name);
  // An unknown gradient name sets the variable to the value it already has.
  Set(L"GFNAME", gradient ? ShortValue(gradient->index) : dvedGetVar(L"GFNAME").value_or(resbuf()));
  Set(L"GFCLRSTATE", ShortValue(fill.HasOneColor()));
}

void DVTCTOOLS_HATCH_SYSVARS::SetPattern(const HatchFill& fill) {
  Set(L"HPANG", RealValue(fill.angle));
  Set(L"HPSCALE", RealValue(fill.scale));
  // Predefined and custom patterns leave spacing and doubling as the host has them.
  if (!fill.IsUserDefined()) return;
  Set(L"HPSPACE", RealValue(fill.spacing));
  Set(L"HPDOUBLE", ShortValue(fill.isDouble));
}
