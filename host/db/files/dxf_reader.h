// Reads the public group-code text format as other programs write it: the units and the base point,
// layers, linetypes, text styles, blocks and the plain entities. Whatever else it holds is skipped.
#pragma once

#include <string_view>

#include "host/db/database.h"

bool IsDxfPath(std::wstring_view path);

// Fills a default drawing. The report says why the text is refused, or which entities were left
// out.
bool ReadDxf(std::string_view text, DvDbDatabase& database, CString& report);
