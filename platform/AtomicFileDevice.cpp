/*
 * Adapts an AtomicFile to a write-only QIODevice: open() opens the file for the stored path,
 * writeData() streams into it and remembers any failure, and commit() puts the content in place
 * only when no write failed; a close without a commit drops it.
 */
#include "platform/AtomicFileDevice.h"
#include "platform/LocalPath.h"

AtomicFileDevice::AtomicFileDevice(const QString& path) : path(path) {}

AtomicFileDevice::~AtomicFileDevice() {
    close();
}

bool AtomicFileDevice::open(OpenMode mode) {
    if (mode != WriteOnly && mode != (WriteOnly | Unbuffered)) {
        setErrorString(QStringLiteral("cannot create: only writing is possible"));
        return false;
    }
    failed = false;
    if (!file.open(platform::localPath(path))) return fail();
    return QIODevice::open(WriteOnly | Unbuffered);
}

bool AtomicFileDevice::commit() {
    if (!isOpen()) {
        setErrorString(QStringLiteral("cannot replace: no file open"));
        return false;
    }
    // A failed write is checked here, not only in writeData, because some writers ignore the -1 it
    // returns.
    const bool done = !failed && (file.commit() || fail());
    close();
    return done;
}

void AtomicFileDevice::close() {
    file.abandon();
    if (isOpen()) QIODevice::close();
}

qint64 AtomicFileDevice::readData(char*, qint64) {
    return -1;
}

qint64 AtomicFileDevice::writeData(const char* data, qint64 size) {
    if (failed) return -1;
    if (size > 0 && !file.write(data, static_cast<size_t>(size))) {
        failed = true;
        fail();
        return -1;
    }
    return size;
}

bool AtomicFileDevice::fail() {
    setErrorString(QString::fromLocal8Bit(file.errorString()));
    return false;
}
