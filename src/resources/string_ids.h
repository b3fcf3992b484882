// The ids of the texts in the resource library.
#pragma once

#include <cstdint>

enum StringId : int32_t {
  kNoString = -1,
#define DVTC_STRING(name, id, text) name = id,
#include "src/resources/string_table.inc"
#undef DVTC_STRING
};
