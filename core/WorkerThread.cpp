#include "core/WorkerThread.h"
#include <atomic>
#include <cerrno>
#include <system_error>
#include <utility>
#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace gryt {

namespace {
std::atomic<bool> failingStarts{false};
} // namespace

bool startThread(std::thread& thread, std::function<void()> work, std::string& error) {
    try {
        if (failingStarts) throw std::system_error(EAGAIN, std::generic_category());
        thread = std::thread(std::move(work));
    } catch (const std::system_error& e) {
        error = e.what();
        return false;
    }
    return true;
}

void lowerThreadPriority(int niceness) {
#if defined(__linux__)
    // Linux gives each thread a nice value of its own, set through its thread id.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), niceness);
#else
    (void)niceness;
#endif
}

void failThreadStartsForTests(bool on) {
    failingStarts = on;
}

} // namespace gryt
