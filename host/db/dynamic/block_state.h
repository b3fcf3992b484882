// The values of a dynamic block's properties in one reference. They are kept in a record of the
// reference's extension dictionary, each after its property's name, and nowhere else.
#pragma once

#include <map>

#include "host/db/block_reference.h"
#include "host/db/dynamic/parameters.h"

// The parameters of the block behind a reference, in their order; nothing when it is not dynamic.
std::optional<DvDbObjectIdArray> dvdbParametersOf(const DvDbBlockReference& reference);

class DvDbBlockState {
 public:
  explicit DvDbBlockState(const DvDbBlockReference& reference);

  bool isEmpty() const { return values_.empty(); }
  // Always a legal value, whatever has been stored.
  double valueOf(const DvDbBlkParamPropertyDescriptor& property) const;
  void set(const CString& property, double value) { values_[property] = value; }

  std::optional<DvDbBlockMotion> motionOf(const DvDbBlockParameter& parameter) const;

  ErrorStatus storeIn(DvDbBlockReference& reference) const;

 private:
  std::map<CString, double, LessNoCase> values_;
};
