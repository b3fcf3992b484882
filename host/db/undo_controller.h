// Takes back a command that did not finish. The host has no UNDO command, so the history of a
// drawing reaches no further than the start of the command that is running.
#pragma once

#include "platform/text/cstring.h"

class DvDbDatabase;

class DvDbUndoController {
 public:
  explicit DvDbUndoController(DvDbDatabase& database) : database_(database) {}

  // Marks what follows as housekeeping instead of the user's work. The calls are not counted: the
  // last one holds. Housekeeping is still taken back with a command that is abandoned.
  void disableRecording(bool disabled) { recordingDisabled_ = disabled; }
  bool isRecordingDisabled() const { return recordingDisabled_; }

  // The host brackets each command with these. Ending answers whether the changes were kept.
  void beginCommand();
  bool endCommand();
  // Whether the running command is taken back when it ends.
  void abandonCommand(bool abandoned) { abandoned_ = abandoned; }

  // A module that changes the drawing outside any command makes a command of its own, with a name.
  enum Operation { kBeginGroup = 8, kEndGroup = 16 };
  void perform(Operation operation, std::wstring_view label = {});
  // The name of the last group, until the module has finished all that it means to do.
  const CString& operationLabel() const { return operationLabel_; }
  void finishOperation() { operationLabel_.Empty(); }

 private:
  DvDbDatabase& database_;
  bool recordingDisabled_ = false;
  bool abandoned_ = false;
  CString operationLabel_;
};
