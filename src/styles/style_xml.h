// Small forms that recur in the XML of the styles' definitions.
#pragma once

#include <string_view>

#include "host/util/xml_functions.h"
#include "platform/text/format.h"
#include "src/manager/tool_utils.h"

// With six decimals, which is all that stored linetypes and text styles have.
inline CString FixedText(double value) { return Format(L"%f", value); }

// For the flags that any number but 0 sets. A missing one is not set.
inline bool IsNonZero(const IXMLDOMNode* node, std::wstring_view attribute) {
  return DvTcGetXmlAttribute<int32_t>(node, attribute).value_or(0) != 0;
}
