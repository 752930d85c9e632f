#include "core/HeadlessWorld.h"
#include "tests/cli/CliProcess.h"
#include "tests/support/DecodedGif.h"
#include "tests/support/TempDir.h"
#include <QImage>
#include <gtest/gtest.h>

namespace {

class CliGif : public ::testing::Test {
  protected:
    void SetUp() override {
        // A small world with the starting scene: its grains fall from the first step on.
        ASSERT_EQ(runCli({"new", "40", "36", in}).exitCode, 0);
    }
    // The picture `render` makes of the input after `steps` steps.
    QImage rendered(uint64_t steps, int zoom) const {
        const std::string stepped = dir.file("stepped.gryt"), png = dir.file("stepped.png");
        EXPECT_EQ(runCli({"run", in, std::to_string(steps), stepped}).exitCode, 0);
        EXPECT_EQ(runCli({"render", stepped, png, "--zoom", std::to_string(zoom)}).exitCode, 0);
        return QImage(QString::fromStdString(png));
    }

    TempDir dir;
    const std::string in = dir.file("in.gryt");
    const std::string out = dir.file("out.gif");
};

TEST_F(CliGif, EveryFrameIsTheRenderedWorldAtItsStep) {
    struct Case {
        uint64_t steps, every;
        int zoom;
    };
    const Case cases[] = {{3, 1, 1}, {7, 3, 2}, {4, 5, 4}, {0, 1, 8}, {6, 6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + " steps, every " + std::to_string(c.every) +
                     ", zoom " + std::to_string(c.zoom));
        const CliResult r = runCli({"gif", in, std::to_string(c.steps), out, "--every",
                                    std::to_string(c.every), "--zoom", std::to_string(c.zoom)});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const DecodedGif gif(out);
        ASSERT_TRUE(gif.ok());
        ASSERT_EQ(gif.frames(), int(1 + c.steps / c.every));
        EXPECT_EQ(gif.width(), 40 * c.zoom);
        EXPECT_EQ(gif.height(), 36 * c.zoom);
        // The first frame is whole; the others hold what changed, drawn over the screen the
        // frames before them left.
        EXPECT_EQ(gif.rect(0), (DecodedGif::Rect{0, 0, 40 * c.zoom, 36 * c.zoom}));
        const auto screens = gif.screens();
        ASSERT_EQ(screens.size(), size_t(gif.frames()));

        bool changed = false;
        for (int f = 0; f < gif.frames(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const QImage expected = rendered(f * c.every, c.zoom);
            ASSERT_EQ(expected.size(), QSize(gif.width(), gif.height()));
            int wrong = 0;
            for (int y = 0; y < gif.height(); ++y)
                for (int x = 0; x < gif.width(); ++x) {
                    const uint32_t shown = screens[f][size_t(y) * gif.width() + x];
                    if (shown != (expected.pixel(x, y) & 0xFFFFFF)) ++wrong;
                    if (shown != screens[0][size_t(y) * gif.width() + x]) changed = true;
                }
            EXPECT_EQ(wrong, 0);
        }
        // The grains fell, so the frames are not all the first one again.
        EXPECT_EQ(changed, c.steps >= c.every);
    }
}

TEST_F(CliGif, DelayAndEndlessLoop) {
    struct Case {
        std::vector<std::string> options;
        int hundredths;
    };
    const Case cases[] = {
        {{}, 2}, {{"--delay", "150"}, 15}, {{"--delay", "0"}, 0}, {{"--delay", "655350"}, 65535}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hundredths);
        std::vector<std::string> args{"gif", in, "2", out};
        args.insert(args.end(), c.options.begin(), c.options.end());
        ASSERT_EQ(runCli(args).exitCode, 0);
        const auto bytes = readFileBytes(out);
        ASSERT_GE(bytes.size(), 6u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
        const DecodedGif gif(out);
        ASSERT_TRUE(gif.ok());
        ASSERT_EQ(gif.frames(), 3);
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(gif.delay(f), c.hundredths) << "frame " << f;
        EXPECT_EQ(gif.loopCount(), 0);
    }
}

TEST_F(CliGif, SameCommandGivesTheSameBytes) {
    const std::string other = dir.file("other.gif");
    ASSERT_EQ(runCli({"gif", in, "20", out, "--every", "4", "--zoom", "2"}).exitCode, 0);
    ASSERT_EQ(runCli({"gif", "--zoom", "2", in, "20", other, "--every", "4"}).exitCode, 0);
    EXPECT_EQ(readFileBytes(out), readFileBytes(other));
}

// A world that hardly moves: the frames after the first hold only the few cells that did, and
// the file is far smaller than whole frames would make it.
TEST_F(CliGif, MostlyStillWorldStoresOnlyWhatChanged) {
    struct Case {
        int grains;   // in one column near the top left corner
        int maxCells; // the largest rectangle a later frame may hold
    };
    const Case cases[] = {{0, 1}, {6, 4 * 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.grains) + " grains");
        HeadlessWorld world;
        ASSERT_TRUE(world.initSize(200, 160));
        world.core.clearCells();
        world.core.resetGrains();
        world.core.setAutoOpenHole(0);
        world.core.drawFrame(0, 0, 199, 159, 1, 0xF0);
        world.core.drawFrame(40, 40, 160, 120, 1, 0xF0); // still walls everywhere else
        for (int i = 0; i < c.grains; ++i)
            world.core.addGrainAt(12, 10, 2 + i);
        const std::string still = dir.file("still.gryt");
        ASSERT_TRUE(world.core.saveWorld(still));

        ASSERT_EQ(runCli({"gif", still, "3", out, "--zoom", "2"}).exitCode, 0);
        const DecodedGif gif(out);
        ASSERT_TRUE(gif.ok());
        ASSERT_EQ(gif.frames(), 4);
        for (int f = 1; f < gif.frames(); ++f) {
            const DecodedGif::Rect r = gif.rect(f);
            EXPECT_LE(r.width * r.height, c.maxCells * 4) << "frame " << f;
            if (c.grains == 0) {
                EXPECT_EQ(r, (DecodedGif::Rect{0, 0, 1, 1}));
            }
        }
        // Each later frame takes less than a tenth of the room of the first, which is the
        // one-frame file less its header and colour table.
        const std::string first = dir.file("first.gif");
        ASSERT_EQ(runCli({"gif", still, "0", first, "--zoom", "2"}).exitCode, 0);
        const size_t one = readFileBytes(first).size(), all = readFileBytes(out).size();
        ASSERT_GT(one, 13u + 3 * 256);
        EXPECT_LT((all - one) * 10, 3 * (one - 13 - 3 * 256));
    }
}

} // namespace
