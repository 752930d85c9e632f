#pragma once
// What the benchmarks that run the program's own windows share.
#include <QByteArray>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

namespace windowbench {

/// Runs a real event loop for ms, waiting for events as the program's own loop does
/// (processEvents would spin, and be counted as the program's CPU time).
inline void runEventsFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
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
