// Turns a table template into the "TableTemplate" element of a table tool, and back:
//
//   <TableTemplate NumRows NumColumns Tablestyle>
//     <Styles> <Textstyles/> <Linetypes/> </Styles>
//     <Columns> <Column Name CellStyle Width> <Format/> </Column> </Columns>
//     <Rows> <Row CellStyle Height> <Format/>
//       <Cells> <Cell CellStyle> <Format/> <ContentFormats/> <Contents/> </Cell> </Cells>
//     </Row> </Rows>
//     <MergedCells> <MergedCell> <CellRange Left Top Right Bottom/> </MergedCell> </MergedCells>
//   </TableTemplate>
//
// An item that cannot be named, or found again in the drawing, is left out and the rest goes on.
#pragma once

#include "host/db/table/table_content.h"
#include "platform/xml/xml_node.h"

class CTableFiler {
 public:
  static bool WriteTable(const DvDbTableTemplate& table, IXMLDOMNode* element);

  // Into an empty template. The drawing gains the text styles, linetypes and data links that the
  // template needs. False when a count is missing, which reads as 1, and for counts that no table
  // can have, which leave the template empty.
  static bool ReadTable(DvDbDatabase& database, DvDbTableTemplate& table, IXMLDOMNode* element);

  // Makes the merges that the "MergedCells" child of `parent` lists.
  static void ReadMergedCells(DvDbTableTemplate& table, const IXMLDOMNode* parent);
};
