// Pictures from and to pixel art, so that a test can show what it means.
#pragma once

#include <ostream>
#include <string>

#include "host/imaging/image_files.h"
#include "host/imaging/pixel_art.h"

inline constexpr DvCmRgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

// Rows of r, g, b, w, # and '.'.
inline HvImage Picture(const std::string& rows) {
  return HvDecodePixelArt("pixels r=ff0000 g=00ff00 b=0000ff w=ffffff #=000000 " + rows).value();
}

inline void PrintTo(const DvCmRgb& rgb, std::ostream* out) {
  *out << +rgb.red << ',' << +rgb.green << ',' << +rgb.blue;
}
