/*
 * Gives the wrapping 32-bit millisecond clock from the steady clock, unless a test clock was set,
 * whose values are then returned instead.
 */
#include "platform/Clock.h"
#include <chrono>
#include <utility>

namespace platform {

namespace {
std::function<uint32_t()>& testClock() {
    static std::function<uint32_t()> clock;
    return clock;
}
} // namespace

uint32_t timeGetTime() {
    // An empty function means no test clock is set.
    if (const auto& clock = testClock()) return clock();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    // Keeping only the low 32 bits is the wrap.
    return static_cast<uint32_t>(static_cast<uint64_t>(ms.count()));
}

void setClockForTests(std::function<uint32_t()> clock) {
    testClock() = std::move(clock);
}

} // namespace platform
