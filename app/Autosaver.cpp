#include "app/Autosaver.h"
#include "app/RecoveryFolder.h"
#include "core/WorkerThread.h"
#include "platform/LocalPath.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLongestInterval = 7 * 24 * 3600; // seconds; a timer counts milliseconds in int

} // namespace

Autosaver::Autosaver(RecoveryFolder& folder, const GrytAdmin& world,
                     std::function<QString()> worldFile, QObject* parent)
    : QObject(parent), folder(folder), world(world), worldFile(std::move(worldFile)) {
    timer.setTimerType(Qt::CoarseTimer);
    connect(&timer, &QTimer::timeout, this, &Autosaver::saveNow);
}

Autosaver::~Autosaver() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable()) worker.join(); // a waiting snapshot is written first
}

void Autosaver::setInterval(int value) {
    seconds = std::clamp(value, 0, kLongestInterval);
    if (seconds == 0)
        timer.stop();
    else
        timer.start(seconds * 1000);
}

void Autosaver::saveNow() {
    {
        const std::lock_guard lock(mutex);
        if (busy) return; // the next tick takes the world as it is then
    }
    QString error;
    if (!prepareJob(error)) {
        const std::lock_guard lock(mutex);
        reportOnce(error.toLocal8Bit().toStdString());
        return;
    }
    // Thrown from here, a failed start would end the program through the event loop, and the
    // world with it.
    std::string reason;
    const auto work = [this] { workerLoop(); };
    if (!worker.joinable() && !gryt::startThread(worker, work, reason)) {
        const std::lock_guard lock(mutex);
        reportOnce("no thread to write it: " + reason);
        return;
    }
    {
        const std::lock_guard lock(mutex);
        busy = true;
        jobReady = true;
    }
    changed.notify_all();
}

bool Autosaver::prepareJob(QString& error) {
    QElapsedTimer took;
    took.start();
    std::string reason;
    if (!next.capture(world, reason)) {
        error = QString::fromLocal8Bit(reason);
        return false;
    }
    longestSnapshot = std::max(longestSnapshot, took.nsecsElapsed());
    nextOrigin = worldFile();
    nextPath = folder.ownCopyPath(nextOrigin, error);
    if (nextPath.isEmpty()) error = folder.path() + QStringLiteral(": ") + error;
    return !nextPath.isEmpty();
}

bool Autosaver::writeJob(std::string& error) {
    const bool samePlace = nextPath == lastPath && nextOrigin == lastOrigin;
    if (samePlace && next.sameBytes(last)) return true; // nothing new since the last
    // The origin first: a copy is never there without it.
    if (!samePlace && !RecoveryFolder::writeOrigin(nextPath, nextOrigin, error)) {
        error = platform::localPath(nextPath) + ": " + error;
        return false;
    }
    if (!next.write(platform::localPath(nextPath), error)) {
        error = platform::localPath(nextPath) + ": " + error;
        // A copy that never fitted leaves no origin file without its copy.
        if (!samePlace && !QFileInfo(nextPath).isFile())
            QFile::remove(RecoveryFolder::originFile(nextPath));
        return false;
    }
    if (!lastPath.isEmpty() && lastPath != nextPath) { // the world was renamed
        QFile::remove(lastPath);
        QFile::remove(RecoveryFolder::originFile(lastPath));
    }
    lastPath = nextPath;
    lastOrigin = nextOrigin;
    last.swap(next); // next keeps the older buffer for the next snapshot
    ++written;
    return true;
}

void Autosaver::workerLoop() {
    // Below the window's thread: on a busy machine the copy waits, not the steps.
    gryt::lowerThreadPriority(10);
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return jobReady || stopping; });
        if (!jobReady) return;
        jobReady = false;
        lock.unlock();
        std::string error;
        const bool ok = writeJob(error);
        lock.lock();
        if (ok)
            lastError.clear();
        else
            reportOnce(error);
        busy = false;
        changed.notify_all();
    }
}

void Autosaver::reportOnce(const std::string& error) {
    if (error != lastError) {
        std::fprintf(stderr, "Gryt: Cannot keep a recovery copy (%s)\n", error.c_str());
        emit copyFailed(QString::fromLocal8Bit(error));
    }
    lastError = error;
}

void Autosaver::waitUntilWritten() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !busy; });
}

QString Autosaver::keepNow(QString& error) {
    setInterval(0);
    waitUntilWritten();
    if (!prepareJob(error)) return QString();
    std::string reason;
    if (!writeJob(reason)) {
        error = QString::fromLocal8Bit(reason);
        return QString();
    }
    return lastPath;
}

void Autosaver::adopt(const RecoveryCopy& copy) {
    waitUntilWritten();
    QString error;
    const QString path = folder.ownCopyPath(copy.originalPath, error);
    if (path.isEmpty()) return;
    if (path != copy.path) {
        if (!QFile::rename(copy.path, path)) return; // it stays a left-over copy
        std::string reason;
        QFile::remove(RecoveryFolder::originFile(copy.path));
        RecoveryFolder::writeOrigin(path, copy.originalPath, reason);
        QString ignored;
        folder.remove(copy, ignored); // what is left of the old process: its lock file
    }
    lastPath = path;
    lastOrigin = copy.originalPath;
    last.clear(); // the next snapshot writes, whatever it holds
}

void Autosaver::discard() {
    setInterval(0);
    waitUntilWritten();
    if (!nextPath.isEmpty() && nextPath != lastPath) folder.removeOwn(nextPath); // a failed write
    if (!lastPath.isEmpty()) folder.removeOwn(lastPath);
    nextPath.clear();
    lastPath.clear();
    last.clear();
}

QString Autosaver::copyPath() {
    waitUntilWritten();
    return lastPath;
}
