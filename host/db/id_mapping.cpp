/*
 * Finds the copy of an original through a hash table with linear probing, whose places hold
 * indexes into the list of entries. Lookups and insertions share one search, and the table is
 * rebuilt from the list whenever it grows.
 */
#include "host/db/id_mapping.h"

#include <bit>
#include <stdexcept>

namespace {

// A power of two, as the masks with size() - 1 need; 16 places serve up to 8 entries.
constexpr size_t kFewestPlaces = 16;
// Moves the row of each drawing far from those of the others.
constexpr uint64_t kDrawingSpread = 0x9E3779B97F4A7C15;

}  // namespace

size_t DvDbIdMapping::start(DvDbObjectId original) const {
  const auto value = static_cast<uint64_t>(original.value());
  const uint64_t drawing = value >> 32, index = value & UINT32_MAX;
  return static_cast<size_t>(index + drawing * kDrawingSpread) & (places_.size() - 1);
}

size_t DvDbIdMapping::placeOf(DvDbObjectId original) const {
  // Ends because at least half the places are free. The table must not be empty, which find tests
  // and try_emplace ensures.
  for (size_t place = start(original);; place = (place + 1) & (places_.size() - 1)) {
    const uint32_t entry = places_[place];
    if (entry == kFree || entries_[entry].first == original) return place;
  }
}

DvDbIdMapping::iterator DvDbIdMapping::find(DvDbObjectId original) {
  if (places_.empty()) return end();
  const uint32_t entry = places_[placeOf(original)];
  return entry == kFree ? end() : begin() + entry;
}

DvDbIdMapping::const_iterator DvDbIdMapping::find(DvDbObjectId original) const {
  return const_cast<DvDbIdMapping&>(*this).find(original);
}

const DvDbObjectId& DvDbIdMapping::at(DvDbObjectId original) const {
  const auto found = find(original);
  if (found == end()) throw std::out_of_range("the id has no copy");
  return found->second;
}

std::pair<DvDbIdMapping::iterator, bool> DvDbIdMapping::try_emplace(DvDbObjectId original) {
  // Must come before the reference into the table is taken, since growing would leave it dangling.
  makePlaces(entries_.size() + 1);
  uint32_t& entry = places_[placeOf(original)];
  if (entry != kFree) return {begin() + entry, false};
  entry = static_cast<uint32_t>(entries_.size());
  entries_.emplace_back(original, DvDbObjectId());
  return {end() - 1, true};
}

void DvDbIdMapping::reserve(size_t entries) {
  entries_.reserve(entries);
  makePlaces(entries);
}

void DvDbIdMapping::makePlaces(size_t entries) {
  if (2 * entries <= places_.size()) return;
  // A ninth entry needs 18 places, which is rounded up to 32. The new mask moves the starting
  // places, so each entry is placed again.
  places_.assign(std::bit_ceil(std::max(2 * entries, kFewestPlaces)), kFree);
  for (size_t entry = 0; entry < entries_.size(); ++entry) {
    places_[placeOf(entries_[entry].first)] = static_cast<uint32_t>(entry);
  }
}
