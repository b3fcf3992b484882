// A value with a type code: what a system variable holds, or one item of extended data.
#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "host/db/handle.h"
#include "host/db/object_id.h"
#include "host/geometry/geometry.h"
#include "platform/text/cstring.h"

enum ResultType : int16_t {
  // Group codes, as in drawing data.
  kDxfText = 1,
  kDxfReal = 40,
  kDxfInt16 = 70,
  kDxfInt32 = 90,
  // The types of system variables.
  RTNONE = 5000,
  RTREAL = 5001,
  RTSHORT = 5003,
  RTSTR = 5005,
  RTLONG = 5010,
};

struct resbuf {
  int16_t restype = RTNONE;
  std::variant<std::monostate, double, int16_t, int32_t, CString, DvGePoint3d, DvDbHandle,
               DvDbObjectId>
      resval;

  // Null when the value is of another type.
  template <class Value>
  const Value* get() const {
    return std::get_if<Value>(&resval);
  }

  // A real or an integer of either size.
  std::optional<double> number() const {
    if (const auto* real = get<double>()) return *real;
    if (const auto* integer = get<int16_t>()) return *integer;
    if (const auto* integer = get<int32_t>()) return *integer;
    return std::nullopt;
  }

  bool operator==(const resbuf&) const = default;
};

// The value of a block parameter's property.
using DvDbEvalVariant = resbuf;
