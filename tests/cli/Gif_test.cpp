#include "tests/cli/CliProcess.h"
#include "tests/support/TempDir.h"
#include <QImage>
#include <cstring>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A GIF file read whole by giflib.
struct DecodedGif {
    explicit DecodedGif(const std::string& path) {
        int code = 0;
        gif = DGifOpenFileName(path.c_str(), &code);
        if (gif && DGifSlurp(gif) != GIF_OK) {
            DGifCloseFile(gif, &code);
            gif = nullptr;
        }
    }
    ~DecodedGif() {
        int code = 0;
        if (gif) DGifCloseFile(gif, &code);
    }
    DecodedGif(const DecodedGif&) = delete;
    DecodedGif& operator=(const DecodedGif&) = delete;

    // Pixel (x, y) of frame f as a colour, through the frame's or the global colour table.
    QRgb pixel(int f, int x, int y) const {
        const SavedImage& image = gif->SavedImages[f];
        const ColorMapObject* map =
            image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        const int index = image.RasterBits[y * image.ImageDesc.Width + x];
        const GifColorType c = map->Colors[index];
        return qRgb(c.Red, c.Green, c.Blue);
    }
    int delay(int f) const {
        GraphicsControlBlock control{};
        return DGifSavedExtensionToGCB(gif, f, &control) == GIF_OK ? control.DelayTime : -1;
    }
    // The count of the "NETSCAPE2.0" loop extension before the first frame, or -1 without one.
    int loopCount() const {
        const SavedImage& first = gif->SavedImages[0];
        for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
            const ExtensionBlock& app = first.ExtensionBlocks[i];
            const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
            if (app.Function == APPLICATION_EXT_FUNC_CODE && app.ByteCount == 11 &&
                std::memcmp(app.Bytes, "NETSCAPE2.0", 11) == 0 &&
                data.Function == CONTINUE_EXT_FUNC_CODE && data.ByteCount == 3 &&
                data.Bytes[0] == 1)
                return data.Bytes[1] | data.Bytes[2] << 8;
        }
        return -1;
    }

    GifFileType* gif = nullptr;
};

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
        ASSERT_NE(gif.gif, nullptr);
        ASSERT_EQ(gif.gif->ImageCount, int(1 + c.steps / c.every));
        EXPECT_EQ(gif.gif->SWidth, 40 * c.zoom);
        EXPECT_EQ(gif.gif->SHeight, 36 * c.zoom);

        bool changed = false;
        for (int f = 0; f < gif.gif->ImageCount; ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            const GifImageDesc& d = gif.gif->SavedImages[f].ImageDesc;
            ASSERT_EQ(std::vector<int>({d.Left, d.Top, d.Width, d.Height}),
                      std::vector<int>({0, 0, 40 * c.zoom, 36 * c.zoom}));
            const QImage expected = rendered(f * c.every, c.zoom);
            ASSERT_EQ(expected.size(), QSize(d.Width, d.Height));
            int wrong = 0;
            for (int y = 0; y < d.Height; ++y)
                for (int x = 0; x < d.Width; ++x) {
                    if (gif.pixel(f, x, y) != expected.pixel(x, y)) ++wrong;
                    if (f > 0 && gif.pixel(f, x, y) != gif.pixel(0, x, y)) changed = true;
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
        ASSERT_NE(gif.gif, nullptr);
        ASSERT_EQ(gif.gif->ImageCount, 3);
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

} // namespace
