// The program's own window, driven by its idle driver on the offscreen platform, for a few
// seconds at Speed (MoveInterval) 0, 20 and 100 ms on the 240 by 260 start-up world: steps
// per second and the CPU time the process used per wall-clock second (1.0 = one whole core).
// Beside it, the core's own step rate on the same world, headless, measured in the same run.
//
// Usage: idle_bench [seconds per speed, default 3]
#include "app/Application.h"
#include "app/Unit1.h"
#include "bench/WindowBench.h"
#include "canvas/Grytcanvas.h"
#include "core/HeadlessWorld.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double headlessStepsPerSecond(double seconds) {
    HeadlessWorld world;
    world.initSize(240, 260);
    world.core.shuffleGrains();
    QElapsedTimer t;
    t.start();
    int64_t steps = 0;
    while (t.nsecsElapsed() < seconds * 1e9) {
        world.core.step();
        ++steps;
    }
    return steps / (t.nsecsElapsed() * 1e-9);
}

} // namespace

int main(int argc, char** argv) {
    windowbench::offscreenUnlessSet();
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    const windowbench::PrivateUserFolders folder;

    const double headless = headlessStepsPerSecond(seconds);
    std::printf("%-10s %12s %14s %12s\n", "speed", "steps/s", "cpu/wall", "vs headless");
    std::printf("%-10s %12.0f %14s %12s\n", "headless", headless, "1.00", "1.00");
    for (const unsigned speed : {0u, 20u, 100u}) {
        createWindows(folder.path(), {});
        TGrytCanvas* canvas = Form1->GrytCanvas1;
        canvas->setSpeed(speed);
        Form1->show();
        windowbench::runEventsFor(300); // shown, first paints, settled

        const int64_t steps0 = canvas->getStepCount();
        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        windowbench::runEventsFor(static_cast<int>(seconds * 1000));
        const double elapsed = wall.nsecsElapsed() * 1e-9;
        const double rate = (canvas->getStepCount() - steps0) / elapsed;
        const double load = (cpuSeconds() - cpu0) / elapsed;
        std::printf("%-10u %12.1f %14.3f %12.3f\n", speed, rate, load, rate / headless);
        std::fflush(stdout);
        destroyWindows(); // without closing: nothing is saved
    }
    return 0;
}
