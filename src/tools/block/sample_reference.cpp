/*
 * Tries a tool's parameter values out on a reference in a scratch drawing. Properties are created
 * from its parameters; after Evaluate, ReadDynamicValues brings them back in line with what the
 * block made of the value. Reading walks the parameters with ForEachParameterProperty, while
 * parameter values are changed through ChangeDynamicState.
 */
#include "src/tools/block/sample_reference.h"

#include <algorithm>

#include "src/manager/drop_readers.h"
#include "src/tools/block/dynamic_reference.h"
#include "src/tools/block/parameter_property.h"

namespace {

// Visits each property that the block wants in the palette, with its node, parameter and value.
template <class Visit>
void ForEachParameterProperty(DvDbObjectId id, Visit visit) {
  const auto reference = OpenForRead<DvDbBlockReference>(id);
  if (!reference) return;
  const DvDbBlockRefContext context(*reference);
  for (const DvDbEvalNodeId node : context.getParameterList()) {
    const auto parameter = context.getNodeObject(node);
    if (!parameter) continue;
    for (const auto& descriptor : context.getPropertyList(node)) {
      const std::optional<DvDbEvalVariant> value = context.getProperty(node, descriptor.name);
      // A property that is kept out of the palette, or that yields no value, is passed over.
      if (descriptor.inPalette && value) visit(node, *parameter, descriptor, *value);
    }
  }
}

ErrorStatus EvaluateProperty(DvDbBlockReference& reference, const CPropDynamic& property) {
  const DVTCTOOLS_DYNAMICPROP_INFO* info = InfoOf(property);
  // An unspecified value leaves the block's own in place and counts as success.
  if (!info || property.IsUnspecified()) return eOk;
  DvDbBlockRefContext context(reference);
  // The evaluation below works on the active node, so this must come first and on the same
  // context.
  if (const ErrorStatus status = context.makeNodeActive(info->nodeId); status != eOk) return status;
  return context.evaluateActiveNode(info->propertyName, property.GetEvalVariant());
}

}  // namespace

CSampleReference::CSampleReference(std::unique_ptr<DvDbDatabase> drawing)
    : drawing_(std::move(drawing)) {
  const DvDbObjectIdArray ids = DvTcCollectModelSpaceIds(*drawing_);
  if (!ids.empty()) id_ = ids.front();
}

std::vector<std::unique_ptr<CPropDynamic>> CSampleReference::CreateDynamicProperties() const {
  std::vector<std::unique_ptr<CPropDynamic>> properties;
  ForEachParameterProperty(id_, [&](auto node, auto& parameter, auto& descriptor, auto& value) {
    properties.push_back(CreateParameterProperty(descriptor));
    UpdateParameterProperty(*properties.back(), node, parameter, descriptor, value);
  });
  return properties;
}

void CSampleReference::ReadDynamicValues(std::span<CPropDynamic* const> properties) const {
  ForEachParameterProperty(id_, [&](auto node, auto& parameter, auto& descriptor, auto& value) {
    const auto found = std::ranges::find_if(properties, [&](const CPropDynamic* property) {
      const DVTCTOOLS_DYNAMICPROP_INFO* info = InfoOf(*property);
      // One parameter can have several properties, so the node alone does not identify one.
      return info && info->nodeId == node && EqualsNoCase(info->propertyName, descriptor.name);
    });
    if (found != properties.end()) {
      UpdateParameterProperty(**found, node, parameter, descriptor, value);
    }
  });
}

ErrorStatus CSampleReference::Evaluate(const CPropDynamic& property) {
  // Set even if the evaluation then fails.
  changed_ = true;
  return ChangeDynamicState(
      id_, [&](DvDbBlockReference& reference) { return EvaluateProperty(reference, property); });
}

ErrorStatus CSampleReference::ApplyDynamicValues(std::span<CPropDynamic* const> properties) {
  return ChangeDynamicState(id_, [&](DvDbBlockReference& reference) {
    for (const CPropDynamic* property : properties) {
      // The status is dropped, so one value that is refused does not stop the rest. The values are
      // tried in the order given.
      if (property->IsEditable() && property->IsEnabled()) EvaluateProperty(reference, *property);
    }
    return eOk;
  });
}

// By a transformation, so that the attributes turn with it.
ErrorStatus CSampleReference::SetRotation(double rotation) {
  const auto reference = OpenForWrite<DvDbBlockReference>(id_);
  if (!reference) return reference.status();
  // The turn is the difference: from 0.5 to 2.0 radians it is 1.5. Turning about position() keeps
  // the reference at its place.
  reference->transformBy(
      DvGeMatrix3d::rotation(rotation - reference->rotation(), reference->position()));
  return eOk;
}
