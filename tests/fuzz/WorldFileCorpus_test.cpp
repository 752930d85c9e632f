// Replays the fuzzer's seed corpus (valid and damaged world files) in every build.
#include "tests/fuzz/WorldFileCheck.h"
#include "tests/support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>

TEST(WorldFileCorpus, EverySeedIsLoadedOrRefusedCleanly) {
    const std::filesystem::path corpus = GRYT_FUZZ_CORPUS;
    // Seeds named good-* are sound worlds, bad-* damaged ones.
    // One check for all of them, as in the fuzzer: each seed meets the same starting world
    // whatever the one before it did.
    WorldFileCheck check;
    int good = 0, bad = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        const std::string name = entry.path().filename().string();
        const auto bytes = readFileBytes(entry.path().string());
        bool accepted = false;
        EXPECT_EQ(check.check(bytes.data(), bytes.size(), &accepted), "") << name;
        EXPECT_EQ(accepted, name.starts_with("good-")) << name;
        (accepted ? good : bad) += 1;
    }
    EXPECT_GE(good, 3);
    EXPECT_GE(bad, 5);
}
