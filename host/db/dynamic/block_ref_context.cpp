#include "host/db/dynamic/block_ref_context.h"

#include <algorithm>
#include <numeric>

#include "host/db/dynamic/representation.h"

namespace {

// Within which a value is that of a row, which a person has typed.
constexpr double kRowTolerance = 1e-6;

bool ChooseRow(const DvDbBlockLookupParameter& lookup, const CString& name, DvDbBlockState& state) {
  for (const auto& row : lookup.rows()) {
    if (!EqualsNoCase(row.name, name)) continue;
    for (const auto& [property, value] : row.settings) state.set(property, value);
    return true;
  }
  return false;
}

}  // namespace

std::vector<DvDbEvalNodeId> DvDbBlockRefContext::getParameterList() const {
  std::vector<DvDbEvalNodeId> nodes(parameters_ ? parameters_->size() : 0);
  std::iota(nodes.begin(), nodes.end(), 1);
  return nodes;
}

DvDbObjectId DvDbBlockRefContext::idOf(DvDbEvalNodeId node) const {
  const bool exists = parameters_ && node >= 1 && node <= std::ssize(*parameters_);
  return exists ? (*parameters_)[node - 1] : DvDbObjectId();
}

DbPtr<DvDbBlockParameter> DvDbBlockRefContext::getNodeObject(DvDbEvalNodeId node) const {
  return OpenForRead<DvDbBlockParameter>(idOf(node));
}

DvDbBlockParameter::Descriptors DvDbBlockRefContext::getPropertyList(DvDbEvalNodeId node) const {
  const auto* parameter = Peek<DvDbBlockParameter>(idOf(node));
  return parameter ? parameter->properties() : DvDbBlockParameter::Descriptors();
}

std::optional<DvDbBlkParamPropertyDescriptor> DvDbBlockRefContext::findProperty(
    DvDbEvalNodeId node, std::wstring_view name) const {
  for (auto& property : getPropertyList(node)) {
    if (EqualsNoCase(property.name, name)) return std::move(property);
  }
  return std::nullopt;
}

CString DvDbBlockRefContext::matchingRow(const DvDbBlockLookupParameter& lookup,
                                         const DvDbBlockState& state) const {
  std::map<CString, double, LessNoCase> values;
  for (const DvDbEvalNodeId node : getParameterList()) {
    for (const auto& property : getPropertyList(node)) {
      values[property.name] = state.valueOf(property);
    }
  }
  const auto holds = [&](const DvDbBlockLookupParameter::Setting& setting) {
    const auto found = values.find(setting.property);
    return found != values.end() && std::abs(found->second - setting.value) < kRowTolerance;
  };
  for (const auto& row : lookup.rows()) {
    if (std::ranges::all_of(row.settings, holds)) return row.name;
  }
  return DvDbBlockLookupParameter::kNoRow;
}

std::optional<DvDbEvalVariant> DvDbBlockRefContext::getProperty(DvDbEvalNodeId node,
                                                                std::wstring_view name) const {
  const auto property = findProperty(node, name);
  if (!property) return std::nullopt;
  const DvDbBlockState state(reference_);
  if (const auto* lookup = Peek<DvDbBlockLookupParameter>(idOf(node))) {
    return DvDbEvalVariant{kDxfText, matchingRow(*lookup, state)};
  }
  return property->variantOf(state.valueOf(*property));
}

ErrorStatus DvDbBlockRefContext::makeNodeActive(DvDbEvalNodeId node) {
  if (idOf(node).isNull()) return eKeyNotFound;
  activeNode_ = node;
  return eOk;
}

ErrorStatus DvDbBlockRefContext::evaluateActiveNode(std::wstring_view name,
                                                    const DvDbEvalVariant& value) {
  const auto property = findProperty(activeNode_, name);
  if (!property) return eKeyNotFound;
  if (property->readOnly) return eNotApplicable;

  DvDbBlockState state(reference_);
  const auto* parameter = Peek<DvDbBlockParameter>(idOf(activeNode_));
  if (const auto* lookup = dynamic_cast<const DvDbBlockLookupParameter*>(parameter)) {
    const auto* row = value.get<CString>();
    if (!row || !ChooseRow(*lookup, *row, state)) return eInvalidInput;
  } else {
    const std::optional<double> number = value.number();
    if (!number || !std::isfinite(*number)) return eInvalidInput;
    state.set(property->name, *number);
    state.set(property->name, state.valueOf(*property));
    if (!state.motionOf(*parameter)) return eInvalidInput;
  }

  DvDbBlockRepresentation representation(reference_);
  ErrorStatus status = state.storeIn(reference_);
  if (status == eOk) status = representation.createRepresentation();
  return status == eOk ? representation.refreshRepresentation() : status;
}
