// A block is dynamic when its extension dictionary holds an evaluation graph. The graph owns the
// block's parameters, which are its nodes, and which act one after the other in their order.
#pragma once

#include <string_view>

#include "host/db/object.h"

// The key of a block's graph, and of a reference's state, in their extension dictionaries.
inline constexpr std::wstring_view kEnhancedBlock = L"DRAV_ENHANCEDBLOCK";

// A node's place in its graph, from 1.
using DvDbEvalNodeId = int32_t;

class DvDbEvalGraph : public DvDbObject {
  DV_DECLARE_CLASS();

  // Open for reading.
  static DbPtr<DvDbEvalGraph> getGraph(const DvDbObject& owner, std::wstring_view key);

  DvDbObjectIdArray parameterIds() const;
};
