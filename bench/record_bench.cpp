// What recording costs the stepping: the program's own window on the 240 by 260 start-up
// world (or, with "big", a 4096 by 4096 world, the largest) at Speed 0, driven by its idle
// driver (offscreen unless QT_QPA_PLATFORM says otherwise), in alternating turns without and
// with a recording at real size (*1), so that both rates come from the same process and the
// same moments. Prints the steps per second of each turn, their means, the ratio, and the
// frames recorded and dropped.
//
// Usage: record_bench [rounds, default 6] [seconds per turn, default 2] [big]
#include "app/Application.h"
#include "app/Recorder.h"
#include "app/Unit1.h"
#include "bench/WindowBench.h"
#include "canvas/Grytcanvas.h"
#include "platform/MessageBox.h"
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using windowbench::stepsPerSecond;

int main(int argc, char** argv) {
    windowbench::offscreenUnlessSet();
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 6;
    const int turnMs = static_cast<int>((argc > 2 ? std::atof(argv[2]) : 2.0) * 1000);
    const windowbench::PrivateUserFolders folder;
    platform::setMessageHookForTests([](const QString&, const QString&, const QString&) {});

    const bool big = argc > 3 && std::strcmp(argv[3], "big") == 0;
    const std::string bigWorld = big ? windowbench::writeBigWorld(folder.path(), argv[0]) : "";
    if (big && bigWorld.empty()) return 1;

    createWindows(folder.path(), {});
    if (big && !Form1->openWorld(QString::fromStdString(bigWorld))) return 1;
    TGrytCanvas* canvas = Form1->GrytCanvas1;
    std::printf("world %d x %d\n", canvas->getInnerWidth(), canvas->getInnerHeight());
    canvas->setSpeed(0);
    Form1->show();
    windowbench::runEventsFor(500);               // shown, first paints, settled
    auto* recorder = new Recorder(Form1, canvas); // the window's, as the World menu's is

    std::printf("%-6s %14s %14s %8s %8s %8s\n", "round", "plain steps/s", "rec steps/s", "ratio",
                "frames", "dropped");
    double plainSum = 0, recordingSum = 0;
    int64_t frames = 0, dropped = 0;
    for (int r = 0; r < rounds; ++r) {
        // Which turn comes first alternates too, so neither always follows the other.
        double plain = 0, recording = 0;
        GifRecorder::Result result;
        for (const bool recordFirst : {r % 2 == 1, r % 2 == 0}) {
            if (recordFirst) {
                recorder->start(folder.path() + QStringLiteral("/turn.gif"));
                recording = stepsPerSecond(canvas, turnMs);
                result = recorder->stop();
            } else {
                plain = stepsPerSecond(canvas, turnMs);
            }
        }
        plainSum += plain;
        recordingSum += recording;
        frames += result.frames;
        dropped += result.dropped;
        std::printf("%-6d %14.1f %14.1f %8.3f %8d %8lld\n", r + 1, plain, recording,
                    recording / plain, result.frames, static_cast<long long>(result.dropped));
        std::fflush(stdout);
    }
    std::printf("%-6s %14.1f %14.1f %8.3f %8lld %8lld\n", "mean", plainSum / rounds,
                recordingSum / rounds, recordingSum / plainSum, static_cast<long long>(frames),
                static_cast<long long>(dropped));
    destroyWindows(); // without closing: nothing is saved
    return 0;
}
