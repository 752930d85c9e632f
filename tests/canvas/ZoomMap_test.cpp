#include "canvas/ZoomMap.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// Each cell's pixels are exactly the pixels that show it, so the blocks of all cells tile the
// control without gaps or overlaps, also where the zoom is not a whole number.
TEST(ZoomMap, ACellsPixelsAreThoseThatShowIt) {
    const struct {
        QSize cells, pixels;
    } cases[] = {
        {{64, 48}, {256, 192}}, // zoom 4
        {{64, 48}, {150, 100}}, // stretched by odd ratios
        {{64, 48}, {40, 30}},   // shrunk: some cells show in no pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixels.width() << " x " << c.pixels.height());
        const ZoomMap map{c.cells, c.pixels, true};
        std::vector<int> covered(static_cast<size_t>(c.pixels.width() * c.pixels.height()));
        for (int cy = 0; cy < c.cells.height(); ++cy) {
            for (int cx = 0; cx < c.cells.width(); ++cx) {
                const QRect px = map.pixelsOf(QRect(cx, cy, 1, 1));
                for (int y = px.top(); y <= px.bottom(); ++y) {
                    for (int x = px.left(); x <= px.right(); ++x) {
                        ASSERT_EQ(map.cellAt(x, y), QPoint(cx, cy)) << x << "," << y;
                        ++covered[static_cast<size_t>(y * c.pixels.width() + x)];
                    }
                }
            }
        }
        EXPECT_EQ(std::count(covered.begin(), covered.end(), 1),
                  static_cast<std::ptrdiff_t>(covered.size()));
        // So does a block of cells.
        const QRect block(3, 5, 10, 7);
        const QRect px = map.pixelsOf(block);
        for (int y = 0; y < c.pixels.height(); ++y)
            for (int x = 0; x < c.pixels.width(); ++x)
                ASSERT_EQ(px.contains(x, y), block.contains(map.cellAt(x, y))) << x << "," << y;
    }
}

TEST(ZoomMap, UnzoomedOrWithoutASizeCellsArePixels) {
    const ZoomMap plain{{64, 48}, {256, 192}, false};
    EXPECT_EQ(plain.cellAt(100, -7), QPoint(100, -7));
    EXPECT_EQ(plain.pixelsOf(QRect(3, 4, 5, 6)), QRect(3, 4, 5, 6));
    const ZoomMap noControl{{64, 48}, {0, 0}, true};
    EXPECT_EQ(noControl.cellAt(100, 7), QPoint(100, 7));
    const ZoomMap noWorld{{0, 0}, {256, 192}, true};
    EXPECT_EQ(noWorld.pixelsOf(QRect(3, 4, 5, 6)), QRect(3, 4, 5, 6));
}

// Pointer positions far outside, or not numbers at all, still give a cell: outside the world.
TEST(ZoomMap, FarPointerPositionsGiveCellsOutside) {
    const QRect world(0, 0, 64, 48);
    for (const bool zoomed : {false, true})
        for (const qreal v : {1e300, -1e300, 3e9, -3e9, std::nan("")}) {
            const ZoomMap map{world.size(), {256, 192}, zoomed, 1.5};
            EXPECT_FALSE(world.contains(map.cellAt(QPointF(v, v)))) << v;
        }
}
