/*
 * Checks makeThumbnail, which shrinks a picture of palette indexes until its longer side fits a
 * maximum. The tests cover the output size and proportions, the copying of a picture that already
 * fits while skipping row padding, and which value one 8 by 8 block shows when it is shrunk to one
 * pixel. Cells is a packed grid of bytes used to build the inputs.
 */
#include "media/Thumbnail.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// Stores bytes row by row with a stride equal to the width, all set to value at the start.
struct Cells {
    Cells(int w, int h, uint8_t value = 0) : width(w), height(h), bytes(size_t(w) * h, value) {}
    uint8_t& at(int x, int y) { return bytes[size_t(y) * width + x]; }
    IndexedPicture view() const { return {bytes.data(), width, height, width}; }
    int width, height;
    std::vector<uint8_t> bytes;
};

TEST(Thumbnail, LongerSideFitsAndProportionsStay) {
    struct Case {
        int w, h, maxSide, width, height;
    };
    // Short sides come out as 999 to 100 giving 100 and 32 over 4096 scaled into 16 giving 1, so a
    // side never reaches zero; the last two cases are within the limit and keep their size.
    const Case cases[] = {
        {512, 256, 256, 256, 128}, {300, 1000, 100, 30, 100}, {1000, 999, 100, 100, 100},
        {4096, 32, 16, 16, 1},     {250, 100, 100, 100, 40},  {333, 100, 100, 100, 30},
        {100, 250, 256, 100, 250}, {64, 64, 64, 64, 64}, // fits: not enlarged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " in " +
                     std::to_string(c.maxSide));
        const Cells cells(c.w, c.h);
        const Thumbnail t = makeThumbnail(cells.view(), c.maxSide);
        EXPECT_EQ(t.width, c.width);
        EXPECT_EQ(t.height, c.height);
        EXPECT_EQ(t.pixels.size(), size_t(c.width) * c.height);
    }
}

TEST(Thumbnail, CellsThatFitComeBackAsTheyAre) {
    // Rows wider than the picture: the bytes past the width are not part of it.
    std::vector<uint8_t> bytes(size_t(12) * 5, 0xEE);
    std::vector<uint8_t> expected;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 10; ++x)
            expected.push_back(bytes[size_t(y) * 12 + x] = uint8_t(y * 10 + x));
    // A limit equal to the width means no shrinking, so the result is the packed copy.
    const Thumbnail t = makeThumbnail({bytes.data(), 10, 5, 12}, 10);
    EXPECT_EQ(t.width, 10);
    EXPECT_EQ(t.height, 5);
    EXPECT_EQ(t.pixels, expected);
}

// One block of 8 by 8 cells shrunk to one pixel: which value it shows.
TEST(Thumbnail, OccupiedCellsOutweighEmptyOnesByTheBlockSize) {
    struct Case {
        const char* what;
        std::function<void(Cells&)> paint;
        uint8_t shown;
    };
    // Counts within the left block of 64 cells: four cells of 0x21 outshow the other 60 and three
    // do not; 24 cells of 0x50 lose to 40 of the background; 32 of 0x30 against 32 of 0x20 is the
    // tie.
    const Case cases[] = {
        {"the more common background",
         [](Cells& c) {
             for (int i = 0; i < 24; ++i)
                 c.at(i % 8, i / 8) = 0x50;
         },
         0x20},
        {"a wall through half the block",
         [](Cells& c) {
             for (int x = 2; x < 6; ++x)
                 c.at(x, 3) = 0x21;
         },
         0x21},
        {"a wall through less than half the block",
         [](Cells& c) {
             for (int x = 2; x < 5; ++x)
                 c.at(x, 3) = 0x21;
         },
         0x20},
        {"a diagonal wall corner to corner",
         [](Cells& c) {
             for (int i = 0; i < 8; ++i)
                 c.at(i, i) = 0x21;
         },
         0x21},
        {"three scattered grains",
         [](Cells& c) {
             c.at(1, 1) = 0x2C;
             c.at(6, 2) = 0x2C;
             c.at(3, 6) = 0x2D;
         },
         0x20},
        {"the more common of two grain values",
         [](Cells& c) {
             for (int i = 0; i < 30; ++i)
                 c.at(i % 8, i / 8) = i < 20 ? 0x0C : 0x0D;
         },
         0x0C},
        {"a tie: the lower value",
         [](Cells& c) {
             for (int i = 0; i < 32; ++i)
                 c.at(i % 8, i / 8) = 0x30;
         },
         0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two blocks side by side; the right one stays empty.
        Cells cells(16, 8, 0x20);
        c.paint(cells);
        // A 16 by 8 grid with a limit of 2 comes out 2 by 1, one pixel for each 8 by 8 block.
        const Thumbnail t = makeThumbnail(cells.view(), 2);
        ASSERT_EQ(t.pixels.size(), 2u);
        EXPECT_EQ(int(t.pixels[0]), int(c.shown));
        EXPECT_EQ(int(t.pixels[1]), 0x20);
    }
}

} // namespace
