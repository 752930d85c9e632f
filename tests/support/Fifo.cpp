/*
 * Makes a named pipe and runs test code against it under a watchdog thread. After the timeout the
 * watchdog keeps opening the pipe for writing and closing it, so a blocked reader sees end of file
 * and returns.
 */
#include "tests/support/Fifo.h"
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Fifo::Fifo(std::string path) : where(std::move(path)) {
    if (::mkfifo(where.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + where);
}

bool Fifo::runsWithoutBlocking(const std::function<void()>& f, int timeoutMs) const {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> released{false};
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        // The predicate also catches f finishing before the watchdog began to wait.
        if (finished.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return done; }))
            return;
        while (!done) {
            // Non-blocking: succeeds only while a reader waits on the other end.
            const int fd = ::open(where.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                // A successful open means a reader was waiting on the pipe, that is, f blocked.
                released = true;
                ::close(fd);
            }
            finished.wait_for(lock, std::chrono::milliseconds(20), [&] { return done; });
        }
    });
    f();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    // done is set under the mutex before notifying, so the watchdog cannot miss it and join always
    // returns.
    return !released;
}
