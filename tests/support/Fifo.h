#pragma once
#include <functional>
#include <string>

/// A named pipe, for tests of readers that must not wait on one. Opening a pipe for reading
/// blocks until a writer comes, and reading from it until the writer goes.
class Fifo {
  public:
    /// Makes the pipe at path (which must not exist yet).
    explicit Fifo(std::string path);
    const std::string& path() const { return where; }

    /// Runs f on this thread. When f is still running after timeoutMs, the pipe gets a writer
    /// that leaves at once, again and again until f returns, so that a reader blocked on the
    /// pipe sees its end instead of hanging the test. False when that was needed.
    bool runsWithoutBlocking(const std::function<void()>& f, int timeoutMs = 5000) const;

  private:
    std::string where;
};
