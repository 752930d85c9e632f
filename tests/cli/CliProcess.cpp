/*
 * Starts a program as a child process with its standard output and error sent to files in a
 * temporary folder, waits for it to end, and returns its exit status and both texts. runCli does
 * this for the built gryt-cli. Two small parsers pull numbers out of the info command's JSON text
 * by plain string search rather than a JSON parser.
 */
#include "tests/cli/CliProcess.h"
#include "tests/support/TempDir.h"
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

// The child gets this process's environment through this variable.
extern char** environ;

CliResult runCli(const std::vector<std::string>& args) {
    return runProgram(GRYT_CLI_PATH, args);
}

CliResult runProgram(const std::string& program, const std::vector<std::string>& args) {
    TempDir capture;
    const std::string outPath = capture.file("stdout"), errPath = capture.file("stderr");

    // argv points into argStore's strings, so argStore must stay alive until posix_spawn has
    // copied them. argv[0] is the program itself, and the list ends with a null pointer.
    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    // posix_spawn takes argv[0] as a path and does not search PATH.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + program);

    int status = 0;
    waitpid(pid, &status, 0);
    CliResult result;
    // A child killed by a signal has no exit status, so it reads as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto text = [](const std::string& path) {
        const auto bytes = readFileBytes(path);
        return std::string(bytes.begin(), bytes.end());
    };
    result.out = text(outPath);
    result.err = text(errPath);
    return result;
}

long long infoNumber(const std::string& json, const std::string& key) {
    // The tag holds the key's quotes and the colon, so "width" never matches inside a longer key.
    // std::stoll stops at the first non-digit, so {"width":240,"height":260} gives 240.
    const std::string tag = "\"" + key + "\":";
    const size_t at = json.find(tag);
    if (at == std::string::npos) throw std::runtime_error("no key " + key + " in " + json);
    return std::stoll(json.substr(at + tag.size()));
}

std::vector<long long> infoForeground(const std::string& json) {
    const std::string tag = "\"foreground\":[";
    size_t at = json.find(tag);
    if (at == std::string::npos) throw std::runtime_error("no foreground in " + json);
    at += tag.size();
    std::vector<long long> counts;
    // Reads comma-separated numbers until ']' or the end of the text: "[3,0,12]" gives {3, 0, 12},
    // and "[]" gives an empty list.
    while (at < json.size() && json[at] != ']') {
        size_t used = 0;
        counts.push_back(std::stoll(json.substr(at), &used));
        at += used;
        if (json[at] == ',') ++at;
    }
    return counts;
}
