#include "core/HeadlessWorld.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/TempDir.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage picture(const std::string& path) {
    return QImage(QString::fromStdString(path));
}

class CliThumbnail : public ::testing::Test {
  protected:
    // A world made by `new` and stepped a little, so that grains are on their way.
    std::string world(int w, int h) const {
        const std::string path = dir.file(std::to_string(w) + "x" + std::to_string(h) + ".gryt");
        EXPECT_EQ(runCli({"new", std::to_string(w), std::to_string(h), path}).exitCode, 0);
        EXPECT_EQ(runCli({"run", path, "300", path}).exitCode, 0);
        return path;
    }

    TempDir dir;
    const std::string png = dir.file("thumb.png");
};

TEST_F(CliThumbnail, LongerSideFitsTheSizeAndProportionsStay) {
    struct Case {
        int w, h;
        std::vector<std::string> options;
        int width, height;
    };
    const Case cases[] = {
        {240, 260, {}, 236, 256},                 // default 256
        {240, 260, {"--size", "64"}, 59, 64},     // 240 * 64 / 260 = 59.08
        {600, 200, {"--size", "100"}, 100, 33},   // 33.3
        {1024, 32, {"--size", "16"}, 16, 1},      // never less than a pixel
        {600, 400, {"--size", "1024"}, 600, 400}, // smaller than the size: not enlarged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        std::vector<std::string> args{"thumbnail", world(c.w, c.h), png};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliResult r = runCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, "");
        const QImage image = picture(png);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
    }
}

// A world that fits is the picture `render` makes of it, pixel for pixel.
TEST_F(CliThumbnail, WorldThatFitsIsShownCellForCell) {
    const std::string in = world(240, 256);
    ASSERT_EQ(runCli({"thumbnail", in, png}).exitCode, 0);
    ASSERT_EQ(runCli({"render", in, dir.file("render.png")}).exitCode, 0);
    const QImage thumbnail = picture(png), rendered = picture(dir.file("render.png"));
    ASSERT_EQ(thumbnail.size(), rendered.size());
    int wrong = 0;
    for (int y = 0; y < rendered.height(); ++y)
        for (int x = 0; x < rendered.width(); ++x)
            if (thumbnail.pixel(x, y) != rendered.pixel(x, y)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

// Shrunk eight times, a wall one cell thick across an empty world still shows, in the world's
// own colours, and the same command gives the same bytes.
TEST_F(CliThumbnail, ThinWallsStayVisible) {
    HeadlessWorld w;
    ASSERT_TRUE(w.initSize(512, 256));
    w.core.clearCells();
    w.core.resetGrains();
    w.core.setColor(0, 0x102030);                          // empty: red 0x30, green 0x20, blue 0x10
    for (int k = 0; k < 16; ++k)                           //
        w.core.setColor(1 + 16 * k, 0x2000000 | 0xC0B0A0); // walls, marker bits not shown
    w.core.stampLine(0, 100, 511, 100, 1, 1, 0xF0);
    w.core.stampLine(300, 0, 300, 255, 1, 1, 0xF0);
    const std::string in = dir.file("walls.gryt");
    ASSERT_TRUE(w.core.saveWorld(in));

    ASSERT_EQ(runCli({"thumbnail", in, png, "--size", "64"}).exitCode, 0);
    const QImage image = picture(png);
    ASSERT_EQ(image.size(), QSize(64, 32));
    const QRgb wall = qRgb(0xA0, 0xB0, 0xC0), empty = qRgb(0x30, 0x20, 0x10);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool onWall = y == 100 / 8 || x == 300 / 8;
            EXPECT_EQ(image.pixel(x, y), onWall ? wall : empty) << x << ", " << y;
        }

    const std::vector<uint8_t> first = readFileBytes(png);
    ASSERT_EQ(runCli({"thumbnail", in, png, "--size", "64"}).exitCode, 0);
    EXPECT_EQ(readFileBytes(png), first);
}

} // namespace
