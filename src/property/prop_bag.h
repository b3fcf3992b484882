// A tool's properties: found by id, and walked in the order in which they were added, which is the
// order of the tool's XML.
#pragma once

#include <memory>
#include <vector>

#include "src/property/prop.h"

class CPropBag {
 public:
  // An id that the bag holds already keeps its earlier property, which is then the answer.
  CProp& Add(std::unique_ptr<CProp> property) {
    if (CProp* earlier = Find(property->GetId())) return *earlier;
    return *properties_.emplace_back(std::move(property));
  }

  // A tool has a few dozen properties at most, too few for an index to pay.
  CProp* Find(DISPID id) const {
    for (const auto& property : properties_) {
      if (property->GetId() == id) return property.get();
    }
    return nullptr;
  }

  auto begin() const { return properties_.begin(); }
  auto end() const { return properties_.end(); }

 private:
  std::vector<std::unique_ptr<CProp>> properties_;
};
