// The name of an object in a drawing. Ids are unique across all the drawings of a process, so one
// that outlives its drawing fails to open instead of naming something else.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <vector>

class DvDbDatabase;

class DvDbObjectId {
 public:
  constexpr DvDbObjectId() = default;

  bool isNull() const { return drawing_ == 0; }
  // The object exists and is not erased.
  bool isValid() const;
  // Null once the drawing is gone.
  DvDbDatabase* database() const;
  // The id as a number. It means nothing in another process.
  int64_t value() const { return int64_t{drawing_} << 32 | index_; }

  // The check of null pointers mistakes the comparison that the compiler writes for this
  // one for a 0 that stands for a pointer.
  // NOLINTNEXTLINE(modernize-use-nullptr)
  auto operator<=>(const DvDbObjectId&) const = default;

 private:
  friend class DvDbDatabase;

  constexpr DvDbObjectId(uint32_t drawing, uint32_t index) : drawing_(drawing), index_(index) {}

  uint32_t drawing_ = 0;
  uint32_t index_ = 0;
};

using DvDbObjectIdArray = std::vector<DvDbObjectId>;

template <>
struct std::hash<DvDbObjectId> {
  size_t operator()(DvDbObjectId id) const noexcept { return std::hash<int64_t>()(id.value()); }
};
