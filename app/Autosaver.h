#pragma once
#include "core/WorldFileSnapshot.h"
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class GrytAdmin;
class RecoveryFolder;
struct RecoveryCopy;

/// Keeps a recovery copy of the world, so that a crash, a power cut or a kill loses at most
/// the last interval. Every interval seconds (0: never) a snapshot of the whole world file is
/// taken on the window's thread, between two steps, in one copy of its bytes. A worker thread
/// compares it with the copy it wrote last and, when the world changed (an edit, a load, a
/// step) or its file's name did, writes it to the recovery folder through the same atomic
/// replace as every save. Never more than one snapshot waits: a tick that finds the worker
/// still busy is skipped, and the next one takes the world as it is then.
///
/// The copy is named after the world's file, as worldFile() gives it at each snapshot, and
/// after this process (see RecoveryFolder). discard() removes it when the program ends
/// normally; keepNow() writes the world at once and leaves the copy for the next start.
/// Destroying the autosaver waits for the worker and leaves the copy as it is.
///
/// A copy that cannot be written (the folder full or not writable) is told on standard error
/// and by copyFailed, once until a copy is written again; what it left is removed (its origin
/// file at once, its lock at the next start or at the normal end).
///
/// Threads: everything but the worker's writing runs on the window's thread, where the world
/// is stepped and edited too (the stepping thread only hands steps over), so a snapshot never
/// meets a step. The worker starts at the first snapshot; when no thread can be started, that
/// is reported like a failed write (once, until a copy is written) and the next tick tries
/// again.
class Autosaver : public QObject {
    Q_OBJECT
  public:
    Autosaver(RecoveryFolder& folder, const GrytAdmin& world, std::function<QString()> worldFile,
              QObject* parent = nullptr);
    ~Autosaver() override;

    /// Seconds between snapshots; 0 or less switches them off.
    void setInterval(int seconds);
    int interval() const { return seconds; }

    /// A snapshot now, as at a tick: skipped while the worker is busy.
    void saveNow();
    /// Waits until the worker has finished with the snapshot it has.
    void waitUntilWritten();
    /// Writes the world to its copy at once, on this thread, and stops the snapshots: the copy
    /// stays for the next start. The copy's path, or "" with a reason.
    QString keepNow(QString& error);
    /// Takes a left-over copy that was just restored as this process's own, so that it stays
    /// until this run has written a newer one or ends normally.
    void adopt(const RecoveryCopy& copy);
    /// The program ends normally: stops the snapshots and removes the copy.
    void discard();

    /// The copy written last; "" before the first.
    QString copyPath();
    /// Copies written so far, and the longest time a snapshot held the window's thread since
    /// the start or the last reset (for tests and benchmarks).
    int copiesWritten() const { return written; }
    qint64 longestSnapshotNs() const { return longestSnapshot; }
    void resetLongestSnapshot() { longestSnapshot = 0; }

  signals:
    /// A copy cannot be written: reason names the file or folder and why. Emitted on the
    /// worker's thread too, under the autosaver's lock: connect it queued.
    void copyFailed(const QString& reason);

  private:
    /// Takes the snapshot and its target for the worker; false when there is nothing to write.
    bool prepareJob(QString& error);
    /// Writes the job's snapshot unless it is the copy already written (worker or caller).
    bool writeJob(std::string& error);
    void workerLoop();
    /// Tells of a failed snapshot or write on standard error, unless it is the one told last.
    /// Under the lock.
    void reportOnce(const std::string& error);

    RecoveryFolder& folder;
    const GrytAdmin& world;
    std::function<QString()> worldFile;
    QTimer timer;
    int seconds = 0;

    std::mutex mutex;
    std::condition_variable changed;
    bool busy = false;     // the job belongs to the worker
    bool jobReady = false; // a job waits for the worker
    bool stopping = false;
    // The job: touched by the window's thread only while !busy, by the worker only while busy.
    WorldFileSnapshot next;
    QString nextPath, nextOrigin;
    // The copy written last, under the same rule.
    WorldFileSnapshot last;
    QString lastPath, lastOrigin;
    std::string lastError; // reported once until a write succeeds

    std::atomic<int> written{0};
    qint64 longestSnapshot = 0;
    std::thread worker;
};
