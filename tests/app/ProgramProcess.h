#pragma once
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

/// The real program run as a process: a copy of it in a folder of the test's choice (the
/// program's folder decides portable mode), on the offscreen platform, with the per-user
/// folders given, its standard error in a file.
class ProgramProcess {
  public:
    struct Folders {
        std::string config, data, state; // XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME
    };

    /// Copies the program to programPath (once) and starts it; check started().
    ProgramProcess(const std::string& programPath, const Folders& folders);
    /// A process still running is killed.
    ~ProgramProcess();
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool started() const { return pid > 0; }
    pid_t id() const { return pid; }
    /// Waits until the program handles SIGTERM, which it does once its windows exist.
    bool waitUntilReady(std::chrono::seconds limit = std::chrono::seconds(60));
    void signal(int sig);
    /// Waits for the end; true when it ended within the limit. exitCode() is then valid.
    bool waitForExit(std::chrono::seconds limit = std::chrono::seconds(60));
    int exitCode() const { return code; }
    std::string standardError() const;

  private:
    pid_t pid = -1;
    int code = -1;
    std::string errPath;
};
