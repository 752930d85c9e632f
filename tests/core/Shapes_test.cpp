// Filled rectangles and rectangle outlines: every cell as the pen would leave it, clipped to
// the world, the grain list in step.
#include "core/FloodFill.h"
#include "core/Shapes.h"
#include "tests/support/CellScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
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
        const CellEdit edit = fillRectangle(w.core, c.x1, c.y1, c.x2, c.y2, c.pen);
        SceneWorld expected(kScene);
        penOverRectangle(expected, std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2),
                         std::max(c.y1, c.y2), c.pen);
        EXPECT_EQ(scenePicture(w.core), scenePicture(expected.core)) << c.name;
        EXPECT_EQ(grainEntries(w.core), grainEntries(expected.core)) << c.name;
        EXPECT_EQ(grainListMismatch(w.core), "") << c.name;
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
        fillRectangle(w.core, c.x1, c.y1, c.x2, c.y2, {DrawForeground, 1});
        EXPECT_EQ(scenePicture(w.core), c.expected) << c.name;
        EXPECT_EQ(grainListMismatch(w.core), "") << c.name;
    }
}

TEST(Shapes, GrainRectanglesFillEmptyCellsRowByRowAndEraseOnlyGrains) {
    SceneWorld w(kScene);
    const std::vector<uint32_t> before = grainEntries(w.core);
    // The empty cells of rows 1..3, columns 1..6, row by row, each in its position's shade.
    const std::vector<int> positions = {11, 12, 14, 17, 20, 22, 26, 27, 29, 30};
    const CellEdit added = fillRectangle(w.core, 1, 1, 6, 3, {DrawGryt, 0xDC});
    EXPECT_EQ(scenePicture(w.core), shadedByPosition({"a.#:Ar=b", ".a#AaBb#", "rab=AAa.",
                                                      "#abA=aAb", "..A#r.a.", "b.:=.#.a"},
                                                     positions));
    EXPECT_EQ(added.grainsAdded, 10);
    for (int i = 0; i < 10; ++i) {
        const uint32_t e = w.core.getGrain(int(before.size()) + i);
        const int p = positions[i];
        EXPECT_EQ(int(e & 0xFFFFFF), p) << i;
        EXPECT_EQ(e >> 24, GrainShades::secondShadeAt(p % 8, p / 8) ? 13u : 12u) << i;
    }
    EXPECT_EQ(grainListMismatch(w.core), "");

    // Full now: a second stroke adds nothing.
    EXPECT_EQ(fillRectangle(w.core, 1, 1, 6, 3, {DrawGryt, 0xDC}).grainsAdded, 0);

    // The eraser takes the grains of rows 1..4 in columns 0..3; walls, paint and backgrounds
    // stay, and so do rows 0 and last.
    const CellEdit erased = fillRectangle(w.core, -1, 0, 3, 9, {DrawGryt, 0});
    EXPECT_EQ(scenePicture(w.core), shadedByPosition({"a.#:Ar=b", "..#:aBb#", "r..=AAa.",
                                                      "#..:=aAb", "..:#r.a.", "b.:=.#.a"},
                                                     positions));
    EXPECT_EQ(erased.grainsRemoved, 8);
    EXPECT_EQ(grainListMismatch(w.core), "");
}

// The grain cells as 'o', the others as '.'.
Picture grainCells(const GrytAdmin& core) {
    Picture rows;
    for (int y = 0; y < core.getHeight(); ++y) {
        std::string row;
        for (int x = 0; x < core.getWidth(); ++x)
            row += isGrainCell(core.getCells()[y * core.getWidth() + x]) ? 'o' : '.';
        rows.push_back(row);
    }
    return rows;
}

// The first grain whose value is not the shade its cell gives it (colour 0xDC), or "".
std::string misshadedGrain(const GrytAdmin& core) {
    for (int i = 0; i < core.getGrainCount(); ++i) {
        const uint32_t e = core.getGrain(i);
        const int x = int(e & 0xFFFFFF) % core.getWidth(), y = int(e & 0xFFFFFF) / core.getWidth();
        if (e >> 24 != (GrainShades::secondShadeAt(x, y) ? 13u : 12u))
            return "grain " + std::to_string(i) + " at " + std::to_string(x) + "," +
                   std::to_string(y);
    }
    return "";
}

TEST(Shapes, AGrainLinePutsTheGrainPensSquareOnEveryCellOfTheLine) {
    const Picture shallow = {
        "............", //
        ".oo.........", //
        "...oo.......", //
        ".....ooo....", //
        "........oo..", //
        "............", //
        "............", //
    };
    const struct Case {
        const char* name;
        int x1, y1, x2, y2, size;
        Picture expected;
    } cases[] = {
        {"shallow, one cell", 1, 1, 9, 4, 0, shallow},
        {"the same backwards", 9, 4, 1, 1, 0, shallow},
        {"steep, squares of two",
         2,
         1,
         3,
         4,
         1,
         {"............", "..oo........", "..oo........", "..ooo.......", "...oo.......",
          "...oo.......", "............"}},
        {"out over both sides",
         -3,
         3,
         14,
         3,
         1,
         {"............", "............", "............", "oooooooooooo", "oooooooooooo",
          "............", "............"}},
        {"a single cell: the square around it",
         5,
         2,
         5,
         2,
         2,
         {"............", "....ooo.....", "....ooo.....", "....ooo.....", "............",
          "............", "............"}},
    };
    for (const Case& c : cases) {
        TestWorld w(12, 7);
        const CellEdit edit = grainLine(w.core, c.x1, c.y1, c.x2, c.y2, {DrawGryt, 0xDC}, c.size);
        EXPECT_EQ(grainCells(w.core), c.expected) << c.name;
        EXPECT_EQ(edit.grainsAdded, w.core.getGrainCount()) << c.name;
        EXPECT_EQ(misshadedGrain(w.core), "") << c.name;
        EXPECT_EQ(grainListMismatch(w.core), "") << c.name;
    }
}

// The eraser takes the grains on the line's cells only; walls stay and the other grains keep
// their order.
TEST(Shapes, AGrainEraserLineTakesTheGrainsAlongIt) {
    SceneWorld w({"aaaaaaaaaaaa", "aaaaaaaaaaaa", "aaa#aaaaaaaa", "aaaaaaaaaaaa", "aaaaaaaaaaaa",
                  "aaaaaaaaaaaa", "aaaaaaaaaaaa"});
    std::vector<uint32_t> kept;
    for (const uint32_t e : grainEntries(w.core))
        if (!std::set<int>{13, 14, 28, 41, 42, 43, 56, 57}.count(int(e & 0xFFFFFF)))
            kept.push_back(e);
    const CellEdit erased = grainLine(w.core, 1, 1, 9, 4, {DrawGryt, 0}, 1);
    EXPECT_EQ(scenePicture(w.core),
              (Picture{"aaaaaaaaaaaa", "a..aaaaaaaaa", "aaa#.aaaaaaa", "aaaaa...aaaa",
                       "aaaaaaaa..aa", "aaaaaaaaaaaa", "aaaaaaaaaaaa"}));
    EXPECT_EQ(erased.grainsRemoved, 8);
    EXPECT_EQ(grainEntries(w.core), kept);
    EXPECT_EQ(grainListMismatch(w.core), "");
}

// A counter running along the rows of a block would put shade b on every fourth column: by
// position, one cell in four takes it and no row or column repeats a pattern.
TEST(Shapes, GrainBlocksShowNoStripes) {
    const struct {
        const char* name;
        std::function<void(GrytAdmin&)> fill;
    } cases[] = {
        {"filled rectangle",
         [](GrytAdmin& core) {
             fillRectangle(core, 0, 0, 63, 65, {DrawGryt, 0xDC});
         }},
        {"fill",
         [](GrytAdmin& core) {
             FloodFill().fill(core, 30, 30, {DrawGryt, 0xDC});
         }},
    };
    for (const auto& c : cases) {
        TestWorld w(64, 66);
        c.fill(w.core);
        ASSERT_EQ(w.core.getGrainCount(), 64 * 64) << c.name;
        EXPECT_EQ(misshadedGrain(w.core), "") << c.name;
        const auto shadeB = [&](int x, int y) { return w.fg(x, 1 + y) == 13; };
        int count = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                count += shadeB(x, y);
        EXPECT_NEAR(count / 4096.0, 0.25, 0.03) << c.name;
        // Whether line i (a row, or a column when transposed) repeats with this period.
        const auto repeats = [&](int line, int period, bool column) {
            for (int k = 0; k + period < 64; ++k) {
                const bool here = column ? shadeB(line, k) : shadeB(k, line);
                const bool there = column ? shadeB(line, k + period) : shadeB(k + period, line);
                if (here != there) return false;
            }
            return true;
        };
        for (int line = 0; line < 64; ++line)
            for (int period = 1; period <= 8; ++period) {
                EXPECT_FALSE(repeats(line, period, false)) << c.name << ", row " << line;
                EXPECT_FALSE(repeats(line, period, true)) << c.name << ", column " << line;
            }
    }
}

// The freehand grain pen keeps its counter: one grain in four, across the counter's wrap.
TEST(Shapes, TheFreehandGrainPenCountsOnAcrossItsWrap) {
    TestWorld w(8, 6);
    int counter = 0x7FFFFFFE;
    grainStamp(w.core, 2, 2, {DrawGryt, 0xDC}, 1, counter); // a 2 x 2 square, column by column
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(grainEntries(w.core), (std::vector<uint32_t>{12u << 24 | 18, 12u << 24 | 26,
                                                           13u << 24 | 19, 12u << 24 | 27}));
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
