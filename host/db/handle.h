// A number by which extended data names an object. Unlike an id, it is never translated.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

struct DvDbHandle {
  uint64_t value = 0;

  // The text form is hexadecimal.
  static std::optional<DvDbHandle> parse(std::wstring_view text);
  CString toText() const;

  bool operator==(const DvDbHandle&) const = default;
};

inline CString ToFieldText(const DvDbHandle& handle) { return handle.toText(); }
bool FromFieldText(std::wstring_view text, DvDbHandle& handle);
