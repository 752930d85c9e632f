/*
 * Checks ReplayEncoder::chooseFrames, which turns timed moments into frames made of a position and
 * a delay in hundredths. Each case lists moments and the frames expected, covering rounding
 * carried between frames, a floor of 2 hundredths, the newest moment replacing ones close before
 * it, a wrapping clock and the cap of 65535, the largest delay a GIF's 16-bit field holds.
 */
#include "media/ReplayEncoder.h"
#include <gtest/gtest.h>

namespace {

using Moments = std::vector<ReplayEncoder::Moment>;
using Frames = std::vector<ReplayFrame>;

// Moments at these milliseconds, numbered from position 10 on.
Moments at(std::initializer_list<uint32_t> times) {
    // Positions count up from 10 in the order given, so the expected frames show which moments
    // were kept.
    Moments moments;
    for (const uint32_t ms : times)
        moments.push_back({10 + static_cast<int64_t>(moments.size()), ms});
    return moments;
}

TEST(ReplayEncoder, FramesFollowTheRealTimeAtMostOneEveryTwoHundredths) {
    const struct {
        const char* name;
        Moments moments;
        Frames frames;
    } cases[] = {
        {"nothing", {}, {}},
        {"one moment", at({500}), {{10, 2}}},
        {"thirty a second: the rounding is carried",
         at({0, 33, 66, 100}),
         {{10, 3}, {11, 4}, {12, 3}, {13, 3}}},
        {"steps 10 ms apart: every other one",
         at({0, 10, 20, 30, 40}),
         {{10, 2}, {12, 2}, {14, 2}}},
        {"the last moment takes the place of a frame just before it",
         at({0, 30, 35, 40, 45, 75, 100, 103}),
         {{10, 3}, {11, 5}, {15, 2}, {17, 2}}},
        {"all within 20 ms: the newest alone", at({0, 5, 19}), {{12, 2}}},
        {"the clock wraps", at({0xFFFFFFF0u, 30, 50}), {{10, 5}, {11, 2}, {12, 2}}},
        {"a long stay is cut to what a GIF holds", at({0, 700000}), {{10, 65535}, {11, 65535}}},
        {"equal times", at({7, 7, 7, 57}), {{10, 5}, {13, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the wrap case 0xFFFFFFF0 is 16 ms before the clock reaches 0, so 30 is 46 ms later
        // and gives 5 hundredths, and the 20 ms after that give 2.
        const Frames frames = ReplayEncoder::chooseFrames(c.moments);
        ASSERT_EQ(frames.size(), c.frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            EXPECT_EQ(frames[i].position, c.frames[i].position) << "frame " << i;
            EXPECT_EQ(frames[i].delay, c.frames[i].delay) << "frame " << i;
        }
    }
}

} // namespace
