// The program's own window on a 4096 by 4096 world, at real size and at *8, against bare steps
// of the same world, in turns within one process: a slice of the window's event loop (stepping
// and painting as the program does), then a slice of World > Step commands with no event loop
// and so no painting, and so on. Both step the same cells in the same memory: where a big world
// lands in memory can change its step rate by half on a shared machine, which two separate
// runs would mistake for the program's cost. The machine's speed also drifts over seconds;
// ratios of neighbouring slices cancel that out. Prints per zoom the median steps per second of
// both and the median of the per-round ratios.
//
// Usage: bigview_bench [rounds, default 10] [slice ms, default 1000]
// On the offscreen platform unless QT_QPA_PLATFORM says otherwise (bench/bigworld.sh runs it
// under Xvfb with a window manager, where painting goes to a real X server).
#include "app/Application.h"
#include "app/Unit1.h"
#include "bench/WindowBench.h"
#include "canvas/Grytcanvas.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using windowbench::median;

int main(int argc, char** argv) {
    windowbench::offscreenUnlessSet();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int sliceMs = argc > 2 ? std::max(100, std::atoi(argv[2])) : 1000;
    const windowbench::PrivateUserFolders folder;
    const std::string worldPath = windowbench::writeBigWorld(folder.path(), "bigview_bench");
    if (worldPath.empty()) return 2;

    std::printf("%-6s %12s %12s %8s\n", "zoom", "steps/s", "bare", "ratio");
    for (const int zoom : {1, 8}) {
        createWindows(folder.path(), {QString::fromStdString(worldPath)});
        TGrytCanvas* canvas = Form1->GrytCanvas1;
        canvas->setSpeed(0);
        Form1->show();
        Form1->setZoom(zoom);
        windowbench::runEventsFor(1000); // shown, zoomed, first paints, settled

        std::vector<double> program, reference, ratios;
        for (int r = 0; r < rounds; ++r) {
            const double a = windowbench::stepsPerSecond(canvas, sliceMs);

            int64_t steps = 0;
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < sliceMs) {
                canvas->stepOnce();
                ++steps;
            }
            const double b = steps / (t.nsecsElapsed() * 1e-9);
            program.push_back(a);
            reference.push_back(b);
            ratios.push_back(a / b);
        }
        std::printf("*%-5d %12.1f %12.1f %8.3f\n", zoom, median(program), median(reference),
                    median(ratios));
        std::fflush(stdout);
        destroyWindows(); // without closing: nothing is saved
    }
    return 0;
}
