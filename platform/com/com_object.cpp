/*
 * Counts living COM objects through the root's constructor and destructor, atomically across
 * threads.
 */
#include "platform/com/com_object.h"

#include <atomic>

namespace {

std::atomic<int> liveObjects = 0;

}  // namespace

int LiveComObjectCount() { return liveObjects; }

CComObjectRoot::CComObjectRoot() { ++liveObjects; }

CComObjectRoot::~CComObjectRoot() { --liveObjects; }
