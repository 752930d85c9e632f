#include "platform/FileLock.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether fd is still the file at path: a holder that released it removed it first.
bool stillThere(int fd, const QByteArray& path) {
    struct stat open = {}, named = {};
    return ::fstat(fd, &open) == 0 && ::lstat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

FileLock::FileLock(const QString& path) : lockPath(path) {}

FileLock::~FileLock() {
    release();
}

FileLock::Result FileLock::tryLock() {
    if (fd >= 0) return Result::Locked;
    const QByteArray name = QFile::encodeName(lockPath);
    // A few rounds at most: each one lost means another process released the file meanwhile.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const int f = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (f < 0) {
            error = QString::fromLocal8Bit(std::strerror(errno));
            return Result::Failed;
        }
        if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
            const int reason = errno;
            ::close(f);
            if (reason == EWOULDBLOCK) return Result::Busy;
            error = QString::fromLocal8Bit(std::strerror(reason));
            return Result::Failed;
        }
        if (stillThere(f, name)) {
            fd = f;
            return Result::Locked;
        }
        ::close(f);
    }
    error = FileLock::tr("the lock file keeps changing");
    return Result::Failed;
}

void FileLock::release() {
    if (fd < 0) return;
    const QByteArray name = QFile::encodeName(lockPath);
    // Removed while still locked, so nobody can lock this file after we let it go.
    if (stillThere(fd, name)) ::unlink(name.constData());
    ::close(fd);
    fd = -1;
}

bool FileLock::isBusy(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int f = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (f < 0) return false;
    // A shared lock: two processes that look at the same time do not see each other as holders.
    const bool busy = ::flock(f, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(f); // drops the shared lock too
    return busy;
}
