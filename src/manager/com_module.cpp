/*
 * Counts the module's live COM objects and has the host load or unload the module as the count
 * leaves or returns to zero.
 */
#include "src/manager/com_module.h"

#include "host/editor/dynamic_linker.h"
#include "src/manager/tool_utils.h"

CDvxComModule& ComModule() {
  static constinit CDvxComModule module;
  return module;
}

int32_t CDvxComModule::Lock() {
  if (locks_ == 0 && !loadedItself_) {
    const DvTcUndoRecordingPause pause;
    loadedItself_ = dvrxLoadModule(GetModuleFileNameW(instance_));
  }
  return ++locks_;
}

int32_t CDvxComModule::Unlock() {
  // A refused unload leaves the flag set, so the next first lock does not load the module again.
  if (locks_ == 1 && loadedItself_)
    loadedItself_ = !dvrxUnloadModule(GetModuleFileNameW(instance_));
  return --locks_;
}
