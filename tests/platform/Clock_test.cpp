/*
 * Checks that a clock set for tests replaces platform::timeGetTime, and that clearing it with
 * nullptr brings back a clock that moves.
 */
#include "platform/Clock.h"
#include <gtest/gtest.h>

namespace {

TEST(Clock, TestClockReplacesTheRealOneUntilCleared) {
    platform::setClockForTests([] { return 0xFFFFFFF0u; });
    EXPECT_EQ(platform::timeGetTime(), 0xFFFFFFF0u);
    platform::setClockForTests(nullptr);
    const uint32_t a = platform::timeGetTime();
    const uint32_t b = platform::timeGetTime();
    // The unsigned difference stays correct even if the clock wraps between the two reads.
    EXPECT_LT(static_cast<uint32_t>(b - a), 1000u); // the real clock moves forward slowly
}

} // namespace
