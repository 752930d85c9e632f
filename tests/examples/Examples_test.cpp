/*
 * Checks the example worlds that the build places in GRYT_EXAMPLE_DIR against the sorted list from
 * exampleNames(), turning each name into a file with examplePath(). The folder must hold exactly
 * the listed files. Each file must load with a title and a text whose first two characters pick
 * rule tables. Each must run a thousand steps through the command-line tool, keeping its grain
 * count while changing its cells. Running the example maker again must write the same bytes for
 * every file.
 */
#include "core/HeadlessWorld.h"
#include "tests/cli/CliProcess.h"
#include "tests/examples/ExampleList.h"
#include "tests/support/TempDir.h"
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(Examples, TheFolderHoldsEveryExampleAndNothingElse) {
    std::vector<std::string> found;
    // directory_iterator gives no set order, so the names are sorted before the comparison; a
    // stray file or a missing one fails the equality.
    for (const auto& e : std::filesystem::directory_iterator(GRYT_EXAMPLE_DIR))
        found.push_back(e.path().filename().string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, exampleNames());
    // Without this floor, an empty folder would match an empty list and pass.
    EXPECT_GE(found.size(), 4u);
}

// Each world names itself, explains itself after the two digits of its grain kind choice,
// gives its kinds the tables that choice names, and steps slowly enough to follow.
TEST(Examples, EachLoadsAndExplainsItself) {
    for (const std::string& name : exampleNames()) {
        SCOPED_TRACE(name);
        HeadlessWorld world;
        ASSERT_TRUE(world.load(examplePath(name))) << world.core.errorString();
        const GrytAdmin& core = world.core;
        EXPECT_FALSE(core.getTitleText().empty());
        const std::string& text = core.getExtraText();
        // The size is asserted first, so the reads of text[0] to text[2] below stay inside the
        // string.
        ASSERT_GT(text.size(), 40u);
        EXPECT_EQ(text[2], '\n');
        for (int kind = 0; kind < 2; ++kind) {
            const int choice = text[kind] - '0';
            ASSERT_TRUE(choice >= 0 && choice <= 6) << text;
            // For kind 0 this checks tables 12 and 13, and for kind 1 tables 14 and 15. A text
            // starting "31\n" requires tables 12 and 13 to equal table 3, and tables 14 and 15 to
            // equal table 1, over all kRuleEntries int32 entries.
            for (const int table : {12 + 2 * kind, 13 + 2 * kind})
                EXPECT_EQ(0, std::memcmp(core.ruleTable(table), core.ruleTable(choice),
                                         sizeof(int32_t) * GrytAdmin::kRuleEntries))
                    << "table " << table;
        }
        EXPECT_GE(core.getMoveInterval(), 20u);
        EXPECT_LE(core.getMoveInterval(), 50u);
        EXPECT_GT(core.getGrainCount(), 0);
    }
}

TEST(Examples, EachRunsAThousandStepsInGrytCli) {
    TempDir dir;
    for (const std::string& name : exampleNames()) {
        SCOPED_TRACE(name);
        const std::string out = dir.file(name);
        // The stepped world is written to the temporary folder, so the example file itself is only
        // read.
        const CliResult r = runCli({"run", examplePath(name), "1000", out});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        HeadlessWorld before, after;
        ASSERT_TRUE(before.load(examplePath(name)));
        ASSERT_TRUE(after.load(out));
        EXPECT_EQ(after.core.getGrainCount(), before.core.getGrainCount());
        // The cells are compared byte for byte over width times height. Identical bytes after a
        // thousand steps mean that no grain moved.
        const size_t cells = size_t(before.core.getWidth()) * before.core.getHeight();
        EXPECT_FALSE(std::equal(before.core.getCells(), before.core.getCells() + cells,
                                after.core.getCells()))
            << "nothing moved";
    }
}

TEST(Examples, EveryBuildWritesTheSameBytes) {
    TempDir dir;
    // The maker writes every example into an empty folder, and each result must equal the copy the
    // build made.
    const CliResult made = runProgram(GRYT_MAKE_EXAMPLES_PATH, {dir.path()});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    for (const std::string& name : exampleNames()) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readFileBytes(dir.file(name)), readFileBytes(examplePath(name)));
    }
}

} // namespace
