#pragma once
#include <string>
#include <vector>

/// What one run of gryt-cli did.
struct CliResult {
    int exitCode = -1; // -1 when the process did not exit normally (a crash)
    std::string out;   // standard output
    std::string err;   // standard error
};

/// Runs the built gryt-cli with args and waits for it.
CliResult runCli(const std::vector<std::string>& args);
/// Runs another program the same way.
CliResult runProgram(const std::string& program, const std::vector<std::string>& args);

/// The number after "key": in gryt-cli's info output; fails the calling test when absent.
long long infoNumber(const std::string& json, const std::string& key);
/// The foreground array of gryt-cli's info output.
std::vector<long long> infoForeground(const std::string& json);
