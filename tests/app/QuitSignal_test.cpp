// The real program, ended from outside by a signal, as at logout or by kill.
#include "tests/app/ProgramProcess.h"
#include "tests/support/TempDir.h"
#include <array>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    bool exited = false; // on its own, before the time was up
    int exitCode = -1;
    std::string err;
};

// Starts a copy of the program in its own folder, with the per-user folders under root, and
// sends it SIGTERM once it handles it.
Outcome startAndTerminate(const TempDir& root) {
    ProgramProcess program(root.file("bin/gryt"),
                           {root.file("config"), root.file("data"), root.file("state")});
    Outcome run;
    if (!program.started()) {
        ADD_FAILURE() << "cannot start " << root.file("bin/gryt");
        return run;
    }
    program.waitUntilReady();
    program.signal(SIGTERM);
    run.exited = program.waitForExit(); // generous: the machine is shared
    run.exitCode = run.exited ? program.exitCode() : -1;
    run.err = program.standardError();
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
