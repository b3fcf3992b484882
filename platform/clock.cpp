/*
 * Reads the steady clock in milliseconds and adds an offset that callers can raise; the sum is
 * unsigned, so it wraps instead of overflowing.
 */
#include "platform/clock.h"

#include <atomic>

namespace {

std::atomic<uint32_t> skippedTicks = 0;

}  // namespace

uint32_t GetTickCount() {
  const auto running = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint32_t>(running.count()) + skippedTicks;
}

void AdvanceTickCount(std::chrono::milliseconds time) {
  skippedTicks += static_cast<uint32_t>(time.count());
}
