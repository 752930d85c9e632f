// One version number, printed by both programs without a window.
#include "tests/cli/CliProcess.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(Version, BothProgramsPrintTheOneVersion) {
    for (const char* program : {GRYT_CLI_PATH, GRYT_PROGRAM_PATH}) {
        const CliResult r = runProgram(program, {"--version"});
        EXPECT_EQ(r.exitCode, 0) << program;
        EXPECT_EQ(r.out, "Gryt 4.11\n") << program;
        EXPECT_EQ(r.err, "") << program;
    }
}

TEST(Version, TheWindowProgramDescribesItsUsage) {
    for (const char* arg : {"--help", "-h"}) {
        const CliResult r = runProgram(GRYT_PROGRAM_PATH, {arg});
        EXPECT_EQ(r.exitCode, 0) << arg;
        EXPECT_EQ(r.out.rfind("Usage: gryt [WORLD.gryt]\n", 0), 0u) << r.out;
    }
}

// The usage comes in the language the window would speak: the desktop's when Gryt has it,
// else English; Language in Gryt4.ini beats the desktop, and the translations are found
// beside the program.
TEST(Version, TheUsageComesInTheChosenLanguage) {
    TempDir config;
    std::filesystem::create_directories(config.path() + "/gryt");
    ScopedEnv configHome("XDG_CONFIG_HOME", config.path());
    ScopedEnv languages("LANGUAGE", std::nullopt);
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", std::nullopt);
    const auto usage = [&](const char* lang, const char* setting) {
        ScopedEnv desktop("LANG", std::string(lang));
        std::string ini = "[Gryt]\n";
        if (*setting) ini += std::string("Language=") + setting + "\n";
        writeFileBytes(config.path() + "/gryt/Gryt4.ini", {ini.begin(), ini.end()});
        const CliResult r = runProgram(GRYT_PROGRAM_PATH, {"--help"});
        EXPECT_EQ(r.exitCode, 0) << lang << " " << setting;
        EXPECT_NE(r.out.find("--version"), std::string::npos) << r.out;
        return r.out;
    };
    const std::string english = usage("C", "");
    EXPECT_EQ(english.rfind("Usage: gryt [WORLD.gryt]\n", 0), 0u) << english;
    EXPECT_EQ(usage("nl_NL.UTF-8", ""), english); // a language Gryt lacks
    const std::string german = usage("de_DE.UTF-8", "");
    EXPECT_NE(german, english);
    const std::string french = usage("fr_FR.UTF-8", "");
    EXPECT_NE(french, english);
    EXPECT_NE(french, german);
    EXPECT_EQ(usage("de_DE.UTF-8", "fr"), french);
    EXPECT_EQ(usage("de_DE.UTF-8", "en"), english);
}

} // namespace
