/*
 * Runs gryt-cli's new, run, info and help commands as separate processes. World files are checked
 * byte for byte against the same work done in this process through HeadlessWorld. Byte equality
 * needs both sides to start their random generator from the same state, which freshGenerator sets
 * here. Every test works in its own TempDir.
 */
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace {

// Every gryt-cli run is a fresh process whose generator starts at 257, 1023; in this process
// the same start is set by hand.
void freshGenerator() {
    gryt::setRandomState(257, 1023);
}

TEST(CliNew, GivesTheBytesOfAFreshWorldSavedDirectly) {
    TempDir dir;
    ASSERT_EQ(runCli({"new", "240", "260", dir.file("cli.gryt")}).exitCode, 0);

    // The reset comes before the world is built, so any draws made while building it match those
    // of the fresh gryt-cli process.
    freshGenerator();
    HeadlessWorld world;
    ASSERT_TRUE(world.initSize(240, 260));
    ASSERT_TRUE(world.core.saveWorld(dir.file("direct.gryt")));

    EXPECT_EQ(readFileBytes(dir.file("cli.gryt")), readFileBytes(dir.file("direct.gryt")));
}

TEST(CliNew, SizesAreAdjustedAsByAFreshCanvas) {
    struct Case {
        const char* w;
        const char* h;
        int width, height;
    };
    // The CLI gets each size as text, and the numbers are what info must report afterwards. 10 and
    // -7 both become 32, 243 becomes 240, and 4099 becomes 4096.
    const Case cases[] = {
        {"10", "10", 32, 32},
        {"243", "50", 240, 50},
        {"-7", "33", 32, 33},
        {"4099", "4096", 4096, 4096}, // exactly the most cells a world may hold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.w) + " x " + c.h);
        TempDir dir;
        ASSERT_EQ(runCli({"new", c.w, c.h, dir.file("w.gryt")}).exitCode, 0);
        // info reads the written file back, so the check covers what was saved, not only what new
        // was asked for.
        const CliResult info = runCli({"info", dir.file("w.gryt")});
        ASSERT_EQ(info.exitCode, 0) << info.err;
        EXPECT_EQ(infoNumber(info.out, "width"), c.width);
        EXPECT_EQ(infoNumber(info.out, "height"), c.height);
    }
}

TEST(CliRun, ZeroStepsRewritesTheSameBytes) {
    TempDir dir;
    ASSERT_EQ(runCli({"new", "240", "260", dir.file("in.gryt")}).exitCode, 0);
    ASSERT_EQ(runCli({"run", dir.file("in.gryt"), "0", dir.file("out.gryt")}).exitCode, 0);
    EXPECT_EQ(readFileBytes(dir.file("out.gryt")), readFileBytes(dir.file("in.gryt")));
}

// 1500 steps take the default world through its first opening (step 10) and the closing that
// follows, so the hole cycle's draws are part of the comparison.
TEST(CliRun, StepsExactlyNTimesFromAFreshGenerator) {
    TempDir dir;
    const std::string in = dir.file("in.gryt");
    ASSERT_EQ(runCli({"new", "240", "260", in}).exitCode, 0);
    ASSERT_EQ(runCli({"run", in, "1500", dir.file("a.gryt")}).exitCode, 0);
    ASSERT_EQ(runCli({"run", in, "1500", dir.file("b.gryt")}).exitCode, 0);

    const auto a = readFileBytes(dir.file("a.gryt"));
    // Two runs from the same input must agree with each other and differ from the input, which
    // shows that the steps changed the world.
    EXPECT_EQ(a, readFileBytes(dir.file("b.gryt")));
    EXPECT_NE(a, readFileBytes(in));

    HeadlessWorld world;
    ASSERT_TRUE(world.load(in));
    // The reset comes after load and right before stepping, matching the generator start that the
    // run process has.
    freshGenerator();
    for (int i = 0; i < 1500; ++i)
        world.core.step();
    ASSERT_TRUE(world.core.saveWorld(dir.file("direct.gryt")));
    EXPECT_EQ(a, readFileBytes(dir.file("direct.gryt")));
}

TEST(CliHelp, DescribesEveryCommand) {
    for (const char* arg : {"--help", "-h"}) {
        const CliResult r = runCli({arg});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        // Each usage is searched for as a substring, so the help text may say more around it.
        for (const char* usage :
             {"new W H OUT", "run IN N OUT", "info IN", "render IN OUT", "thumbnail IN OUT"})
            EXPECT_NE(r.out.find(usage), std::string::npos) << usage;
    }
}

// File names are bytes: every command reads and writes a name that is no UTF-8 under that very
// name, and names it so in its messages.
TEST(CliFileNames, EveryCommandKeepsANameThatIsNoUtf8AsItsBytes) {
    // All but the last name are byte sequences that are not valid UTF-8; the last is valid UTF-8
    // and serves as a control.
    const std::string names[] = {
        "r\xe9",       "\xff\xfe", "a\x80", "cut\xc3", "overlong\xc0\xaf", "surrogate\xed\xa0\x80",
        "caf\xc3\xa9", // UTF-8 itself
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string world = dir.file(name + ".gryt");
        const std::string outputs[] = {dir.file(name + " run.gryt"), dir.file(name + ".png"),
                                       dir.file(name + ".gif"), dir.file(name + " small.png")};
        // The commands run in this order because each later one reads the world file that new
        // writes first.
        const std::vector<std::string> commands[] = {
            {"new", "64", "48", world},       {"run", world, "2", outputs[0]},
            {"render", world, outputs[1]},    {"gif", world, "2", outputs[2]},
            {"thumbnail", world, outputs[3]}, {"info", world},
        };
        for (const auto& args : commands) {
            const CliResult r = runCli(args);
            EXPECT_EQ(r.exitCode, 0) << args[0] << ": " << r.err;
        }
        std::set<std::string> expected{world};
        expected.insert(std::begin(outputs), std::end(outputs));
        std::set<std::string> written;
        // If any name were converted to another encoding on the way, it would show here as one
        // extra entry and one missing entry.
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            written.insert(e.path().string());
        EXPECT_EQ(written, expected);

        const std::string missing = dir.file(name + " missing.gryt");
        const CliResult r = runCli({"render", missing, outputs[1]});
        EXPECT_EQ(r.exitCode, 2);
        // The quoted path in the error must be the very bytes that were given.
        EXPECT_NE(r.err.find("'" + missing + "'"), std::string::npos) << r.err;
    }
}

} // namespace
