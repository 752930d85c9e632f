// Autosave on a 4096 by 4096 world in the program's own window: the step rate with a recovery
// copy every second against the rate with autosave off, in alternating slices within one
// process (a big world's rate differs between processes, and the machine's speed drifts over
// seconds: neighbouring slices cancel that out). Per round it prints both rates, their ratio,
// the longest gap between two steps in each slice, and how many copies were written; then the
// medians, the worst ratio, the longest gap while copies were written and the longest time a
// snapshot held the window's thread, and what a snapshot alone costs on warm memory.
//
// Usage: autosave_bench [rounds, default 5] [slice ms, default 5000]
#include "app/Application.h"
#include "app/Autosaver.h"
#include "app/Unit1.h"
#include "bench/WindowBench.h"
#include "canvas/Grytcanvas.h"
#include "core/WorldFileSnapshot.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using windowbench::median;

struct Slice {
    double stepsPerSecond = 0;
    double longestGapMs = 0;
    int copies = 0;
};

// Runs the event loop for ms, watching the step count at every turn of the loop: the gap
// between two steps is the time between the turns that saw the count change.
Slice runSlice(TGrytCanvas* canvas, Autosaver& autosaver, int ms) {
    Slice s;
    const int copies0 = autosaver.copiesWritten();
    int64_t seen = canvas->getStepCount();
    const int64_t steps0 = seen;
    QElapsedTimer clock;
    clock.start();
    qint64 lastStep = 0;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int64_t now = canvas->getStepCount();
        if (now == seen) return;
        const qint64 at = clock.nsecsElapsed();
        s.longestGapMs = std::max(s.longestGapMs, (at - lastStep) * 1e-6);
        lastStep = at;
        seen = now;
    });
    watch.start();
    windowbench::runEventsFor(ms);
    watch.stop();
    s.stepsPerSecond = (canvas->getStepCount() - steps0) / (clock.nsecsElapsed() * 1e-9);
    s.copies = autosaver.copiesWritten() - copies0;
    return s;
}

} // namespace

int main(int argc, char** argv) {
    windowbench::offscreenUnlessSet();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int sliceMs = argc > 2 ? std::max(1000, std::atoi(argv[2])) : 5000;
    const windowbench::PrivateUserFolders folder;
    const std::string worldPath = windowbench::writeBigWorld(folder.path(), "autosave_bench");
    if (worldPath.empty()) return 2;
    createWindows(folder.path(), {QString::fromStdString(worldPath)});
    TGrytCanvas* canvas = Form1->GrytCanvas1;
    Autosaver& autosaver = Form1->autosaver();
    autosaver.setInterval(0);
    canvas->setSpeed(0);
    Form1->show();
    windowbench::runEventsFor(2000); // shown, first paints, settled
    // The first two copies ask for their memory; what is measured is autosave as it goes on.
    autosaver.setInterval(1);
    windowbench::runEventsFor(2500);
    autosaver.setInterval(0);
    autosaver.waitUntilWritten();
    std::printf("first snapshots (with their memory): %.1f ms\n",
                autosaver.longestSnapshotNs() * 1e-6);
    autosaver.resetLongestSnapshot();
    std::printf("world file %.1f MB, %d grains\n",
                QFileInfo(QString::fromStdString(worldPath)).size() / 1e6,
                canvas->world().getGrainCount());

    std::printf("%-6s %10s %10s %8s %12s %12s %7s\n", "round", "off st/s", "on st/s", "ratio",
                "off gap ms", "on gap ms", "copies");
    std::vector<double> off, on, ratios;
    double longestGapOff = 0, longestGapOn = 0;
    for (int r = 0; r < rounds; ++r) {
        autosaver.setInterval(0);
        autosaver.waitUntilWritten(); // no write of the last slice runs into this one
        const Slice a = runSlice(canvas, autosaver, sliceMs);
        autosaver.setInterval(1);
        const Slice b = runSlice(canvas, autosaver, sliceMs);
        off.push_back(a.stepsPerSecond);
        on.push_back(b.stepsPerSecond);
        ratios.push_back(b.stepsPerSecond / a.stepsPerSecond);
        longestGapOff = std::max(longestGapOff, a.longestGapMs);
        longestGapOn = std::max(longestGapOn, b.longestGapMs);
        std::printf("%-6d %10.2f %10.2f %8.3f %12.1f %12.1f %7d\n", r + 1, a.stepsPerSecond,
                    b.stepsPerSecond, ratios.back(), a.longestGapMs, b.longestGapMs, b.copies);
        std::fflush(stdout);
    }
    autosaver.setInterval(0);
    autosaver.waitUntilWritten();
    std::printf("median: off %.2f, on %.2f steps/s, ratio %.3f (worst %.3f)\n", median(off),
                median(on), median(ratios), *std::min_element(ratios.begin(), ratios.end()));
    std::printf("longest gap between steps: %.1f ms with copies, %.1f ms without; "
                "longest snapshot %.1f ms\n",
                longestGapOn, longestGapOff, autosaver.longestSnapshotNs() * 1e-6);

    // The snapshot alone, on warm memory: what a copy costs the window's thread at least.
    std::vector<double> captures;
    WorldFileSnapshot snapshot;
    std::string error;
    for (int i = 0; i < 11; ++i) {
        QElapsedTimer t;
        t.start();
        snapshot.capture(canvas->world(), error);
        if (i > 0) captures.push_back(t.nsecsElapsed() * 1e-6);
    }
    std::printf("snapshot alone: median %.1f ms, longest %.1f ms (%zu bytes)\n", median(captures),
                *std::max_element(captures.begin(), captures.end()), snapshot.bytes().size());
    destroyWindows(); // without closing: nothing is saved
    return 0;
}
