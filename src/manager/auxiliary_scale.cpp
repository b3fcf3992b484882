#include "src/manager/auxiliary_scale.h"

#include "host/editor/system_variables.h"
#include "src/manager/drawing_utils.h"
#include "src/manager/tools_manager.h"

double DvTcGetAuxiliaryScaleFactor(std::wstring_view source) {
  if (EqualsNoCase(source, kNoAuxiliaryScale)) return 1;
  const double factor = EqualsNoCase(source, L"PLOTSCALE")
                            ? DvTcGetLayoutPlotScale()
                            : dvedGetVar(source).value_or(resbuf()).number().value_or(1);
  return factor == 0 ? 1 : factor;
}

CString DvTcStoredAuxiliaryScale(std::wstring_view source) {
  return EqualsNoCase(source, kNoAuxiliaryScale) ? kNoAuxiliaryScale : source;
}

CString DvTcAnsweredAuxiliaryScale(std::wstring_view stored) {
  if (!EqualsNoCase(stored, kNoAuxiliaryScale)) return stored;
  return ToolsManager().GlobalSpelling(stored);
}
