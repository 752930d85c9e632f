#include "core/HeadlessWorld.h"
#include "core/WorldFileSnapshot.h"
#include "core/Worldfile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<uint8_t> bytesOf(const WorldFileSnapshot& s) {
    return {s.bytes().begin(), s.bytes().end()};
}

// The copy is the world as it was when taken, whatever the world does next, and it is written
// as a save would write the world then.
TEST(WorldFileSnapshot, HoldsTheWorldFileAsCapturedAndWritesItLikeASave) {
    HeadlessWorld world;
    ASSERT_TRUE(world.initSize(64, 48));
    world.core.setTitleText("a title");
    world.core.setExtraText("03 notes");
    const std::vector<uint8_t> then = encodeWorldFile(world.core);
    WorldFileSnapshot snapshot;
    std::string error;
    ASSERT_TRUE(snapshot.capture(world.core, error)) << error;
    for (int i = 0; i < 20; ++i)
        world.core.step();
    ASSERT_NE(encodeWorldFile(world.core), then) << "the world moved on";
    EXPECT_EQ(bytesOf(snapshot), then);

    TempDir dir;
    ASSERT_TRUE(snapshot.write(dir.file("copy.gryt"), error)) << error;
    EXPECT_EQ(readFileBytes(dir.file("copy.gryt")), then);
    HeadlessWorld back;
    ASSERT_TRUE(back.load(dir.file("copy.gryt"))) << back.core.errorString();
    EXPECT_EQ(encodeWorldFile(back.core), then);

    // The next capture of a world of the same size reuses the memory.
    const uint8_t* memory = snapshot.bytes().data();
    ASSERT_TRUE(snapshot.capture(world.core, error));
    EXPECT_EQ(bytesOf(snapshot), encodeWorldFile(world.core));
    EXPECT_EQ(snapshot.bytes().data(), memory);
}

// A recovery copy on a full disk (a file size limit here) fails and says why; the copy
// written before stays whole, and no temporary file is left beside it.
TEST(WorldFileSnapshot, AWriteThatFailsPartWayLeavesTheOldCopyAsItWas) {
    HeadlessWorld world;
    ASSERT_TRUE(world.initSize(64, 48));
    WorldFileSnapshot snapshot;
    std::string error;
    TempDir dir;
    const std::string copy = dir.file("copy.gryt");
    ASSERT_TRUE(snapshot.capture(world.core, error)) << error;
    ASSERT_TRUE(snapshot.write(copy, error)) << error;
    const std::vector<uint8_t> old = readFileBytes(copy);
    world.core.step();
    ASSERT_TRUE(snapshot.capture(world.core, error)) << error;
    bool written = true;
    {
        const FileSizeLimit limit(4096);
        written = snapshot.write(copy, error);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "cannot write: File too large");
    EXPECT_EQ(readFileBytes(copy), old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WorldFileSnapshot, NoWorldNoSnapshot) {
    GrytAdmin empty(nullptr);
    WorldFileSnapshot snapshot;
    std::string error;
    EXPECT_FALSE(snapshot.capture(empty, error));
    EXPECT_TRUE(snapshot.empty());
    EXPECT_FALSE(error.empty());
}

} // namespace
