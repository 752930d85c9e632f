// The real program, ended from outside by a signal, as at logout or by kill.
#include "tests/support/ProgramEnvironment.h"
#include "tests/support/TempDir.h"
#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the process has its own handler for sig yet (the program installs it once its
// windows exist).
bool catches(pid_t pid, int sig) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (sig - 1)) & 1;
    return false;
}

struct Outcome {
    bool exited = false; // on its own, before the time was up
    int exitCode = -1;
    std::string err;
};

// Starts a copy of the program in its own folder, with the per-user folders under root, and
// sends it SIGTERM once it handles it.
Outcome startAndTerminate(const TempDir& root) {
    const std::string program = root.file("bin/gryt");
    fs::copy_file(GRYT_PROGRAM_PATH, program);
    std::vector<std::string> envStore =
        programEnvironment(root.file("config"), root.file("data"), root.file("state"));
    std::vector<char*> env;
    for (std::string& e : envStore)
        env.push_back(e.data());
    env.push_back(nullptr);
    std::string arg0 = program;
    char* argv[] = {arg0.data(), nullptr};
    const std::string errPath = root.file("stderr");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    Outcome run;
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return run;
    }

    int status = 0;
    const auto waitExit = [&](std::chrono::seconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms))
            if (waitpid(pid, &status, WNOHANG) == pid) return true;
        return false;
    };
    for (auto end = std::chrono::steady_clock::now() + 60s;
         !catches(pid, SIGTERM) && std::chrono::steady_clock::now() < end;)
        std::this_thread::sleep_for(20ms);
    kill(pid, SIGTERM);
    run.exited = waitExit(60s); // generous: the machine is shared
    if (!run.exited) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    run.exitCode = run.exited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readText(errPath);
    return run;
}

// The settings file and the untitled world may live beside the program or in the per-user
// folders: what is checked here holds for both.
using Places = std::array<const char*, 2>;
const Places kSettings = {"bin/Gryt4.ini", "config/gryt/Gryt4.ini"};
const Places kWorlds = {"bin/Default.gryt", "data/gryt/Default.gryt"};

TEST(QuitSignal, TerminationSavesAndEnds) {
    TempDir root;
    for (const char* folder : {"bin", "config/gryt", "data/gryt"})
        fs::create_directories(root.file(folder));
    const Outcome run = startAndTerminate(root);
    EXPECT_TRUE(run.exited) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const auto anyExists = [&](const Places& paths) {
        return fs::is_regular_file(root.file(paths[0])) || fs::is_regular_file(root.file(paths[1]));
    };
    EXPECT_TRUE(anyExists(kSettings));
    EXPECT_TRUE(anyExists(kWorlds));
}

// Folders where the files should go make both writes fail, even for root. Boxes would wait
// for an answer that never comes, and the session could not end.
TEST(QuitSignal, FailuresAtATerminationGoToStandardErrorAndTheProgramStillEnds) {
    TempDir root;
    for (const Places& paths : {kSettings, kWorlds})
        for (const char* path : paths)
            fs::create_directories(root.file(path));
    const Outcome run = startAndTerminate(root);
    EXPECT_TRUE(run.exited) << "still running after the signal; stderr: " << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Cannot save"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Gryt4.ini"), std::string::npos) << run.err;
}

} // namespace
