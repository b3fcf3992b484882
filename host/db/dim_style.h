// A dimension style. A style may have a child for each kind of dimension, which is a record of its
// own named after the parent and the kind, as in "Plans$radius".
#pragma once

#include "host/db/dim_variables.h"
#include "host/db/symbol_table.h"

class DvDbDimStyleTableRecord : public DvDbRecordOf<SymbolTableKind::kDimStyles> {
  DV_DECLARE_CLASS();

  const DvDbDimVariables& variables() const { return variables_; }
  DvDbDimVariables& editVariables() { return edit(variables_); }
  // The standard text style, for a style in a drawing that names none.
  DvDbObjectId dimtxsty() const;

  void visitFields(DvDbFieldVisitor& visit) override;

 private:
  DvDbDimVariables variables_;
};
