#pragma once
#include <functional>
#include <string>
#include <thread>

/// Starting and running the program's own background threads (the autosave worker, the
/// recording's encoder), so that each does the two odd parts the same way.
namespace gryt {

/// Runs work on a new thread held in thread, which must not hold a running one. A system
/// that has no thread to give (too many threads, no memory) throws std::system_error from
/// std::thread; here that is false with the system's reason in error, for the caller to
/// report, and thread stays empty.
bool startThread(std::thread& thread, std::function<void()> work, std::string& error);

/// Lowers the calling thread below the threads that serve the user, by niceness (1 to 19):
/// on a busy machine the background work waits, not the steps. Where the system cannot set
/// a single thread's priority, nothing changes.
void lowerThreadPriority(int niceness);

/// For tests: while on, every startThread fails as a system without threads left would.
void failThreadStartsForTests(bool on);

} // namespace gryt
