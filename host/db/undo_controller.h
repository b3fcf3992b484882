// Takes back a command that did not finish. The host has no UNDO command, so the history of a
// drawing reaches no further than the start of the command that is running.
#pragma once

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

 private:
  DvDbDatabase& database_;
  bool recordingDisabled_ = false;
  bool abandoned_ = false;
};
