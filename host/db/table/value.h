// DvValue, the typed value that a table cell holds.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "host/geometry/geometry.h"
#include "platform/text/cstring.h"

class DvValue {
 public:
  enum DataType : int32_t {
    kUnknown = 0,
    kLong = 1,
    kDouble = 2,
    kString = 4,
    kDate = 8,
    kPoint = 16,
    k3dPoint = 32,
    kGeneral = 512,
  };

  enum UnitType : int32_t { kUnitless = 0 };

  DvValue() = default;
  static DvValue fromLong(int32_t number) { return {kLong, number}; }
  static DvValue fromDouble(double number) { return {kDouble, number}; }
  static DvValue fromString(CString text) { return {kString, std::move(text)}; }
  // In seconds since the start of 1970.
  static DvValue fromDate(int64_t time) { return {kDate, time}; }
  static DvValue fromPoint(DvGePoint3d point) { return {kPoint, DvGePoint3d{point.x, point.y}}; }
  static DvValue from3dPoint(DvGePoint3d point) { return {k3dPoint, point}; }
  // A text that has not been given a type.
  static DvValue fromGeneral(CString text) { return {kGeneral, std::move(text)}; }

  DataType dataType() const { return type_; }
  bool isValid() const { return type_ != kUnknown; }

  // `Held` is the type that the value was made from.
  template <class Held>
  const Held& get() const {
    return std::get<Held>(held_);
  }

  // The value as a cell shows it. A number goes through the format string, such as "%.2f".
  CString text(std::wstring_view format = {}) const;

  bool operator==(const DvValue&) const = default;

 private:
  using Held = std::variant<std::monostate, int32_t, double, CString, int64_t, DvGePoint3d>;

  DvValue(DataType type, Held held) : type_(type), held_(std::move(held)) {}

  DataType type_ = kUnknown;
  Held held_;
};
