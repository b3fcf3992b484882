// A lineweight in hundredths of a millimetre, or one of the three inherited ones.
#pragma once

#include <cstdint>

enum LineWeight : int32_t {
  kLnWtByLwDefault = -3,
  kLnWtByBlock = -2,
  kLnWtByLayer = -1,
  kLnWtHeaviest = 211,
};
