#include "host/db/undo_controller.h"

#include "host/db/database.h"

void DvDbUndoController::beginCommand() {
  abandoned_ = false;
  database_.beginJournal();
}

bool DvDbUndoController::endCommand() {
  database_.endJournal(abandoned_);
  return !abandoned_;
}

void DvDbUndoController::perform(Operation operation, std::wstring_view label) {
  if (operation == kEndGroup) {
    endCommand();
    return;
  }
  operationLabel_ = label;
  beginCommand();
}
