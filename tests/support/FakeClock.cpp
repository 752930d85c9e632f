/*
 * Installs a clock hook that returns the fake time while alive, and removes it on destruction.
 */
#include "tests/support/FakeClock.h"
#include "platform/Clock.h"

FakeClock::FakeClock(uint32_t start) : time(start) {
    platform::setClockForTests([this] { return time; });
}

FakeClock::~FakeClock() {
    platform::setClockForTests(nullptr);
}
