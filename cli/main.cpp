/*
 * Passes the arguments after the program name to runCommandLine and exits with its status.
 */
#include "cli/Arguments.h"
#include "cli/Commands.h"
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return runCommandLine(args);
}
