// Replacing a file whole: the target holds the old bytes or all the new ones, never a mix,
// and no temporary file outlives the replacement. Saving a world through it (killed saves,
// failed writes, pipes) is tested with the world files.
#include "core/AtomicFile.h"
#include "tests/support/Fifo.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

std::set<std::string> listing(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

} // namespace

TEST(AtomicFileTest, CommitPutsExactlyTheWrittenBytesInPlace) {
    // More pieces than one system call takes, empty ones among them.
    Bytes content;
    std::vector<FilePiece> pieces;
    std::vector<Bytes> storage(3000);
    for (size_t i = 0; i < storage.size(); ++i) {
        storage[i].assign(i % 4, uint8_t(i));
        pieces.push_back({storage[i].data(), storage[i].size()});
        content.insert(content.end(), storage[i].begin(), storage[i].end());
    }
    const Bytes tail{'e', 'n', 'd'};
    content.insert(content.end(), tail.begin(), tail.end());

    for (const bool oldFileThere : {true, false}) {
        TempDir dir;
        if (oldFileThere) writeFileBytes(dir.file("t"), Bytes{9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
        AtomicFile file;
        ASSERT_TRUE(file.open(dir.file("t"))) << file.errorString();
        ASSERT_TRUE(file.write(pieces)) << file.errorString();
        ASSERT_TRUE(file.write(tail.data(), tail.size())) << file.errorString();
        ASSERT_TRUE(file.commit()) << file.errorString();
        EXPECT_FALSE(file.isOpen());
        EXPECT_TRUE(readFileBytes(dir.file("t")) == content) << oldFileThere;
        EXPECT_EQ(listing(dir.path()), std::set<std::string>{"t"}) << oldFileThere;

        // Committed means finished: nothing more reaches the file until the next open.
        EXPECT_FALSE(file.write(tail.data(), tail.size()));
        EXPECT_FALSE(file.commit());
        EXPECT_FALSE(file.errorString().empty());
        EXPECT_TRUE(readFileBytes(dir.file("t")) == content);
        ASSERT_TRUE(file.open(dir.file("t")));
        ASSERT_TRUE(file.write(tail.data(), tail.size()));
        ASSERT_TRUE(file.commit());
        EXPECT_TRUE(readFileBytes(dir.file("t")) == tail);
    }
}

TEST(AtomicFileTest, AnAbandonedContentLeavesTheOldFileAndNothingElse) {
    // A named temporary of a process that is gone: the next open for the target removes it,
    // whether or not that content is kept.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string stale = "t.tmp" + std::to_string(gone) + "-3";

    const Bytes old{'o', 'l', 'd'}, added(100000, 7);
    for (const bool explicitly : {true, false}) {
        TempDir dir;
        writeFileBytes(dir.file("t"), old);
        writeFileBytes(dir.file(stale), Bytes{1});
        {
            AtomicFile file;
            ASSERT_TRUE(file.open(dir.file("t"))) << file.errorString();
            EXPECT_FALSE(fileExists(dir.file(stale))) << "removed at open";
            ASSERT_TRUE(file.write(added.data(), added.size()));
            if (explicitly) {
                file.abandon();
                EXPECT_FALSE(file.commit()) << "nothing left to commit";
            }
        } // else the object's end abandons it
        EXPECT_TRUE(readFileBytes(dir.file("t")) == old) << explicitly;
        EXPECT_EQ(listing(dir.path()), std::set<std::string>{"t"}) << explicitly;
    }

    TempDir dir;
    {
        AtomicFile file;
        ASSERT_TRUE(file.open(dir.file("new")));
        ASSERT_TRUE(file.write(added.data(), added.size()));
    }
    EXPECT_TRUE(listing(dir.path()).empty()) << "no target made";
}

// A folder nobody may write (sysfs refuses new files even to root) is named as the reason.
TEST(AtomicFileTest, AFolderThatCannotBeWrittenIsSaidToBeTheReason) {
    AtomicFile file;
    if (file.open("/sys/gryt-atomic-test") ||
        file.errorString().find("No such file") != std::string::npos)
        GTEST_SKIP() << "no read-only /sys here";
    EXPECT_EQ(file.errorString(),
              "cannot create: the folder cannot be written (Permission denied)");
}

TEST(AtomicFileTest, TargetsThatCannotBeReplacedAreRefusedAtOpen) {
    TempDir dir;
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {"/dev/null",
         "cannot replace: not a regular file"}, // a rename would put a plain file there
        {dir.path() + "/", "cannot replace: is a folder"},
        {dir.file(".."), "cannot replace: is a folder"},
        {dir.file("missing/t"), "cannot create: No such file or directory"},
    };
    for (const auto& c : cases) {
        AtomicFile file;
        EXPECT_FALSE(file.open(c.path)) << c.path;
        EXPECT_EQ(file.errorString(), c.reason) << c.path;
        EXPECT_FALSE(file.isOpen()) << c.path;
        EXPECT_FALSE(file.commit()) << c.path;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(listing(dir.path()).empty());

    std::string error;
    EXPECT_FALSE(writeFileReplacing("/dev/null", {}, error));
    EXPECT_EQ(error, "cannot replace: not a regular file");

    // A folder of that name: no rename can put a file there, so nothing is written first.
    TempDir other;
    fs::create_directory(other.file("t"));
    AtomicFile file;
    EXPECT_FALSE(file.open(other.file("t")));
    EXPECT_EQ(file.errorString(), "cannot replace: Is a directory");
    EXPECT_EQ(listing(other.path()), std::set<std::string>{"t"});
}

TEST(AtomicFileTest, TheTargetRuleCanBeAskedBeforeTheWork) {
    TempDir dir;
    writeFileBytes(dir.file("file"), Bytes{1});
    fs::create_symlink(dir.file("file"), dir.file("link"));
    fs::create_directory(dir.file("folder"));
    const Fifo pipe(dir.file("pipe"));
    const struct {
        std::string path;
        bool replaceable;
    } cases[] = {
        {dir.file("file"), true},    {dir.file("link"), true},     {dir.file("new"), true},
        {dir.file("none/t"), true}, // the open tells why it cannot be made
        {dir.file("folder"), false}, {dir.file("folder/"), false}, {dir.file("pipe"), false},
        {"/dev/null", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isReplaceableTarget(c.path), c.replaceable) << c.path;
        if (!c.replaceable) {
            AtomicFile file;
            EXPECT_FALSE(file.open(c.path)) << c.path << ": the open agrees";
        }
    }
}
