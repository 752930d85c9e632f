/*
 * Checks FileLock: one holder at a time, release deleting the lock file, the lock of a killed
 * process becoming free at once, and a path that cannot be created giving Failed rather than Busy.
 * The killed-process test forks a child that takes an flock on the file and reports over a pipe
 * once it holds it.
 */
#include "platform/FileLock.h"
#include "tests/support/TempDir.h"
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

TEST(FileLock, OneHolderAtATimeAndReleaseRemovesTheFile) {
    TempDir dir;
    const QString path = q(dir.file("a.lock"));
    FileLock first(path), second(path);
    EXPECT_FALSE(FileLock::isBusy(path)) << "no file, no holder";
    ASSERT_EQ(first.tryLock(), FileLock::Result::Locked);
    EXPECT_TRUE(FileLock::isBusy(path));
    EXPECT_EQ(second.tryLock(), FileLock::Result::Busy);
    first.release();
    EXPECT_FALSE(fileExists(path.toStdString()));
    EXPECT_FALSE(FileLock::isBusy(path));
    EXPECT_EQ(second.tryLock(), FileLock::Result::Locked);
}

// A killed process never releases anything itself: the system drops its lock, and the file
// it leaves blocks nobody.
TEST(FileLock, TheLockOfAKilledProcessIsFreeAtOnce) {
    TempDir dir;
    const std::string path = dir.file("b.lock");
    int ready[2];
    // The pipe lets the parent wait until the child holds the lock, so the Busy checks cannot run
    // too early.
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) { // only async-signal-safe calls here
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        // The child waits here until SIGKILL, holding the lock and never releasing it.
        for (;;)
            ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    FileLock lock(q(path));
    EXPECT_TRUE(FileLock::isBusy(q(path)));
    EXPECT_EQ(lock.tryLock(), FileLock::Result::Busy);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // waitpid has reaped the child, so the system has dropped its lock; the file is left behind
    // but no longer counts as busy.
    EXPECT_TRUE(fileExists(path));
    EXPECT_FALSE(FileLock::isBusy(q(path)));
    EXPECT_EQ(lock.tryLock(), FileLock::Result::Locked);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FileLock, AFileThatCannotBeMadeIsAFailureNotABusyLock) {
    TempDir dir;
    // The folder missing does not exist, so the lock file cannot be created.
    FileLock lock(q(dir.file("missing/c.lock")));
    EXPECT_EQ(lock.tryLock(), FileLock::Result::Failed);
    EXPECT_FALSE(lock.errorString().isEmpty());
    EXPECT_FALSE(lock.isLocked());
}

} // namespace
