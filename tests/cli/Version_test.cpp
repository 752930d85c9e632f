// One version number, printed by both programs without a window.
#include "tests/cli/CliProcess.h"
#include <gtest/gtest.h>

namespace {

TEST(Version, BothProgramsPrintTheOneVersion) {
    for (const char* program : {GRYT_CLI_PATH, GRYT_PROGRAM_PATH}) {
        const CliResult r = runProgram(program, {"--version"});
        EXPECT_EQ(r.exitCode, 0) << program;
        EXPECT_EQ(r.out, "Gryt 4.11\n") << program;
        EXPECT_EQ(r.err, "") << program;
    }
}

TEST(Version, TheWindowProgramDescribesItsUsage) {
    for (const char* arg : {"--help", "-h"}) {
        const CliResult r = runProgram(GRYT_PROGRAM_PATH, {arg});
        EXPECT_EQ(r.exitCode, 0) << arg;
        EXPECT_EQ(r.out.rfind("Usage: gryt [WORLD.gryt]\n", 0), 0u) << r.out;
    }
}

} // namespace
