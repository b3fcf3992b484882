#include "host/db/dynamic/eval_graph.h"

#include "host/db/dictionary.h"
#include "host/db/dynamic/parameters.h"

DV_DEFINE_CLASS(DvDbEvalGraph, DvDbObject);

DbPtr<DvDbEvalGraph> DvDbEvalGraph::getGraph(const DvDbObject& owner, std::wstring_view key) {
  return OpenForRead<DvDbEvalGraph>(FindExtensionEntry(owner, key));
}

DvDbObjectIdArray DvDbEvalGraph::parameterIds() const {
  DvDbObjectIdArray ids = ownedIds();
  std::erase_if(ids, [](DvDbObjectId id) { return !Peek<DvDbBlockParameter>(id); });
  return ids;
}
