// The older layout of a table tool. It has no template: the "Table" element that holds the tool's
// properties also lists the row heights, column widths, cell formats and merges.
#pragma once

#include "host/db/table/table_content.h"
#include "platform/xml/xml_node.h"

// Into a template that has its size already. What lies outside it is skipped.
void ReadLegacyTable(DvDbDatabase& database, DvDbTableTemplate& table, const IXMLDOMNode* element);

// Adds copies of those lists to a "Table" element that holds only the properties.
void CopyLegacyLists(const IXMLDOMNode* from, IXMLDOMNode* to);
