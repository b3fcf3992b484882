// From the originals of a clone to their copies, or to what stands in for them. A clone of a large
// block maps each of its entities, so the entries are kept in one list with one table of places,
// rather than in a node of their own each, and the ids of one drawing, which are numbered in a row,
// find places next to each other.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "host/db/object_id.h"

class DvDbIdMapping {
 public:
  using Entry = std::pair<const DvDbObjectId, DvDbObjectId>;
  using iterator = std::vector<Entry>::iterator;
  using const_iterator = std::vector<Entry>::const_iterator;

  // In the order in which the originals were entered.
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(DvDbObjectId original);
  const_iterator find(DvDbObjectId original) const;
  bool contains(DvDbObjectId original) const { return find(original) != end(); }
  // Throws std::out_of_range for an original that is not there.
  const DvDbObjectId& at(DvDbObjectId original) const;
  // Enters the original with a null copy unless it is there, and says whether it was entered.
  std::pair<iterator, bool> try_emplace(DvDbObjectId original);
  DvDbObjectId& operator[](DvDbObjectId original) { return try_emplace(original).first->second; }

  size_t capacity() const { return entries_.capacity(); }
  void reserve(size_t entries);

 private:
  static constexpr uint32_t kFree = UINT32_MAX;

  // Where the search for the original's place begins.
  size_t start(DvDbObjectId original) const;
  // The place that holds the original's entry, or the free one where it would go.
  size_t placeOf(DvDbObjectId original) const;
  // Makes the table large enough for that many entries, and fills it again if it grew.
  void makePlaces(size_t entries);

  std::vector<Entry> entries_;
  // The number of an entry in each place that holds one; never more than half of them do.
  std::vector<uint32_t> places_;
};
