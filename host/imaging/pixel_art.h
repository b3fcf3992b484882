// Small pictures as text, for resources in source code and thumbnails in drawings. After the word
// "pixels" come the colours and then the rows, with any white space between them; '.' is clear.
//
//   pixels #=000000 r=ff0000
//   .##.
//   #rr#
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/imaging/image.h"

std::optional<HvImage> HvDecodePixelArt(std::string_view text);
// Rounds to 64 colours, and to clear or opaque.
std::string HvEncodePixelArt(const HvImage& image);
