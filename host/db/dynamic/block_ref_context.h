// How an application reads and changes the properties of one reference to a dynamic block. Values
// are in the block's own units, whatever the reference's scale.
#pragma once

#include "host/db/dynamic/block_state.h"
#include "host/db/dynamic/eval_graph.h"

class DvDbBlockRefContext {
 public:
  // The reference must stay open, and for writing if it is to be evaluated.
  explicit DvDbBlockRefContext(DvDbBlockReference& reference)
      : reference_(reference), parameters_(dvdbParametersOf(reference)) {}

  bool isEnhancedBlock() const { return parameters_.has_value(); }
  std::vector<DvDbEvalNodeId> getParameterList() const;
  // Open for reading.
  DbPtr<DvDbBlockParameter> getNodeObject(DvDbEvalNodeId node) const;
  // Empty, or nothing, for a node or a name that the block does not have.
  DvDbBlockParameter::Descriptors getPropertyList(DvDbEvalNodeId node) const;
  std::optional<DvDbEvalVariant> getProperty(DvDbEvalNodeId node, std::wstring_view name) const;

  ErrorStatus makeNodeActive(DvDbEvalNodeId node);
  // Gives a property of the active node the legal value closest to this one, and makes the
  // reference show it. Hatches keep their boundaries until the application has them traced again.
  ErrorStatus evaluateActiveNode(std::wstring_view name, const DvDbEvalVariant& value);

 private:
  DvDbObjectId idOf(DvDbEvalNodeId node) const;
  std::optional<DvDbBlkParamPropertyDescriptor> findProperty(DvDbEvalNodeId node,
                                                             std::wstring_view name) const;
  CString matchingRow(const DvDbBlockLookupParameter& lookup, const DvDbBlockState& state) const;

  DvDbBlockReference& reference_;
  std::optional<DvDbObjectIdArray> parameters_;
  DvDbEvalNodeId activeNode_ = 0;
};
