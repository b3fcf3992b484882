// The view in which the user sees the current drawing. VIEWSIZE is its height in drawing units.
#pragma once

#include <optional>

struct DvEdViewport {
  double pixelSize;  // in drawing units
};

namespace DravInternalServices {

// Nothing while there is no document.
std::optional<DvEdViewport> dvGetDocsCurVP();

}  // namespace DravInternalServices
