/*
 * Runs the CLI's info command on saved worlds and checks its one-line JSON report. It covers the
 * numbers and foreground counts of a world made by `new`, a 16-bit move interval printed as an
 * unsigned 32-bit value, and title and extra texts escaped byte by byte. Worlds come either from
 * the CLI's `new` command or from a HeadlessWorld saved into a TempDir.
 */
#include "core/HeadlessWorld.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/TempDir.h"
#include <gtest/gtest.h>
#include <numeric>

namespace {

using namespace std::string_literals;

TEST(CliInfo, DescribesTheDefaultWorld) {
    TempDir dir;
    ASSERT_EQ(runCli({"new", "240", "260", dir.file("w.gryt")}).exitCode, 0);
    const CliResult r = runCli({"info", dir.file("w.gryt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_EQ(r.out.back(), '\n');
    // The report ends in a newline and holds no other, so the first newline found must be the last
    // byte.
    EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << "one line";
    EXPECT_EQ(r.out.front(), '{');

    const std::pair<const char*, long long> expected[] = {
        {"width", 240},       {"height", 260},         {"grainCount", 6426}, {"holeRow", 32},
        {"holeCounter", 590}, {"patternCountdown", 1}, {"autoOpenHole", 1},  {"userDrawing", 1},
        {"penWidth", 2},      {"eraserWidth", 4},      {"moveInterval", 0},
    };
    // infoNumber picks each key's value out of the JSON; these are the values a fresh 240 by 260
    // world from `new` reports.
    for (const auto& [key, value] : expected)
        EXPECT_EQ(infoNumber(r.out, key), value) << key;
    EXPECT_NE(r.out.find(R"("title":"","extraInfo":"")"), std::string::npos) << r.out;

    // Grains fill rows 5..31, columns 1..238, one empty cell each, values interleaved
    // 15, 13, 14, 12, 14, 12, 14, 12.
    const auto fg = infoForeground(r.out);
    ASSERT_EQ(fg.size(), 16u);
    // The 16 counts together cover every cell of the world once: 240 × 260 = 62400.
    EXPECT_EQ(std::accumulate(fg.begin(), fg.end(), 0LL), 240 * 260);
    // 27 rows of 238 columns make the 6426 grains, and 6426 = 8 × 803 + 2. Each full group of
    // eight gives three 14s and three 12s (2409 each), and the two grains left over are a 15 and a
    // 13, which makes 804 each.
    EXPECT_EQ(fg[12], 2409);
    EXPECT_EQ(fg[13], 804);
    EXPECT_EQ(fg[14], 2409);
    EXPECT_EQ(fg[15], 804);
}

TEST(CliInfo, MoveIntervalIsPrintedUnsigned) {
    TempDir dir;
    HeadlessWorld world;
    ASSERT_TRUE(world.initSize(32, 32));
    world.core.setMoveInterval(40000); // kept as 16 bits, read back sign-extended
    ASSERT_TRUE(world.core.saveWorld(dir.file("w.gryt")));
    const CliResult r = runCli({"info", dir.file("w.gryt")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // 40000 kept in 16 bits reads back as 40000 − 65536 = −25536; printed as an unsigned 32-bit
    // value that is 4294967296 − 25536 = 4294941760.
    EXPECT_NE(r.out.find(R"("moveInterval":4294941760,)"), std::string::npos) << r.out;
}

// Texts are raw bytes: the output must stay valid JSON (and valid UTF-8) whatever they hold.
TEST(CliInfo, TextsAreEscapedForJson) {
    struct Case {
        std::string raw;
        std::string json;
    };
    const Case cases[] = {
        {"Sand hills", R"("Sand hills")"},
        {R"(say "hi" \o/)", R"("say \"hi\" \\o/")"},
        {"a\nb\tc\rd\x01\x1f\x7f", R"("a\nb\tc\rd\u0001\u001f\u007f")"},
        {"nul\0inside"s, R"("nul\u0000inside")"},
        {"Gr\xC3\xBCne D\xC3\xBCnen \xE2\x82\xAC \xF0\x9F\x8C\xB5",
         "\"Gr\xC3\xBCne D\xC3\xBCnen \xE2\x82\xAC \xF0\x9F\x8C\xB5\""},
        {"caf\xE9", R"("caf\u00e9")"},                         // a Latin-1 byte
        {"cut \xE2\x82", R"("cut \u00e2\u0082")"},             // sequence cut short
        {"\xC0\xAF", R"("\u00c0\u00af")"},                     // overlong '/'
        {"\xED\xA0\x80", R"("\u00ed\u00a0\u0080")"},           // a surrogate
        {"\xF4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"}, // above U+10FFFF
        {"\x80\xBF\xFF", R"("\u0080\u00bf\u00ff")"},           // stray bytes
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        HeadlessWorld world;
        ASSERT_TRUE(world.initSize(32, 32));
        world.core.setTitleText(c.raw);
        world.core.setExtraText(c.raw + "!");
        ASSERT_TRUE(world.core.saveWorld(dir.file("w.gryt")));
        const CliResult r = runCli({"info", dir.file("w.gryt")});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // For "Sand hills" the expected extra text is "Sand hills!" within its quotes.
        std::string extra = c.json; // the same text with "!" before its closing quote
        extra.insert(extra.size() - 1, "!");
        EXPECT_NE(r.out.find("\"title\":" + c.json + ",\"extraInfo\":" + extra + ","),
                  std::string::npos)
            << r.out;
    }
}

} // namespace
