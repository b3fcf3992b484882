#include "platform/com/guid.h"

#include <random>

CString StringFromGUID(const GUID& guid) {
  std::wstring text(GUID::kPattern.begin(), GUID::kPattern.end());
  size_t digit = 0;
  for (wchar_t& place : text) {
    if (place != L'X') continue;
    place = L"0123456789ABCDEF"[guid.halves[digit / 16] >> (60 - digit % 16 * 4) & 0xF];
    ++digit;
  }
  return text;
}

GUID CoCreateGuid() {
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  return {{generator(), generator()}};
}
