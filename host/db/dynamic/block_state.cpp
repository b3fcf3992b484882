#include "host/db/dynamic/block_state.h"

#include "host/db/dictionary.h"
#include "host/db/dynamic/eval_graph.h"
#include "host/db/xrecord.h"

std::optional<DvDbObjectIdArray> dvdbParametersOf(const DvDbBlockReference& reference) {
  const DvDbObject* block = dvdbPeekObject(reference.originalBlockTableRecord());
  const auto* graph =
      block ? Peek<DvDbEvalGraph>(FindExtensionEntry(*block, kEnhancedBlock)) : nullptr;
  return graph ? std::optional(graph->parameterIds()) : std::nullopt;
}

DvDbBlockState::DvDbBlockState(const DvDbBlockReference& reference) {
  const auto* record = Peek<DvDbXrecord>(FindExtensionEntry(reference, kEnhancedBlock));
  if (!record) return;
  const std::vector<resbuf> chain = record->rbChain();
  for (size_t place = 0; place + 1 < chain.size(); place += 2) {
    const auto* name = chain[place].get<CString>();
    const std::optional<double> value = chain[place + 1].number();
    if (name && value && std::isfinite(*value)) set(*name, *value);
  }
}

double DvDbBlockState::valueOf(const DvDbBlkParamPropertyDescriptor& property) const {
  const auto found = values_.find(property.name);
  // The block may have been drawn with a value that cannot be chosen.
  if (found == values_.end() || found->second == property.drawnValue) return property.drawnValue;
  return property.valueSet.closestLegalValue(found->second, property.drawnValue);
}

std::optional<DvDbBlockMotion> DvDbBlockState::motionOf(const DvDbBlockParameter& parameter) const {
  std::vector<double> values;
  for (const auto& property : parameter.properties()) values.push_back(valueOf(property));
  return parameter.motion(values);
}

ErrorStatus DvDbBlockState::storeIn(DvDbBlockReference& reference) const {
  std::vector<resbuf> chain;
  for (const auto& [name, value] : values_) {
    chain.insert(chain.end(), {{kDxfText, name}, {kDxfReal, value}});
  }
  auto record = std::make_unique<DvDbXrecord>();
  record->setFromRbChain(chain);
  const auto dictionary = OpenForWrite<DvDbDictionary>(reference.createExtensionDictionary());
  if (!dictionary) return dictionary.status();
  return dictionary->setAt(kEnhancedBlock, std::move(record)).status();
}
