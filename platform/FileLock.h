#pragma once
#include <QCoreApplication>
#include <QString>

/// An advisory lock (flock) on a lock file, held from a successful tryLock until release() or
/// the object's end. The system drops it when the process ends in any way, so a lock left by
/// a crashed or killed process never blocks anyone. release() removes the file; a process
/// that opened the file just before it went away finds, after locking, that the file it
/// locked is no longer the one at the path, and tries again with a new one.
class FileLock {
    Q_DECLARE_TR_FUNCTIONS(FileLock)

  public:
    enum class Result {
        Locked, // this object holds the lock now
        Busy,   // another holder has it (another process, or another FileLock in this one)
        Failed  // the file cannot be made or locked: errorString() tells why
    };

    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// Creates the file when missing (not its folder) and takes the lock without waiting.
    Result tryLock();
    bool isLocked() const { return fd >= 0; }
    /// Removes the file and drops the lock; nothing when not locked.
    void release();
    const QString& path() const { return lockPath; }
    QString errorString() const { return error; }

    /// Whether someone holds the lock on path now. A missing file has no holder.
    static bool isBusy(const QString& path);

  private:
    QString lockPath;
    int fd = -1;
    QString error;
};
