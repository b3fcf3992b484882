#include "host/editor/current_viewport.h"

#include "host/editor/documents.h"
#include "host/editor/system_variables.h"

namespace {

// The drawing window is 9.7 inches high, and 32 pixels measure 0.49 inches.
constexpr double kViewHeightInPixels = 9.7 / 0.49 * 32;

}  // namespace

std::optional<DvEdViewport> DravInternalServices::dvGetDocsCurVP() {
  if (!dvCurrentDatabase()) return std::nullopt;
  return DvEdViewport{*dvedGetVar(L"VIEWSIZE")->number() / kViewHeightInPixels};
}
