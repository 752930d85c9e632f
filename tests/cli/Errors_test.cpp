/*
 * Runs gryt-cli with inputs, outputs and arguments it must refuse, and checks each refusal through
 * the CliErrors fixture. SetUp writes one good 32 by 32 world and two damaged copies of it.
 * expectRefused runs a command twice, once with no target and once with an existing one, and
 * checks the exit status, the single error line, the empty standard output and the unchanged
 * output folder. The cases cover unreadable input, pipes, huge files, unwritable or size-limited
 * output, targets that are not regular files, a GIF that is too wide, and malformed arguments.
 */
#include "core/HeadlessWorld.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/Fifo.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Every refusal: exit status 2, one line on standard error naming what was wrong, nothing on
// standard output, and the output folder exactly as before (no new file, no leftover
// temporary file, an existing target untouched).
class CliErrors : public ::testing::Test {
  protected:
    void SetUp() override {
        // The out folder is made first, so every output path except noFolder has an existing
        // parent.
        std::filesystem::create_directory(dir.file("out"));
        HeadlessWorld world;
        ASSERT_TRUE(world.initSize(32, 32));
        ASSERT_TRUE(world.core.saveWorld(good));
        auto bytes = readFileBytes(good);
        auto magic = bytes;
        // The copy is taken before pop_back, so it keeps the full length and differs from the good
        // file only at byte 4. Dropping the last byte then gives the truncated copy.
        magic[4] = '5';
        writeFileBytes(badMagic, magic);
        bytes.pop_back();
        writeFileBytes(truncated, bytes);
    }

    // Only names inside out are listed. They are sorted because directory_iterator gives no fixed
    // order, so two listings compare equal exactly when the same names are there.
    std::vector<std::string> outFolder() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir.file("out")))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // args may use "OUT" for the output path; mention must appear in the message.
    void expectRefused(std::vector<std::string> args, const std::string& mention) {
        for (std::string& a : args)
            if (a == "OUT") a = out;
        for (bool targetExists : {false, true}) {
            SCOPED_TRACE(targetExists ? "target exists" : "no target");
            // The target is removed before each pass, so the first pass runs without it. The
            // second pass writes four known bytes there and checks afterwards that they are
            // unchanged.
            std::filesystem::remove(out);
            if (targetExists) writeFileBytes(out, {'k', 'e', 'e', 'p'});
            const auto before = outFolder();

            const CliResult r = runCli(args);
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_EQ(r.out, "");
            // Exactly one newline, and that newline last, means the message is one whole line.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
            EXPECT_EQ(r.err.back(), '\n');
            EXPECT_NE(r.err.find(mention), std::string::npos) << r.err;
            // Comparing listings catches any new file, including a temporary file left beside the
            // target.
            EXPECT_EQ(outFolder(), before);
            if (targetExists) {
                EXPECT_EQ(readFileBytes(out), (std::vector<uint8_t>{'k', 'e', 'e', 'p'}));
            }
        }
    }

    TempDir dir;
    const std::string good = dir.file("good.gryt");
    const std::string badMagic = dir.file("magic.gryt");
    const std::string truncated = dir.file("short.gryt");
    const std::string missing = dir.file("missing.gryt");
    const std::string out = dir.file("out/result");
};

TEST_F(CliErrors, UnreadableOrRefusedInput) {
    // dir.path() is the test's folder itself, so a directory given as input must be refused too,
    // and each input must be named in its message.
    for (const std::string& in : {missing, badMagic, truncated, dir.path()}) {
        SCOPED_TRACE(in);
        expectRefused({"run", in, "5", "OUT"}, in);
        expectRefused({"render", in, "OUT"}, in);
        expectRefused({"info", in}, in);
        expectRefused({"gif", in, "5", "OUT"}, in);
        expectRefused({"thumbnail", in, "OUT"}, in);
    }
}

// A pipe would block a plain open for good, and a huge file would be read whole: both are
// refused at once, with the reason.
TEST_F(CliErrors, PipesAndHugeFilesAreRefusedAtOnce) {
    const Fifo pipe(dir.file("pipe.gryt"));
    const std::string huge = dir.file("huge.gryt");
    writeFileBytes(huge, readFileBytes(good));
    // 5 << 30 bytes is 5 GiB, far larger than any world file written here.
    std::filesystem::resize_file(huge, uint64_t{5} << 30); // sparse
    // Opening a pipe for reading blocks until a writer appears, so a command that opened it
    // plainly would never return and this check would fail.
    EXPECT_TRUE(pipe.runsWithoutBlocking([&] {
        expectRefused({"info", pipe.path()}, "not a regular file");
        expectRefused({"run", pipe.path(), "1", "OUT"}, "not a regular file");
    })) << "gryt-cli waited on the pipe";
    expectRefused({"info", huge}, "file too large");
}

TEST_F(CliErrors, UnwritableOutput) {
    const std::string noFolder = dir.file("out/none/result");
    expectRefused({"new", "64", "64", noFolder}, noFolder);
    expectRefused({"run", good, "5", noFolder}, noFolder);
    expectRefused({"render", good, noFolder}, noFolder);
    expectRefused({"gif", good, "5", noFolder}, noFolder);
    expectRefused({"thumbnail", good, noFolder}, noFolder);
}

// A full disk, here a file size limit the command inherits: every writer fails part-way,
// and the old file stays as it was.
TEST_F(CliErrors, AWriteThatFailsPartWayKeepsTheOldFile) {
    const FileSizeLimit limit(512); // less than any file written, more than the message
    const std::string reason = "cannot write: File too large";
    // Each expected message holds the kind of file, the quoted path and the reason, so all three
    // are checked at once.
    expectRefused({"new", "64", "64", "OUT"}, "cannot write world file '" + out + "': " + reason);
    expectRefused({"run", good, "1", "OUT"}, "cannot write world file '" + out + "': " + reason);
    expectRefused({"render", good, "OUT"}, "cannot write picture '" + out + "': " + reason);
    expectRefused({"gif", good, "1", "OUT"}, "cannot write animation '" + out + "': " + reason);
    expectRefused({"thumbnail", good, "OUT"}, "cannot write thumbnail '" + out + "': " + reason);
}

TEST_F(CliErrors, TargetThatIsNotARegularFileStaysAsItWas) {
    // Replacing a pipe (or a device) by renaming a temporary file over it would destroy it.
    const std::string pipe = dir.file("out/pipe");
    // The pipe stays in place for all commands. After each command, stat must still show a FIFO,
    // and the out folder must hold nothing else.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::vector<std::string> commands[] = {{"new", "64", "64", pipe},
                                                 {"run", good, "1", pipe},
                                                 {"render", good, pipe},
                                                 {"gif", good, "1", pipe},
                                                 {"gif", good, "1", dir.file("out")},
                                                 {"thumbnail", good, pipe}};
    for (const auto& args : commands) {
        SCOPED_TRACE(args[0] + " " + args.back());
        const CliResult r = runCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("'" + args.back() + "': not a regular file"), std::string::npos)
            << r.err;
        struct stat st {};
        ASSERT_EQ(stat(pipe.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
        EXPECT_EQ(outFolder(), std::vector<std::string>{"pipe"});
    }
}

TEST_F(CliErrors, AnimationWiderThanAGifCanHold) {
    const std::string wide = dir.file("wide.gryt");
    ASSERT_EQ(runCli({"new", "8200", "32", wide}).exitCode, 0);
    // At zoom 8 the 8200 cells become 65600 pixels, more than the 65535 that a GIF's 16-bit width
    // field holds. The height is 32 times 8, which is 256.
    expectRefused({"gif", wide, "1", "OUT", "--zoom", "8"}, "65600 by 256");
    EXPECT_EQ(runCli({"gif", wide, "1", out, "--zoom", "4"}).exitCode, 0); // 32800 fits
}

TEST_F(CliErrors, BadArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string mention;
    };
    // Each case pairs arguments with text the message must contain, mostly the offending argument
    // itself; an empty N shows quoted as ''. 4096 by 4097 is 16781312 cells, above the 16777216
    // (4096 × 4096) that the message names. A delay is given in milliseconds and stored in
    // hundredths of a second, so 655350 gives 65535 while 655360 would need 65536. Repeated
    // options are refused, and so are options that belong to another command.
    const Case cases[] = {
        {{}, "no command"},
        {{"grow", good}, "grow"},
        {{"run", good, "5"}, "IN N OUT"},
        {{"info", good, "extra"}, "IN"},
        {{"run", good, "ten", "OUT"}, "ten"},
        {{"run", good, "-1", "OUT"}, "-1"},
        {{"run", good, "1e3", "OUT"}, "1e3"},
        {{"run", good, " 5", "OUT"}, " 5"},
        {{"run", good, "", "OUT"}, "''"},
        {{"run", good, "99999999999999999999", "OUT"}, "99999999999999999999"},
        {{"run", good, "5", "OUT", "--fast"}, "--fast"},
        {{"new", "wide", "64", "OUT"}, "wide"},
        {{"new", "64", "6.5", "OUT"}, "6.5"},
        {{"new", "4096", "4097", "OUT"}, "16777216"},
        {{"new", "32768", "32", "OUT"}, "32768"}, // sides are 16-bit in world files
        {{"render", good, "OUT", "--zoom", "3"}, "3"},
        {{"render", good, "OUT", "--zoom", "16"}, "16"},
        {{"render", good, "OUT", "--zoom", "x"}, "x"},
        {{"render", good, "OUT", "--zoom"}, "--zoom"},
        {{"render", good, "OUT", "--zoom", "2", "--zoom", "2"}, "--zoom"},
        {{"gif", good, "5"}, "IN N OUT"},
        {{"gif", good, "ten", "OUT"}, "ten"},
        {{"gif", good, "-1", "OUT"}, "-1"},
        {{"gif", good, "5", "OUT", "--every", "0"}, "'0'"},
        {{"gif", good, "5", "OUT", "--every", "-2"}, "-2"},
        {{"gif", good, "5", "OUT", "--every", "x"}, "x"},
        {{"gif", good, "5", "OUT", "--every"}, "--every"},
        {{"gif", good, "5", "OUT", "--zoom", "3"}, "3"},
        {{"gif", good, "5", "OUT", "--delay", "25"}, "25"},
        {{"gif", good, "5", "OUT", "--delay", "-10"}, "-10"},
        {{"gif", good, "5", "OUT", "--delay", "655360"}, "655360"},
        {{"gif", good, "5", "OUT", "--delay", "1s"}, "1s"},
        {{"gif", good, "5", "OUT", "--delay", "20", "--delay", "20"}, "--delay"},
        {{"gif", good, "5", "OUT", "--fast"}, "--fast"},
        {{"render", good, "OUT", "--every", "2"}, "--every"}, // animations only
        {{"thumbnail", good}, "IN OUT [--size N]"},
        {{"thumbnail", good, "OUT", "extra"}, "IN OUT [--size N]"},
        {{"thumbnail", good, "OUT", "--size", "15"}, "'15'"},
        {{"thumbnail", good, "OUT", "--size", "1025"}, "1025"},
        {{"thumbnail", good, "OUT", "--size", "1e2"}, "1e2"},
        {{"thumbnail", good, "OUT", "--size"}, "--size"},
        {{"thumbnail", good, "OUT", "--size", "64", "--size", "64"}, "--size"},
        {{"thumbnail", good, "OUT", "--zoom", "2"}, "--zoom"},
        {{"render", good, "OUT", "--size", "64"}, "--size"},
    };
    for (const Case& c : cases) {
        // Each argument is shown in brackets in the trace, so empty arguments and leading spaces
        // stay visible.
        std::string shown;
        for (const std::string& a : c.args)
            shown += "[" + a + "]";
        SCOPED_TRACE(shown);
        expectRefused(c.args, c.mention);
    }
}

} // namespace
