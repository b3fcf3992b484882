// A property of a dynamic block's parameter as a property of the tool: what the palette shows of
// it, which values it takes, and the key by which it is known again in the tool's XML.
#pragma once

#include <memory>

#include "host/db/dynamic/eval_graph.h"
#include "host/db/dynamic/parameters.h"
#include "src/framework/prop_dynamic.h"

inline constexpr int32_t kParameterGroup = 1;

struct DVTCTOOLS_DYNAMICPROP_INFO {
  enum Attribute : int32_t { kReadOnly = 0x1, kHidden = 0x2 };

  struct AllowedValues {
    DvDbBlockParamValueSet set;
    double base = 0;
  };

  DvDbEvalNodeId nodeId = 0;
  CString propertyName;
  int32_t propertyAttributes = 0;
  std::optional<AllowedValues> allowed;
};

// Null for a property that has no record.
inline const DVTCTOOLS_DYNAMICPROP_INFO* InfoOf(const CPropDynamic& property) {
  return std::any_cast<DVTCTOOLS_DYNAMICPROP_INFO>(&property.ToolData());
}

// Blank, for XML to be read into.
std::unique_ptr<CPropDynamic> CreateParameterProperty(DVTCTOOLS_PROPTYPE type);
std::unique_ptr<CPropDynamic> CreateParameterProperty(
    const DvDbBlkParamPropertyDescriptor& descriptor);

// Takes over all that the parameter says of the property, and its value.
void UpdateParameterProperty(CPropDynamic& property, DvDbEvalNodeId node,
                             const DvDbBlockParameter& parameter,
                             const DvDbBlkParamPropertyDescriptor& descriptor,
                             const DvDbEvalVariant& value);

// A real number that the parameter does not allow becomes the nearest that it does.
void SetParameterValue(CPropDynamic& property, const VARIANT& value);

bool ReadParameterKey(const IXMLDOMNode* key, CPropDynamic& property);
bool WriteParameterKey(IXMLDOMNode* key, const CPropDynamic& property);
