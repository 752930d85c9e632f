#pragma once
#include <cstdint>
#include <functional>

namespace platform {

/// Milliseconds since an arbitrary start, as 32 bits that wrap about every 49.7 days.
/// Callers take differences in unsigned 32-bit arithmetic so that the wrap does no harm.
uint32_t timeGetTime();

/// Replaces the clock for tests; nullptr restores the real one. GUI thread only.
void setClockForTests(std::function<uint32_t()> clock);

} // namespace platform
