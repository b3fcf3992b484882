// The module's lock count. While COM objects of the module live, the host must keep it loaded: the
// first lock asks the host to load it, and the last unlock lets it go again if that was why.
#pragma once

#include <atomic>

#include "platform/com/com_object.h"
#include "platform/library/library.h"

class CDvxComModule {
 public:
  void Init(HINSTANCE instance) { instance_ = instance; }

  // Both answer the new count.
  int32_t Lock();
  int32_t Unlock();
  int32_t GetLockCount() const { return locks_; }

 private:
  HINSTANCE instance_ = nullptr;
  std::atomic<int32_t> locks_ = 0;
  bool loadedItself_ = false;
};

CDvxComModule& ComModule();

// A base of every COM class of the module: each object holds one lock.
class CDvxComObjectRoot : public CComObjectRoot {
 protected:
  CDvxComObjectRoot() { ComModule().Lock(); }
  ~CDvxComObjectRoot() { ComModule().Unlock(); }
};
