#pragma once
// What the benchmarks that run the program's own windows share.
#include "canvas/Grytcanvas.h"
#include "core/HeadlessWorld.h"
#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace windowbench {

/// Puts Qt on its offscreen platform unless QT_QPA_PLATFORM says otherwise (bench/bigworld.sh
/// runs bigview_bench under Xvfb); call it before the QApplication is made.
inline void offscreenUnlessSet() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

/// The middle one of the values (the lower middle one of an even count); 0 without any.
inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[(v.size() - 1) / 2];
}

/// Runs a real event loop for ms, waiting for events as the program's own loop does
/// (processEvents would spin, and be counted as the program's CPU time).
inline void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The canvas's steps per second while the event loop runs for ms.
inline double stepsPerSecond(TGrytCanvas* canvas, int ms) {
    const int64_t steps0 = canvas->getStepCount();
    QElapsedTimer wall;
    wall.start();
    runEventsFor(ms);
    return (canvas->getStepCount() - steps0) / (wall.nsecsElapsed() * 1e-9);
}

/// Writes a world of 4096 by 4096 cells, the largest, with the starting scene to
/// folder/big.gryt. Its path, or "" once standard error has said that program could not.
inline std::string writeBigWorld(const QString& folder, const char* program) {
    const std::string path = (folder + "/big.gryt").toStdString();
    HeadlessWorld maker;
    if (!maker.initSize(4096, 4096) || !maker.core.saveWorld(path)) {
        std::fprintf(stderr, "%s: cannot make the world\n", program);
        return "";
    }
    return path;
}

/// A temporary folder that stands in for the per-user folders while it lives, so that no
/// Gryt4.ini or Default.gryt of the user's is read or written.
class PrivateUserFolders {
  public:
    PrivateUserFolders() {
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", folder.path().toLocal8Bit());
        qputenv("XDG_STATE_HOME", folder.path().toLocal8Bit());
    }
    QString path() const { return folder.path(); }

  private:
    QTemporaryDir folder;
};

} // namespace windowbench
