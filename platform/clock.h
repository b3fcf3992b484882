// The millisecond clock of the process.
#pragma once

#include <chrono>
#include <cstdint>

// Never goes back, except that it wraps to zero every 49.7 days.
uint32_t GetTickCount();

// Moves the clock on, so that a test need not wait.
void AdvanceTickCount(std::chrono::milliseconds time);
