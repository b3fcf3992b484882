// What every change to the state of a reference to a dynamic block needs around it.
#pragma once

#include <functional>

#include "host/db/dynamic/block_ref_context.h"

// Takes away the scale of a reference that is open for writing for the length of a scope, so that
// its state is that of the block at its own size.
class [[nodiscard]] CUnscaledReference {
 public:
  explicit CUnscaledReference(DvDbBlockReference& reference);
  CUnscaledReference(const CUnscaledReference&) = delete;
  CUnscaledReference& operator=(const CUnscaledReference&) = delete;
  ~CUnscaledReference() { ScaleBy(scale_); }

 private:
  void ScaleBy(const DvGeScale3d& factors);

  DvDbBlockReference& reference_;
  const DvGeScale3d scale_;
  const DvGeMatrix3d axes_;
};

// Runs a change on the unscaled reference, and then fits its hatches to what has moved.
// eWrongObjectType, and no change, when the block is not dynamic.
ErrorStatus ChangeDynamicState(DvDbObjectId reference,
                               const std::function<ErrorStatus(DvDbBlockReference&)>& change);
