// One grid line of a table in XML, as cell styles and table templates both write it.
#pragma once

#include <optional>
#include <string_view>

#include "host/db/table/format.h"
#include "platform/xml/xml_node.h"
#include "src/styles/style_id_map.h"

// In the order in which they are written.
inline constexpr struct GridLineElement {
  GridLineType type;
  std::wstring_view name;
} kGridLineElements[] = {
    {kHorzTop, L"HorzTop"},   {kHorzInside, L"HorzInside"}, {kHorzBottom, L"HorzBottom"},
    {kVertLeft, L"VertLeft"}, {kVertInside, L"VertInside"}, {kVertRight, L"VertRight"},
};

// Nothing when the id names no linetype.
std::optional<CString> GetLinetypeName(DvDbObjectId linetype);

// False when the line's linetype has no name; the rest is written all the same.
bool WriteGridPropertyXml(IXMLDOMNode* element, const DvGridProperty& line);
// Nothing without an element. A linetype that the map lacks is left unset, and so is any linetype
// without a map.
std::optional<DvGridProperty> ReadGridPropertyXml(IXMLDOMNode* element,
                                                  const CStyleIdMap* linetypes);

// A grid line outside any drawing: a name stands in for the id of its linetype.
struct CGridLineSetting {
  DvGridProperty line;
  CString linetypeName;

  void WriteXml(IXMLDOMNode* element) const;
  // Of an invisible line nothing else is read.
  void ReadXml(IXMLDOMNode* element);
};
