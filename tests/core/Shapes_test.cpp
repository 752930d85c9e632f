// Filled rectangles and rectangle outlines: every cell as the pen would leave it, clipped to
// the world, the grain list in step.
#include "core/Shapes.h"
#include "tests/support/CellScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Grains, walls, paint and both backgrounds in every row, rows 0 and last included.
const Picture kScene = {
    "a.#:Ar=b", //
    ".a#:.B.#", //
    "r.b=:A..", //
    "#a.:=.:b", //
    "..A#r.a.", //
    "b.:=.#.a", //
};

// The world as the freehand pen would leave it after a one-cell stamp on every cell of the
// rectangle (stamps never write rows 0 and last), with the grains that lost their
// foreground dropped from the list as the rectangle drops them.
void penOverRectangle(TestWorld& w, int left, int top, int right, int bottom, const CellPen& pen) {
    top = std::max(top, 1);
    bottom = std::min(bottom, 4);
    if (pen.mask != DrawBackground)
        w.core.deleteGrains(left, top, right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            w.core.stamp(x, y, 1, pen.value(), pen.keepMask());
}

TEST(Shapes, AFilledRectangleChangesEveryCellAsThePenWould) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        CellPen pen;
    } cases[] = {
        {"walls over everything", 1, 1, 5, 3, {DrawForeground, 1}},
        {"foreground eraser", 0, 0, 7, 5, {DrawForeground, 0}},
        {"painted colour, corners swapped", 6, 4, 2, 1, {DrawForeground, 2}},
        {"background", 0, 1, 3, 4, {DrawBackground, 3}},
        {"background eraser", 2, 0, 7, 5, {DrawBackground, 0}},
        {"whole bytes", 3, 2, 3, 4, {DrawDirect, 0x31}},
        {"whole-byte eraser", 1, 2, 6, 2, {DrawDirect, 0}},
    };
    for (const Case& c : cases) {
        SceneWorld w(kScene);
        int counter = 3;
        const CellEdit edit = fillRectangle(w.core, c.x1, c.y1, c.x2, c.y2, c.pen, counter);
        SceneWorld expected(kScene);
        penOverRectangle(expected, std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2),
                         std::max(c.y1, c.y2), c.pen);
        EXPECT_EQ(scenePicture(w.core), scenePicture(expected.core)) << c.name;
        EXPECT_EQ(grainEntries(w.core), grainEntries(expected.core)) << c.name;
        EXPECT_EQ(grainListMismatch(w.core), "") << c.name;
        EXPECT_EQ(counter, 3) << c.name;
        EXPECT_GT(edit.cells, 0) << c.name;
    }
}

TEST(Shapes, ARectangleIsClippedToTheWorldAndNeverWritesTheFirstAndLastRows) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        Picture expected;
    } cases[] = {
        {"sticking out on every side",
         -5,
         -9,
         20,
         30,
         {"a.#:Ar=b", "###=#=##", "###===##", "###==#=#", "##=#####", "b.:=.#.a"}},
        {"sticking out to the left and below",
         -3,
         3,
         1,
         99,
         {"a.#:Ar=b", ".a#:.B.#", "r.b=:A..", "##.:=.:b", "##A#r.a.", "b.:=.#.a"}},
        {"on row 0 only", 0, 0, 7, 0, kScene},
        {"on the last row only", 0, 5, 7, 5, kScene},
        {"wholly left of the world", -9, 1, -1, 4, kScene},
        {"wholly right of the world", 8, 1, 12, 4, kScene},
    };
    for (const Case& c : cases) {
        SceneWorld w(kScene);
        int counter = 0;
        fillRectangle(w.core, c.x1, c.y1, c.x2, c.y2, {DrawForeground, 1}, counter);
        EXPECT_EQ(scenePicture(w.core), c.expected) << c.name;
        EXPECT_EQ(grainListMismatch(w.core), "") << c.name;
    }
}

TEST(Shapes, GrainRectanglesFillEmptyCellsRowByRowAndEraseOnlyGrains) {
    SceneWorld w(kScene);
    const std::vector<uint32_t> before = grainEntries(w.core);
    int counter = 2;
    // The empty cells of rows 1..3, columns 1..6, row by row, with the counter running from 2:
    // the third and the seventh grain take shade b.
    const CellEdit added = fillRectangle(w.core, 1, 1, 6, 3, {DrawGryt, 0xDC}, counter);
    EXPECT_EQ(scenePicture(w.core),
              (Picture{"a.#:Ar=b", ".a#AaBb#", "rab=AAa.", "#abA=aAb", "..A#r.a.", "b.:=.#.a"}));
    EXPECT_EQ(added.grainsAdded, 10);
    EXPECT_EQ(counter, 12);
    const int positions[] = {11, 12, 14, 17, 20, 22, 26, 27, 29, 30};
    for (int i = 0; i < 10; ++i) {
        const uint32_t e = w.core.getGrain(int(before.size()) + i);
        EXPECT_EQ(int(e & 0xFFFFFF), positions[i]) << i;
        EXPECT_EQ(e >> 24, i == 2 || i == 6 ? 13u : 12u) << i;
    }
    EXPECT_EQ(grainListMismatch(w.core), "");

    // Full now: a second stroke adds nothing and leaves the counter.
    EXPECT_EQ(fillRectangle(w.core, 1, 1, 6, 3, {DrawGryt, 0xDC}, counter).grainsAdded, 0);
    EXPECT_EQ(counter, 12);

    // The eraser takes the grains of rows 1..4 in columns 0..3; walls, paint and backgrounds
    // stay, and so do rows 0 and last.
    const CellEdit erased = fillRectangle(w.core, -1, 0, 3, 9, {DrawGryt, 0}, counter);
    EXPECT_EQ(scenePicture(w.core),
              (Picture{"a.#:Ar=b", "..#:aBb#", "r..=AAa.", "#..:=aAb", "..:#r.a.", "b.:=.#.a"}));
    EXPECT_EQ(erased.grainsRemoved, 8);
    EXPECT_EQ(grainListMismatch(w.core), "");
}

TEST(Shapes, AnOutlineIsAClosedRingWhicheverCornerComesFirst) {
    const Picture ring = {
        ".........", //
        "..#####..", //
        "..#...#..", //
        "..#...#..", //
        "..#####..", //
        ".........", //
    };
    const int corners[][4] = {{2, 1, 6, 4}, {6, 4, 2, 1}, {6, 1, 2, 4}, {2, 4, 6, 1}};
    for (const auto& c : corners) {
        TestWorld w(9, 6);
        strokeRectangle(w.core, c[0], c[1], c[2], c[3], 1, 1, 0xF0);
        EXPECT_EQ(scenePicture(w.core), ring)
            << c[0] << "," << c[1] << " to " << c[2] << "," << c[3];
    }
}

} // namespace

// What a stroke reports is what it wrote: each cell once, however many stamps cover it, and
// nothing for a grain pen that found no room or no grain.
TEST(Shapes, AStrokeSegmentReportsTheCellsItWrote) {
    const struct {
        const char* name;
        int x1, y1, x2, y2, size;
    } lines[] = {
        {"a press", 10, 10, 10, 10, 1},
        {"flat, one wide", 2, 5, 30, 5, 1},
        {"steep, three wide", 12, 2, 15, 28, 3},
        {"backwards, four wide", 30, 25, 3, 9, 4},
        {"wide, out over the edges", -6, -4, 40, 40, 7},
        {"width 0 is one cell", 5, 5, 9, 7, 0},
    };
    for (const auto& l : lines) {
        TestWorld w(32, 30);
        int counter = 0;
        const CellEdit edit =
            strokeSegment(w.core, l.x1, l.y1, l.x2, l.y2, {DrawForeground, 2}, l.size, counter);
        const std::vector<uint8_t> bytes = w.cellBytes();
        EXPECT_EQ(edit.cells, std::count(bytes.begin(), bytes.end(), 2)) << l.name;
        EXPECT_TRUE(edit.wrote()) << l.name;
    }

    TestWorld w(32, 30);
    int counter = 0;
    const CellPen grains{DrawGryt, 12}, eraser{DrawGryt, 0};
    EXPECT_FALSE(strokeSegment(w.core, 0, 0, 9, 9, eraser, 3, counter).wrote()) << "no grains";
    EXPECT_EQ(strokeSegment(w.core, 0, 0, 9, 9, grains, 2, counter).grainsAdded, 9);
    EXPECT_FALSE(strokeSegment(w.core, 0, 0, 9, 9, grains, 2, counter).wrote()) << "no room";
    EXPECT_EQ(counter, 9);
    const CellEdit erased = strokeSegment(w.core, 9, 9, 9, 9, eraser, 3, counter);
    EXPECT_EQ(erased.grainsRemoved, 9);
    EXPECT_EQ(erased.cells, 9);
    EXPECT_EQ(w.core.getGrainCount(), 0);
}
