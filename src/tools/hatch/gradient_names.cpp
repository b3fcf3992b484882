/*
 * Pairs the gradients' internal names with display names that are split from a single resource
 * string. The map is built on the first lookup and emptied by the manager's clean-up.
 */
#include "src/tools/hatch/gradient_names.h"

#include "host/util/utilities.h"
#include "src/manager/tools_manager.h"
#include "src/resources/resource_library.h"

namespace {

// The order matters: it must match that of the resource string, and the position gives the number,
// so LINEAR is 1 and INVCURVED is 9.
constexpr std::wstring_view kNames[] = {L"LINEAR",       L"CYLINDER",         L"INVCYLINDER",
                                        L"SPHERICAL",    L"HEMISPHERICAL",    L"CURVED",
                                        L"INVSPHERICAL", L"INVHEMISPHERICAL", L"INVCURVED"};

std::map<CString, DVTCTOOLS_GRADIENT_NAME> gradientNames;

void BuildGradientNameMap() {
  const CStringArray shown = DvUt::ParseDelimitedString(DvTcLoadString(IDS_GRADIENT_NAMES), L";");
  // Leaves the map empty, so the next lookup tries again.
  if (shown.size() != std::size(kNames)) return;
  for (int32_t i = 0; i < std::ssize(kNames); ++i) {
    gradientNames[kNames[i]] = {kNames[i], shown[i], i + 1};
  }
  // Registered after each successful build, because a clean-up may be followed by another build.
  ToolsManager().AddCleanup([] { gradientNames.clear(); });
}

}  // namespace

const std::map<CString, DVTCTOOLS_GRADIENT_NAME>& GradientNames() {
  if (gradientNames.empty()) BuildGradientNameMap();
  return gradientNames;
}

const DVTCTOOLS_GRADIENT_NAME* FindGradientName(const CString& name) {
  const auto found = GradientNames().find(name);
  return found == GradientNames().end() ? nullptr : &found->second;
}

CString GetGradientDisplayName(const CString& name) {
  const DVTCTOOLS_GRADIENT_NAME* gradient = FindGradientName(name);
  return gradient ? gradient->displayName : CString();
}
