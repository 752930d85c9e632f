#include "platform/IniFile.h"
#include "tests/support/TempDir.h"
#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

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
    ini.writeString("Gryt", "UseThread", "1"); // existing key, other case
    ini.writeString("Gryt", "ShowFPS", "0");   // new key in an existing section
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
    EXPECT_EQ(again.readInteger("GRYT", "usethread", 9), 1);
    EXPECT_EQ(again.readInteger("Other", "UseThread", 9), 5);
}

TEST(IniFile, KeepsWindowsLineEnds) {
    TempDir dir;
    const std::string path = dir.file("a.ini");
    writeText(path, "[Gryt]\r\nShowFPS=1\r\n");
    IniFile ini(QString::fromStdString(path));
    ini.writeString("Gryt", "ShowFPS", "0");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(textOf(readFileBytes(path)), "[Gryt]\r\nShowFPS=0\r\n");
}

TEST(IniFile, ReadsNumbersLeniently) {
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
    for (size_t i = 0; i < std::size(cases); ++i)
        text.append("k").append(std::to_string(i)).append("=").append(cases[i].value).append("\n");
    writeText(path, text);
    IniFile ini(QString::fromStdString(path));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ini.readInteger("S", QString("k%1").arg(i), -1), cases[i].expected)
            << "value \"" << cases[i].value << "\"";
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
    EXPECT_EQ(textOf(readFileBytes(path)), "[Gryt]\nShowFPS=0\n");
}

TEST(IniFile, SaveFailureIsReported) {
    TempDir dir;
    IniFile ini(QString::fromStdString(dir.file("no/such/folder/x.ini")));
    ini.writeString("Gryt", "A", "1");
    EXPECT_FALSE(ini.save());
    EXPECT_FALSE(ini.errorString().isEmpty());
}

} // namespace
