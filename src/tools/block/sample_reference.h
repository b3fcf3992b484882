// A scratch drawing with one reference to a tool's dynamic block. The tool's parameter properties
// are read from it and tried out on it, and the tool's pictures show it.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/db/database.h"
#include "src/framework/prop_dynamic.h"

class CSampleReference {
 public:
  // The reference is the first entity of the drawing's model space.
  explicit CSampleReference(std::unique_ptr<DvDbDatabase> drawing);

  const DvDbDatabase& Drawing() const { return *drawing_; }
  DvDbObjectId Id() const { return id_; }

  std::vector<std::unique_ptr<CPropDynamic>> CreateDynamicProperties() const;
  // One value may change others, and a value that the block refuses goes back to what it was.
  void ReadDynamicValues(std::span<CPropDynamic* const> properties) const;

  ErrorStatus Evaluate(const CPropDynamic& property);
  // Whether a value has been tried out on it.
  bool IsChanged() const { return changed_; }
  // Those that the user could have set, as far as the block takes them.
  ErrorStatus ApplyDynamicValues(std::span<CPropDynamic* const> properties);
  ErrorStatus SetRotation(double rotation);

 private:
  std::unique_ptr<DvDbDatabase> drawing_;
  DvDbObjectId id_;
  bool changed_ = false;
};
