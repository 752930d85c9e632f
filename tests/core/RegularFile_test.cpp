/*
 * Checks that readRegularFile reads a small regular file whole, refuses a fifo, a folder, an
 * oversized file and a missing path with one error string each, and that RegularFile::readAt fails
 * with "file ends early" when it reads past the end.
 */
#include "core/RegularFile.h"
#include "tests/support/TempDir.h"
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(RegularFileTest, ReadsARegularFileWhole) {
    TempDir dir;
    writeFileBytes(dir.file("a"), {1, 2, 3});
    std::vector<uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(readRegularFile(dir.file("a"), 3, bytes, error)) << error;
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

// Each of these would block, read garbage or exhaust memory if it were opened naively.
TEST(RegularFileTest, RefusesWhatIsNotASmallEnoughRegularFile) {
    TempDir dir;
    writeFileBytes(dir.file("big"), std::vector<uint8_t>(10, 7));
    // A named pipe opened for reading would wait for a writer, so it must be refused before any
    // read.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir.file("fifo"), "not a regular file"},
        {dir.path(), "is a folder"},
        {dir.file("big"), "file too large"},
        {dir.file("missing"), "No such file or directory"},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes;
        std::string error;
        // The limit is 9 and "big" holds 10 bytes, so 10 > 9 gives "file too large".
        EXPECT_FALSE(readRegularFile(c.path, 9, bytes, error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
}

TEST(RegularFileTest, ReadingPastTheEndFails) {
    TempDir dir;
    writeFileBytes(dir.file("a"), {1, 2});
    RegularFile file;
    ASSERT_TRUE(file.open(dir.file("a")));
    EXPECT_EQ(file.size(), 2u);
    uint8_t buffer[3];
    // The file holds 2 bytes, so 3 bytes from offset 0 run one byte past the end.
    EXPECT_FALSE(file.readAt(0, buffer, 3));
    EXPECT_EQ(file.errorString(), "file ends early");
}
