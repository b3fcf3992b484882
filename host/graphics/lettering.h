// The shapes of letters. The host has one typeface, whatever the text style asks for.
#pragma once

#include <vector>

#include "host/db/world_draw.h"

// Loops to be filled by the non-zero rule, stretched to the text's width. None without the font.
std::vector<DvGePoint3dArray> OutlineOf(const DvGiText& text);
