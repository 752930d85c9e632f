#include "core/HeadlessWorld.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/TempDir.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A 36 by 32 world (not square, so swapped axes show) whose cells use every byte value and
// whose 256 colours all differ, with junk in the top byte that must not show.
struct PatternWorld {
    HeadlessWorld world;
    PatternWorld() {
        world.initSize(36, 32);
        uint8_t* cells = world.core.getCells();
        for (int i = 0; i < 36 * 32; ++i)
            cells[i] = static_cast<uint8_t>(i * 7);
        for (int c = 0; c < 256; ++c)
            world.core.setColor(c, (c * 0x010305u & 0xFFFFFFu) | (uint32_t(c ^ 0x5A) << 24));
    }
    // The colour the program shows for cell (x, y): red bits 0-7, green 8-15, blue 16-23.
    QRgb shown(int x, int y) const {
        const uint32_t c = world.core.getColor(world.core.getCells()[y * 36 + x]);
        return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
};

TEST(CliRender, EveryPixelShowsItsCellColourAtEachZoom) {
    TempDir dir;
    PatternWorld pattern;
    const std::string in = dir.file("w.gryt");
    ASSERT_TRUE(pattern.world.core.saveWorld(in));

    struct Case {
        std::vector<std::string> args;
        int zoom;
    };
    const std::string png = dir.file("w.png");
    const Case cases[] = {
        {{"render", in, png}, 1},
        {{"render", in, png, "--zoom", "1"}, 1},
        {{"render", in, png, "--zoom", "2"}, 2},
        {{"render", "--zoom", "4", in, png}, 4},
        {{"render", in, png, "--zoom", "8"}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("zoom " + std::to_string(c.zoom));
        const CliResult r = runCli(c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const QImage image(QString::fromStdString(png));
        ASSERT_FALSE(image.isNull());
        ASSERT_EQ(image.width(), 36 * c.zoom);
        ASSERT_EQ(image.height(), 32 * c.zoom);
        int wrong = 0;
        for (int py = 0; py < image.height(); ++py)
            for (int px = 0; px < image.width(); ++px)
                if (image.pixel(px, py) != pattern.shown(px / c.zoom, py / c.zoom)) ++wrong;
        EXPECT_EQ(wrong, 0);
    }
}

TEST(CliRender, SameWorldGivesTheSameBytes) {
    TempDir dir;
    ASSERT_EQ(runCli({"new", "240", "260", dir.file("w.gryt")}).exitCode, 0);
    ASSERT_EQ(runCli({"render", dir.file("w.gryt"), dir.file("a.png"), "--zoom", "2"}).exitCode, 0);
    ASSERT_EQ(runCli({"render", dir.file("w.gryt"), dir.file("b.png"), "--zoom", "2"}).exitCode, 0);
    EXPECT_EQ(readFileBytes(dir.file("a.png")), readFileBytes(dir.file("b.png")));

    // A new world carries the canvas's colours: its outline wall is grey.
    const QImage image(QString::fromStdString(dir.file("a.png")));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0x80, 0x80, 0x80));
}

} // namespace
