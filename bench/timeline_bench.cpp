// The timeline's cost, in alternating turns with the timeline off on an identical world (each
// world keeps its own generator): steps per second, the longest gap between two steps, the
// bytes kept per second of stepping and the span the default budget would hold at that rate,
// then the time to show kept positions, worst and mean. Worlds: the starting world (240 by 260)
// and the default scene at 4096 by 4096, both stepping as fast as they can (Speed 0).
//   timeline_bench [seconds per world, default 20]
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include "core/Timeline.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

struct Side {
    HeadlessWorld world;
    std::unique_ptr<gryt::Timeline> timeline;
    uint32_t rngA = 257, rngB = 1023;
    uint64_t steps = 0;
    double busy = 0;    // seconds spent stepping (and recording)
    double longest = 0; // the longest step, recording included
};

// Steps side for slice seconds with its own generator.
void turn(Side& side, double slice, Clock::time_point start) {
    gryt::setRandomState(side.rngA, side.rngB);
    const auto begin = Clock::now();
    while (secondsSince(begin) < slice) {
        const auto t = Clock::now();
        side.world.core.step();
        if (side.timeline) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t);
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - start);
            side.timeline->recordStep(side.world.core, static_cast<uint32_t>(ms.count()),
                                      static_cast<uint64_t>(ns.count()));
        }
        const double took = secondsSince(t);
        side.longest = std::max(side.longest, took);
        side.busy += took;
        ++side.steps;
    }
    side.rngA = gryt::rngA;
    side.rngB = gryt::rngB;
}

void run(int w, int h, double seconds) {
    const size_t budget = size_t{gryt::Timeline::kDefaultMegabytes} << 20;
    Side off, on;
    off.world.initSize(w, h);
    on.world.initSize(w, h);
    on.timeline = std::make_unique<gryt::Timeline>(budget);
    const auto start = Clock::now();
    on.timeline->start(on.world.core, false, 0);
    const double slice = 0.5;
    for (double done = 0; done < seconds; done += slice) {
        turn(off, slice / 2, start);
        turn(on, slice / 2, start);
    }
    on.timeline->waitUntilCompressed();
    const gryt::Timeline& t = *on.timeline;
    const double offRate = static_cast<double>(off.steps) / off.busy;
    const double onRate = static_cast<double>(on.steps) / on.busy;
    const double keptSeconds = (t.timeAt(t.newest()) - t.timeAt(t.oldest())) / 1000.0;
    std::printf("%d x %d, %d grains\n", w, h, on.world.core.getGrainCount());
    std::printf("  steps/s  off %.1f  on %.1f  ratio %.3f\n", offRate, onRate, onRate / offRate);
    std::printf("  longest step  off %.2f ms  on %.2f ms\n", off.longest * 1e3, on.longest * 1e3);
    // The turns with the timeline off do not count in its clock: bytes per second of stepping.
    const double perStepSecond = static_cast<double>(t.bytesUsed()) / on.busy;
    std::printf("  kept %lld positions (%.1f s of clock, %.1f s stepping), %.1f MB\n",
                static_cast<long long>(t.newest() - t.oldest() + 1), keptSeconds, on.busy,
                static_cast<double>(t.bytesUsed()) / 1e6);
    if (t.oldest() > 0) std::printf("  budget full: the oldest past went first\n");
    std::printf("  the default budget holds %.0f s of stepping at this rate\n",
                static_cast<double>(budget) / perStepSecond);

    // Showing kept positions: random ones, on a world of its own.
    HeadlessWorld viewer;
    viewer.initSize(w, h);
    std::mt19937 random(1);
    double worst = 0, total = 0;
    const int shows = 40;
    for (int i = 0; i < shows; ++i) {
        const int64_t p =
            t.oldest() + static_cast<int64_t>(random() % (t.newest() - t.oldest() + 1));
        const auto begin = Clock::now();
        std::string error;
        gryt::TimelineExcerpt part = t.excerpt(p, p);
        part.play(
            viewer.core, [](int64_t) { return true; }, error);
        const double took = secondsSince(begin);
        worst = std::max(worst, took);
        total += took;
    }
    std::printf("  show a kept position: worst %.1f ms, mean %.1f ms (%d random)\n", worst * 1e3,
                total / shows * 1e3, shows);
}

} // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    run(240, 260, seconds);
    run(4096, 4096, seconds * 3);
    return 0;
}
