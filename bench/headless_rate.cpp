// The headless reference for bench/bigworld.sh: loads a world file, shuffles its grains once
// as the program's first step does, steps it for WARMUP seconds and then for SECONDS more, and
// prints the steps per second of the second part (the part in which the program is sampled).
#include "core/HeadlessWorld.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: headless_rate WORLD SECONDS [WARMUP]\n");
        return 2;
    }
    HeadlessWorld world;
    if (!world.load(argv[1])) {
        std::fprintf(stderr, "headless_rate: cannot read %s\n", argv[1]);
        return 2;
    }
    const double seconds = std::atof(argv[2]);
    const double warmUp = argc == 4 ? std::atof(argv[3]) : 0.0;
    world.core.shuffleGrains();
    using Clock = std::chrono::steady_clock;
    const auto stepFor = [&](double limit) {
        const auto start = Clock::now();
        long steps = 0;
        double elapsed = 0;
        do {
            world.core.step();
            ++steps;
            elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        } while (elapsed < limit);
        return static_cast<double>(steps) / elapsed;
    };
    if (warmUp > 0) stepFor(warmUp);
    std::printf("%.1f\n", stepFor(seconds));
    return 0;
}
