/*
 * Runs a copy of the program as a child process, with the environment from programEnvironment and
 * its standard error sent to a file that belongs to this object. Tests then poll the child: it
 * counts as ready once it has its own SIGTERM handler, and it counts as ended once waitpid reaps
 * it. The destructor kills and reaps a child that is still running, then deletes the
 * standard-error file.
 */
#include "tests/app/ProgramProcess.h"
#include "tests/support/ProgramEnvironment.h"
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Whether the process has its own handler for sig yet.
bool catches(pid_t pid, int sig) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

} // namespace

ProgramProcess::ProgramProcess(const std::string& programPath, const Folders& folders) {
    std::error_code ec;
    fs::create_directories(fs::path(programPath).parent_path(), ec);
    // Copy errors go into ec, so a failed copy shows up only as a failed spawn.
    if (!fs::exists(programPath)) fs::copy_file(GRYT_PROGRAM_PATH, programPath, ec);
    std::vector<std::string> store =
        programEnvironment(folders.config, folders.data, folders.state);
    // These pointers point into store, so store must outlive posix_spawn.
    std::vector<char*> env;
    for (std::string& e : store)
        env.push_back(e.data());
    env.push_back(nullptr);
    std::string arg0 = programPath;
    char* argv[] = {arg0.data(), nullptr};
    // The pid and the object's address give each instance its own file, even when several run at
    // once.
    errPath = programPath + ".stderr." + std::to_string(::getpid()) + "-" +
              std::to_string(reinterpret_cast<uintptr_t>(this));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // A pid of -1 makes started() false and turns the other methods into no-ops.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, env.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ProgramProcess::~ProgramProcess() {
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    std::error_code ec;
    fs::remove(errPath, ec);
}

bool ProgramProcess::waitUntilReady(std::chrono::seconds limit) {
    for (auto end = std::chrono::steady_clock::now() + limit;
         pid > 0 && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms))
        if (catches(pid, SIGTERM)) return true;
    return false;
}

void ProgramProcess::signal(int sig) {
    if (pid > 0) ::kill(pid, sig);
}

bool ProgramProcess::waitForExit(std::chrono::seconds limit) {
    int status = 0;
    for (auto end = std::chrono::steady_clock::now() + limit;
         pid > 0 && std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            // The child is reaped here, so the destructor will not kill or wait on it. A death by
            // signal, such as SIGKILL, gives a code of -1.
            pid = -1;
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
    }
    return false;
}

std::string ProgramProcess::standardError() const {
    std::ifstream in(errPath);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
