#pragma once
#include <string>
#include <vector>

/// Runs gryt-cli with the arguments after the program name and returns the exit status:
/// 0 on success, 2 on any refused argument or file (one line on standard error says why).
int runCommandLine(const std::vector<std::string>& args);
