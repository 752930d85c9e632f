/*
 * Checks IniFile, which reads values from an INI file and saves changed keys back while keeping
 * every other byte as it was. Sections and keys match ignoring case, and numbers are read
 * leniently with clamping. Save is expected to refuse a named pipe or an oversized file, leave the
 * old file whole when a write fails, and write through symbolic links while keeping permissions.
 * Files are written and read back as raw bytes, so line ends and non-UTF-8 bytes compare exactly.
 */
#include "platform/IniFile.h"
#include "tests/support/Fifo.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"
#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Turns raw bytes into a string with no decoding, so comparisons are byte for byte.
std::string textOf(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

void writeText(const std::string& path, const std::string& text) {
    writeFileBytes(path, {text.begin(), text.end()});
}

TEST(IniFile, SaveKeepsEverythingItDoesNotWrite) {
    TempDir dir;
    const std::string path = dir.file("Gryt4.ini");
    writeText(path, "; kept comment\n"
                    "[Other]\n"
                    "UseThread=5\n"
                    "\n"
                    "[gryt]\n"
                    "Extra=keep me\n"
                    "usethread=0\n"
                    "\n"
                    "[Last]\n"
                    "A=1\n");
    IniFile ini(QString::fromStdString(path));
    // The section [gryt] and key usethread match Gryt and UseThread ignoring case; the line is
    // rewritten with the key spelled as given here.
    ini.writeString("Gryt", "UseThread", "1"); // existing key, other case
    // The new key goes straight after the section's last key, ahead of the blank line.
    ini.writeString("Gryt", "ShowFPS", "0");   // new key in an existing section
    // A section not in the file is added at the end.
    ini.writeString("New", "K", "v");          // new section
    ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
    EXPECT_EQ(textOf(readFileBytes(path)), "; kept comment\n"
                                           "[Other]\n"
                                           "UseThread=5\n"
                                           "\n"
                                           "[gryt]\n"
                                           "Extra=keep me\n"
                                           "UseThread=1\n"
                                           "ShowFPS=0\n"
                                           "\n"
                                           "[Last]\n"
                                           "A=1\n"
                                           "[New]\n"
                                           "K=v\n");
    IniFile again(QString::fromStdString(path));
    // Reading back also ignores case, and UseThread in [Other] still holds 5.
    EXPECT_EQ(again.readInteger("GRYT", "usethread", 9), 1);
    EXPECT_EQ(again.readInteger("Other", "UseThread", 9), 5);
}

TEST(IniFile, KeepsWindowsLineEnds) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    // Every line ends in CR LF, and the rewritten line keeps that end.
    writeText(path, "[Gryt]\r\nShowFPS=1\r\n");
    IniFile ini(QString::fromStdString(path));
    ini.writeString("Gryt", "ShowFPS", "0");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(textOf(readFileBytes(path)), "[Gryt]\r\nShowFPS=0\r\n");
}

TEST(IniFile, ReadsNumbersLeniently) {
    // Leading blanks and a sign are accepted, digits are read up to the first other character,
    // quotes around the number are dropped, values beyond int clamp to INT_MAX or INT_MIN, and
    // anything without a leading digit falls back to the default of -1.
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"7", 7},
        {"  42", 42},
        {"-3", -3},
        {"+12", 12},
        {"7abc", 7},
        {"1 2", 1},
        {"\"5\"", 5},
        {"yes", -1},
        {"", -1},
        {"-", -1},
        {"x1", -1},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
    };
    TempDir dir;
    const std::string path = dir.file("n.ini");
    std::string text = "[S]\n";
    // Case i is stored under key k followed by i, so one section holds all the cases.
    for (size_t i = 0; i < std::size(cases); ++i)
        text.append("k").append(std::to_string(i)).append("=").append(cases[i].value).append("\n");
    writeText(path, text);
    IniFile ini(QString::fromStdString(path));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ini.readInteger("S", QString("k%1").arg(i), -1), cases[i].expected)
            << "value \"" << cases[i].value << "\"";
    // A missing key and a missing section both return the default.
    EXPECT_EQ(ini.readInteger("S", "missing", 8), 8);
    EXPECT_EQ(ini.readInteger("Nope", "k0", 8), 8);
}

TEST(IniFile, MissingFileReadsDefaultsAndIsCreatedOnSave) {
    TempDir dir;
    const std::string path = dir.file("new.ini");
    IniFile ini(QString::fromStdString(path));
    EXPECT_EQ(ini.readInteger("Gryt", "ShowFPS", 1), 1);
    ini.writeString("Gryt", "ShowFPS", "0");
    ASSERT_TRUE(ini.save());
    // A newly created file gets plain LF line ends.
    EXPECT_EQ(textOf(readFileBytes(path)), "[Gryt]\nShowFPS=0\n");
}

TEST(IniFile, SaveFailureIsReported) {
    TempDir dir;
    // Save fails because the folders do not exist, and errorString says why.
    IniFile ini(QString::fromStdString(dir.file("no/such/folder/x.ini")));
    ini.writeString("Gryt", "A", "1");
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.errorString().isEmpty());
}

// Our keys change; every other byte, line end and line stays as it was read.
TEST(IniFile, EverythingOutsideOurKeysSurvivesByteForByte) {
    std::string blob; // 64 KB of every byte value, lone carriage returns and NULs among them
    // A fixed seed makes the blob the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 65536; ++i)
        blob.push_back(static_cast<char>(random() & 0xFF));
    const struct {
        const char* name;
        std::string before, after;
    } cases[] = {
        {"Latin-1 bytes in another section",
         "[Other]\nname=caf\xe9\n[Gryt]\nUseThread=0\nShowFPS=1\n",
         "[Other]\nname=caf\xe9\n[Gryt]\nUseThread=1\nShowFPS=0\n"},
        {"Latin-1 bytes in our own section", "[Gryt]\nname=caf\xe9\nUseThread=0\n",
         "[Gryt]\nname=caf\xe9\nUseThread=1\nShowFPS=0\n"},
        {"a binary blob", blob + "\n[Gryt]\nUseThread=0\n",
         blob + "\n[Gryt]\nUseThread=1\nShowFPS=0\n"},
        {"mixed line ends", "[A]\r\nx=1\n[Gryt]\r\nUseThread=0\nShowFPS=1\r\n[B]\ny=2\r\n",
         "[A]\r\nx=1\n[Gryt]\r\nUseThread=1\nShowFPS=0\r\n[B]\ny=2\r\n"},
        {"a new key takes the line end before it", "[Gryt]\r\nUseThread=0\r\n[B]\ny=2\n",
         "[Gryt]\r\nUseThread=1\r\nShowFPS=0\r\n[B]\ny=2\n"},
        {"no final line end", "[Gryt]\nShowFPS=1\nUseThread=0", "[Gryt]\nShowFPS=0\nUseThread=1"},
        {"no final line end, keys added", "[Other]\r\nA=b",
         "[Other]\r\nA=b\r\n[Gryt]\r\nUseThread=1\r\nShowFPS=0"},
        {"a byte order mark", "\xEF\xBB\xBF[Gryt]\r\nUseThread=0\r\nShowFPS=1\r\n",
         "\xEF\xBB\xBF[Gryt]\r\nUseThread=1\r\nShowFPS=0\r\n"},
        {"a lone carriage return stays inside its line", "[X]\na=1\rb=2\n[Gryt]\nUseThread=0\n",
         "[X]\na=1\rb=2\n[Gryt]\nUseThread=1\nShowFPS=0\n"},
    };
    TempDir dir;
    const std::string path = dir.file("Gryt4.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(path, c.before);
        IniFile ini(QString::fromStdString(path));
        // Only files that hold UseThread=0 are read first; in the byte order mark case this shows
        // the mark does not hide the first section.
        if (c.before.find("UseThread=0") != std::string::npos) {
            EXPECT_EQ(ini.readInteger("Gryt", "UseThread", 9), 0); // found, even after a mark
        }
        ini.writeString("Gryt", "UseThread", "1");
        ini.writeString("Gryt", "ShowFPS", "0");
        ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
        const std::string after = textOf(readFileBytes(path));
        // Sizes are compared first so a mismatch is reported readably; the full check uses
        // EXPECT_TRUE so a 64 KB blob is not printed, and only the first 200 bytes are shown.
        EXPECT_EQ(after.size(), c.after.size());
        EXPECT_TRUE(after == c.after) << "written: " << after.substr(0, 200);
    }
}

TEST(IniFile, OurValuesAreReadAsUtf8AndOtherSectionsStayUntouched) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    // The Gryt value is UTF-8 and the Other value is Latin-1; only the Gryt one is read back.
    writeText(path, "[Gryt]\nTitle=caf\xc3\xa9\n[Other]\nTitle=caf\xe9\n");
    const IniFile ini(QString::fromStdString(path));
    EXPECT_EQ(ini.readString("Gryt", "Title"), QString::fromUtf8("caf\xc3\xa9"));
}

TEST(IniFile, ANamedPipeReadsAsMissingAndIsNeverOverwritten) {
    TempDir dir;
    const Fifo fifo(dir.file("Gryt4.ini"));
    bool saved = true;
    QString error;
    int showFPS = 0;
    // Opening a pipe for reading can wait for a writer, so the body runs under a check that it
    // returns without blocking.
    EXPECT_TRUE(fifo.runsWithoutBlocking([&] {
        IniFile ini(QString::fromStdString(fifo.path()));
        showFPS = ini.readInteger("Gryt", "ShowFPS", 1);
        ini.writeString("Gryt", "ShowFPS", "0");
        saved = ini.save();
        error = ini.errorString();
    })) << "reading the pipe waited for a writer";
    // The pipe reads as a missing file, which gives the default of 1.
    EXPECT_EQ(showFPS, 1);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(error.contains("not a regular file")) << error.toStdString();
    struct stat st = {};
    ASSERT_EQ(::stat(fifo.path().c_str(), &st), 0);
    // The path is still a pipe afterwards, so save did not replace it with a regular file.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(IniFile, AFileTooLargeToBeSettingsIsNotOverwritten) {
    TempDir dir;
    const std::string path = dir.file("big.ini");
    writeText(path, "[Gryt]\nShowFPS=0\n");
    ASSERT_EQ(::truncate(path.c_str(), 64ll << 20), 0); // sparse: costs no disk
    IniFile ini(QString::fromStdString(path));
    // A file this large is read as missing, which gives the default; save then refuses it, and the
    // size stays at 64 MiB.
    EXPECT_EQ(ini.readInteger("Gryt", "ShowFPS", 1), 1);
    ini.writeString("Gryt", "ShowFPS", "1");
    EXPECT_FALSE(ini.save());
    struct stat st = {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_size, 64ll << 20);
}

// A full disk, here a file size limit: the write fails part-way, and the old file stays whole
// (a settings file cut short would lose the user's other lines).
TEST(IniFile, AWriteThatFailsPartWayLeavesTheOldFileAsItWas) {
    TempDir dir;
    const std::string path = dir.file("Gryt4.ini");
    std::string text = "[Gryt]\nShowFPS=1\n[Mine]\n";
    // About 5 KB of lines, more than the 4096-byte limit, so the write cannot finish.
    for (int i = 0; i < 400; ++i)
        text += "Line" + std::to_string(i) + "=kept\n";
    writeText(path, text);
    IniFile ini(QString::fromStdString(path));
    ini.writeString("Gryt", "ShowFPS", "0");
    bool saved = true;
    {
        // The limit is lifted when the block ends, before the file is read back and saved again.
        const FileSizeLimit limit(4096);
        saved = ini.save();
    }
    EXPECT_FALSE(saved);
    // File too large is the system's text for a write past the file size limit.
    EXPECT_EQ(ini.errorString(), "cannot write: File too large");
    EXPECT_TRUE(textOf(readFileBytes(path)) == text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left";
    // With the limit gone the same object saves, so the failed save left it usable.
    ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
    EXPECT_EQ(IniFile(QString::fromStdString(path)).readInteger("Gryt", "ShowFPS", 1), 0);
}

// As the user keeps it: a link to the settings stays a link (to the file now written), and
// the file keeps its permissions.
TEST(IniFile, ALinkStaysALinkAndTheFileKeepsItsPermissions) {
    TempDir dir;
    const std::string real = dir.file("dotfiles/Gryt4.ini");
    // The real file lives in a subfolder with mode 0600, and both links lead to it, the second one
    // through the first.
    std::filesystem::create_directory(dir.file("dotfiles"));
    writeText(real, "[Gryt]\nShowFPS=1\n");
    ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
    const std::string links[] = {dir.file("Gryt4.ini"), dir.file("second.ini")};
    // The target is relative and is resolved from the link's own folder.
    std::filesystem::create_symlink("dotfiles/Gryt4.ini", links[0]);
    std::filesystem::create_symlink("Gryt4.ini", links[1]); // a chain of links
    for (const std::string& link : links) {
        SCOPED_TRACE(link);
        IniFile ini(QString::fromStdString(link));
        // The two saves write different values, so each one must reach the real file for the check
        // to pass.
        ini.writeString("Gryt", "ShowFPS", link == links[0] ? "0" : "1");
        ASSERT_TRUE(ini.save()) << ini.errorString().toStdString();
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        EXPECT_EQ(textOf(readFileBytes(real)),
                  link == links[0] ? "[Gryt]\nShowFPS=0\n" : "[Gryt]\nShowFPS=1\n");
        struct stat st = {};
        ASSERT_EQ(::stat(real.c_str(), &st), 0);
        // Only the permission bits are compared; 0600 must survive the save.
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

} // namespace
