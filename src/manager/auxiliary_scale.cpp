/*
 * Turns the name of a scale source into a factor, and checks and respells that name on its way
 * into and out of a tool.
 */
#include "src/manager/auxiliary_scale.h"

#include "host/editor/system_variables.h"
#include "src/manager/drawing_utils.h"
#include "src/manager/tools_manager.h"

namespace {

constexpr std::wstring_view kPlotScale = L"PLOTSCALE";

}  // namespace

double DvTcGetAuxiliaryScaleFactor(std::wstring_view source) {
  if (EqualsNoCase(source, kNoAuxiliaryScale)) return 1;
  const double factor = EqualsNoCase(source, kPlotScale)
                            ? DvTcGetLayoutPlotScale()
                            : dvedGetVar(source).value_or(resbuf()).number().value_or(1);
  // A plot scale of zero ends here as well, so a caller can divide by the result.
  return factor == 0 ? 1 : factor;
}

std::optional<CString> DvTcStoredAuxiliaryScale(std::wstring_view source) {
  // Any letter case is accepted but one spelling is stored: "none" becomes "NONE".
  if (EqualsNoCase(source, kNoAuxiliaryScale)) return CString(kNoAuxiliaryScale);
  if (source.empty() || EqualsNoCase(source, kPlotScale) ||
      dvedGetVar(source).value_or(resbuf()).number()) {
    return CString(source);
  }
  return std::nullopt;
}

CString DvTcAnsweredAuxiliaryScale(std::wstring_view stored) {
  if (!EqualsNoCase(stored, kNoAuxiliaryScale)) return stored;
  return ToolsManager().GlobalSpelling(stored);
}
