// An extended-data record: a chain of values that an application keeps in a dictionary. A value's
// group code says what type it has.
#pragma once

#include <vector>

#include "host/db/object.h"
#include "host/db/resbuf.h"

enum DwgDataType : int32_t {
  kDwgNull = 0,
  kDwgReal = 1,
  kDwgInt32 = 2,
  kDwgInt16 = 3,
  kDwgInt8 = 4,  // held in 16 bits
  kDwgText = 5,
  kDwgBinary = 6,  // this host keeps only the code
  kDwgHandle = 7,
  kDwgHardOwnerId = 8,
  kDwgSoftOwnerId = 9,
  kDwgHardPointerId = 10,
  kDwgSoftPointerId = 11,
  kDwgPoint = 12,
  kDwgInt64 = 13,  // likewise
  kDwgUnknown = 19,
};

DwgDataType dvdbGroupCodeToType(int32_t code);
// The zero, or the empty value, of a group code's type.
resbuf dvutNewRb(int16_t code);

class DvDbXrecord : public DvDbObject {
  DV_DECLARE_CLASS();

  std::vector<resbuf> rbChain() const { return {values_.begin(), values_.end()}; }
  // Refuses a chain with a value that is not of its code's type.
  ErrorStatus setFromRbChain(const std::vector<resbuf>& chain);

  // What applications want done when two records of one name meet.
  int32_t mergeStyle() const { return mergeStyle_; }
  void setMergeStyle(int32_t style) { write(mergeStyle_, style); }

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  struct Value : resbuf {
    void visitFields(DvDbFieldVisitor& visit);
  };

  std::vector<Value> values_;
  int32_t mergeStyle_ = 1;
};
