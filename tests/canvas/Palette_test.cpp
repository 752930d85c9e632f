#include "CanvasFixture.h"
#include "canvas/Palette.h"

using namespace canvastest;

namespace {

TEST(Palette, EntriesDropTheUpperByteAndFeedTheDisplayPalette) {
    TPalette2 palette;
    EXPECT_EQ(palette.getPaletteHandle(), nullptr); // none before the first createPalette
    palette.setEntryColor(7, 0x02123456);
    palette.setEntryRGB(8, 1, 2, 3);
    EXPECT_EQ(palette.getEntryColor(7), 0x123456u);
    EXPECT_EQ(palette.getEntryColor(8), 0x030201u);
    palette.createPalette(256);
    ASSERT_NE(palette.getPaletteHandle(), nullptr);
    EXPECT_EQ(palette.getEntryCount(), 256);
    EXPECT_EQ(palette.getPaletteHandle()->at(7), qRgb(0x56, 0x34, 0x12));
}

TEST(CanvasColours, DefaultsAndTheTwoStoredCopies) {
    TGrytCanvas canvas;
    const struct {
        int slot;
        TColor color;
    } named[] = {{0, 0x000000},  {1, 0x808080},  {12, 0xFFFFFF},
                 {13, 0x808080}, {14, 0xFFFF00}, {15, 0xFF0000}};
    for (const auto& n : named) {
        EXPECT_EQ(canvas.getForeColor(n.slot), n.color) << "slot " << n.slot;
        // Set by the canvas without the palette-relative marker.
        EXPECT_EQ(canvas.world().getColor(n.slot == 0 ? 0 : n.slot + 32), n.color)
            << "slot " << n.slot;
    }
    EXPECT_EQ(canvas.getColor0(), 0u);
    EXPECT_EQ(canvas.getColor1(), 0x808080u);
    EXPECT_EQ(canvas.getColor12(), 0xFFFFFFu);
    EXPECT_EQ(canvas.getColor13(), 0x808080u);
    EXPECT_EQ(canvas.getColor14(), 0xFFFF00u);
    EXPECT_EQ(canvas.getColor15(), 0xFF0000u);
    EXPECT_EQ(canvas.getBackgroundColor(1), 0xFF0000u);

    // Base colours keep the marker in the core, never in what the getters return.
    EXPECT_EQ(canvas.getForeColor(2), 0x0000FFu);
    EXPECT_EQ(canvas.world().getColor(2), 0x020000FFu);
    EXPECT_EQ(canvas.getBackgroundColor(2), 0x0000FFu);
    EXPECT_EQ(canvas.world().getColor(32), 0x020000FFu);
}

TEST(CanvasColours, SlotRules) {
    TGrytCanvas canvas;
    const TColor bg16 = canvas.getPaletteColor(16);

    canvas.setForeColor(0, 0x111111, false);
    EXPECT_EQ(canvas.getPaletteColor(0), 0x111111u);
    EXPECT_EQ(canvas.getPaletteColor(16), bg16); // column 0 beyond entry 0 are backgrounds
    canvas.setBackgroundColor(0, 0x222222, false);
    EXPECT_EQ(canvas.getForeColor(0), 0x222222u); // the same single entry

    canvas.setForeColor(5, 0x333333, false);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(canvas.getPaletteColor(5 + 16 * k), 0x333333u) << k;
    canvas.setBackgroundColor(3, 0x444444, false);
    EXPECT_EQ(canvas.getPaletteColor(48), 0x444444u);
    EXPECT_EQ(canvas.getPaletteColor(53), 0x333333u); // foreground stays opaque over it

    canvas.setPaletteColor(21, 0x555555, false);
    EXPECT_EQ(canvas.getPaletteColor(21), 0x555555u);
    canvas.setForeColor(5, 0x666666, false); // the next column write wins
    EXPECT_EQ(canvas.getPaletteColor(21), 0x666666u);

    // Stored verbatim in the core, upper byte and all.
    canvas.setForeColor(9, 0x7F123456, false);
    EXPECT_EQ(canvas.world().getColor(9 + 16 * 4), 0x7F123456u);
    EXPECT_EQ(canvas.getForeColor(9), 0x123456u);
}

TEST(CanvasColours, OutOfRangeDoesNothingAndReadsZero) {
    TGrytCanvas canvas;
    std::vector<uint32_t> before(canvas.world().getColorTable(),
                                 canvas.world().getColorTable() + 256);
    canvas.setForeColor(-1, 0xABCDEF, true);
    canvas.setForeColor(16, 0xABCDEF, true);
    canvas.setBackgroundColor(-1, 0xABCDEF, true);
    canvas.setBackgroundColor(16, 0xABCDEF, true);
    canvas.setPaletteColor(-1, 0xABCDEF, true);
    canvas.setPaletteColor(256, 0xABCDEF, true);
    EXPECT_EQ(
        std::vector<uint32_t>(canvas.world().getColorTable(), canvas.world().getColorTable() + 256),
        before);
    EXPECT_EQ(canvas.getForeColor(-1), 0u);
    EXPECT_EQ(canvas.getForeColor(16), 0u);
    EXPECT_EQ(canvas.getBackgroundColor(16), 0u);
    EXPECT_EQ(canvas.getPaletteColor(256), 0u);
    EXPECT_EQ(canvas.getPaletteColor(-1), 0u);
}

// A wall cell (the world's outline) shows the colours last applied, not the ones last set.
TEST(CanvasColours, ChangesWithoutUpdateWaitForTheNextStep) {
    auto canvas = makeCanvas(64, 48, 1, true);
    const auto wallPixel = [&] { return canvas->picture().pixel(0, 0); };
    ASSERT_EQ(wallPixel(), qRgb(0x80, 0x80, 0x80));

    canvas->setForeColor(1, 0x0000FF, false);
    EXPECT_EQ(canvas->getForeColor(1), 0x0000FFu); // the getter sees it at once
    EXPECT_EQ(wallPixel(), qRgb(0x80, 0x80, 0x80));
    canvas->move1step();
    EXPECT_EQ(wallPixel(), qRgb(0xFF, 0, 0));

    canvas->setColor1(0x00FF00); // a named property applies at once
    EXPECT_EQ(wallPixel(), qRgb(0, 0xFF, 0));
}

// A paused world gets no step, so a change made while it stands still shows at once.
TEST(CanvasColours, APausedWorldShowsChangesWithoutUpdateAtOnce) {
    auto canvas = makeCanvas(64, 48, 1, true);
    const auto wallPixel = [&] { return canvas->picture().pixel(0, 0); };
    canvas->setPaused(true);
    const int paints = canvas->getPaintCount();
    canvas->setForeColor(1, 0x0000FF, false);
    EXPECT_EQ(wallPixel(), qRgb(0xFF, 0, 0));
    EXPECT_TRUE(waitUntil([&] { return canvas->getPaintCount() > paints; }));
    canvas->setBackgroundColor(1, 0x00FF00, false);
    canvas->setPaletteColor(17, 0x00FF00, false);
    EXPECT_EQ(canvas->GetPalette()->at(16), qRgb(0, 0xFF, 0));
    EXPECT_EQ(canvas->GetPalette()->at(17), qRgb(0, 0xFF, 0));
}

} // namespace
