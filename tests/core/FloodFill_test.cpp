// The Fill tool's core: which cells a fill reaches, what it makes of them, and that the grain
// list keeps up with the cells.
#include "core/FloodFill.h"
#include "core/Random.h"
#include "tests/support/CellScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <vector>

namespace {

// Walls part the world into a top left, a bottom left and a right part; (6, 3) is walled in
// on its four sides but open diagonally; a wall runs into the last row.
const Picture kWalls = {
    "..........", //
    "...#......", //
    "...#.##...", //
    "####.#.#..", //
    "...#..#...", //
    "...#......", //
    "...#......", //
};

// Backgrounds 0 and 3, a grain on each.
const Picture kBackgrounds = {
    "::::::::", //
    ":A:#....", //
    "::=#.a..", //
    "####....", //
    "..::....", //
    "::::::::", //
};

// Grains in every row, rows 0 and last included, parted by walls and an empty cell.
const Picture kGrains = {
    "aaaaaaaa", //
    "ab.#abab", //
    "ba##ba.b", //
    "#a#.abba", //
    "aa#.#...", //
    "bbbbbbbb", //
};

// A bent pile of grains with another grain, walled off, in the rectangle around it.
const Picture kBentPile = {
    "......ab", //
    ".aaaa...", //
    ".a##....", //
    ".a#b....", //
    "......a.", //
    "........", //
};

// One table case: a fill from (x, y) with pen on a fresh copy of scene must leave the cells drawn
// as expected, in scenePicture's letters.
struct FillCase {
    const char* name;
    const Picture* scene;
    CellPen pen;
    int x, y;
    Picture expected;
};

// Rows 0 and last are never filled, and a region never wraps from one side to the other. In the
// foreground cases 'r' marks the cells the pen reached; case 2's region is reused below to place
// grains.
const FillCase kFills[] = {
    {"foreground: the walled top left only, nothing wraps",
     &kWalls,
     {DrawForeground, 2},
     1,
     1,
     {"..........", "rrr#......", "rrr#.##...", "####.#.#..", "...#..#...", "...#......",
      "...#......"}},
    {"foreground: the bottom left stops above the last row",
     &kWalls,
     {DrawForeground, 2},
     1,
     5,
     {"..........", "...#......", "...#.##...", "####.#.#..", "rrr#..#...", "rrr#......",
      "...#......"}},
    {"foreground: no diagonal step into the walled-in cell",
     &kWalls,
     {DrawForeground, 2},
     8,
     1,
     {"..........", "...#rrrrrr", "...#r##rrr", "####r#.#rr", "...#rr#rrr", "...#rrrrrr",
      "...#......"}},
    {"foreground eraser: the joined walls go, not the last row's",
     &kWalls,
     {DrawForeground, 0},
     3,
     1,
     {"..........", "..........", ".....##...", ".....#.#..", "......#...", "..........",
      "...#......"}},
    {"background eraser: across a grain and a wall, the foregrounds stay",
     &kBackgrounds,
     {DrawBackground, 0},
     0,
     1,
     {"::::::::", ".a.#....", "..##.a..", "####....", "..::....", "::::::::"}},
    {"background: through walls and grains alike",
     &kBackgrounds,
     {DrawBackground, 3},
     4,
     1,
     {"::::::::", ":A:=::::", "::==:A::", "====::::", "::::::::", "::::::::"}},
    {"direct: cells of the very same byte",
     &kBackgrounds,
     {DrawDirect, 0x31},
     4,
     1,
     {"::::::::", ":A:#====", "::=#=a==", "####====", "..::====", "::::::::"}},
    {"direct eraser",
     &kBackgrounds,
     {DrawDirect, 0},
     0,
     1,
     {"::::::::", ".A:#....", "..=#.a..", "####....", "..::....", "::::::::"}},
    {"grain eraser: the joined grains, walls and rows 0 and last stay",
     &kGrains,
     {DrawGryt, 0},
     0,
     1,
     {"aaaaaaaa", "...#abab", "..##ba.b", "#.#.abba", "..#.#...", "bbbbbbbb"}},
    {"grain eraser: the right part",
     &kGrains,
     {DrawGryt, 0},
     4,
     1,
     {"aaaaaaaa", "ab.#....", "ba##....", "#a#.....", "aa#.#...", "bbbbbbbb"}},
    {"grain eraser: not the grain beside the pile",
     &kBentPile,
     {DrawGryt, 0},
     1,
     1,
     {"......ab", "........", "..##....", "..#b....", "......a.", "........"}},
};

TEST(FloodFill, FillsTheJoinedRegionAsThePenWould) {
    for (const FillCase& c : kFills) {
        SceneWorld w(*c.scene);
        const std::vector<uint32_t> before = grainEntries(w.core);
        // Each case builds its own SceneWorld, so no case sees another's fill.
        FloodFill().fill(w.core, c.x, c.y, c.pen);
        EXPECT_EQ(scenePicture(w.core), c.expected) << c.name;
        EXPECT_EQ(grainListMismatch(w.core), "") << c.name;
        // The grains that stay keep their order.
        std::vector<uint32_t> kept;
        // No case adds grains, so the list after must be the old list filtered to entries whose
        // cell, given by the low 24 bits, still holds a grain, in the old order.
        for (const uint32_t e : before)
            if (isGrainCell(w.core.getCells()[e & 0xFFFFFF])) kept.push_back(e);
        EXPECT_EQ(grainEntries(w.core), kept) << c.name;
    }
}

TEST(FloodFill, RefusedStartsChangeNothing) {
    struct Case {
        const char* name;
        const Picture* scene;
        CellPen pen;
        int x, y;
    } cases[] = {
        {"row 0", &kWalls, {DrawForeground, 2}, 0, 0},
        {"last row", &kWalls, {DrawForeground, 2}, 0, 6},
        {"left of the world", &kWalls, {DrawForeground, 2}, -1, 1},
        {"right of the world", &kWalls, {DrawForeground, 2}, 10, 1},
        {"above the world", &kWalls, {DrawBackground, 3}, 1, -1},
        {"below the world", &kWalls, {DrawBackground, 3}, 1, 7},
        {"foreground from a grain", &kGrains, {DrawForeground, 2}, 0, 1},
        {"foreground eraser from a grain", &kGrains, {DrawForeground, 0}, 0, 1},
        {"direct from a grain", &kGrains, {DrawDirect, 0}, 0, 1},
        {"grains onto a wall", &kWalls, {DrawGryt, 0xDC}, 3, 1},
        {"grains onto a grain", &kGrains, {DrawGryt, 0xDC}, 0, 1},
        {"grain eraser from an empty cell", &kGrains, {DrawGryt, 0}, 2, 1},
        {"grain eraser from a wall", &kGrains, {DrawGryt, 0}, 3, 1},
    };
    // Each start lies outside columns 0 to w−1 or rows 1 to h−2, or is a cell the pen refuses. The
    // whole world state, grains included, must stay as it was, and the edit must count no cells.
    for (const Case& c : cases) {
        SceneWorld w(*c.scene);
        const WorldState before = captureState(w.core);
        const CellEdit edit = FloodFill().fill(w.core, c.x, c.y, c.pen);
        EXPECT_TRUE(captureState(w.core) == before) << c.name;
        EXPECT_EQ(edit.cells, 0) << c.name;
    }
}

TEST(FloodFill, GrainsTakeTheirPositionsShadeAndJoinTheList) {
    // The region of the "no diagonal step" case.
    const Picture region = kFills[2].expected;
    int size = 0;
    for (const std::string& row : region)
        size += int(std::count(row.begin(), row.end(), 'r'));
    // The grain pen, like the foreground pen from an empty start, spreads through cells with an
    // empty foreground, so the 24 'r' cells are the cells it must cover.
    ASSERT_EQ(size, 24);
    SceneWorld w(kWalls);
    const CellEdit edit = FloodFill().fill(w.core, 8, 1, {DrawGryt, 0xDC});
    ASSERT_EQ(edit.cells, size);
    ASSERT_EQ(edit.grainsAdded, size);
    ASSERT_EQ(w.core.getGrainCount(), size);
    EXPECT_EQ(grainListMismatch(w.core), "");
    for (int i = 0; i < size; ++i) {
        const uint32_t e = w.core.getGrain(i);
        const int p = int(e & 0xFFFFFF);
        // The world is 10 wide, so index p sits in row p / 10 and column p % 10; for example, p =
        // 18 is (8, 1), the start.
        EXPECT_EQ(region[p / 10][p % 10], 'r') << "grain " << i;
        // The top byte is the shade: 13 where secondShadeAt says so for the cell's column and row,
        // else 12.
        EXPECT_EQ(e >> 24, GrainShades::secondShadeAt(p % 10, p / 10) ? 13u : 12u) << "grain " << i;
    }
    // Full now: a second fill finds no empty start.
    EXPECT_EQ(FloodFill().fill(w.core, 8, 1, {DrawGryt, 0xDC}).cells, 0);
}

// ---- Against a plain breadth-first fill ----------------------------------------------------

// The region a fill must reach, by the rules of the class comment, found cell by cell.
std::vector<bool> referenceRegion(const std::vector<uint8_t>& cells, int w, int h, int x, int y,
                                  const CellPen& pen) {
    std::vector<bool> in(cells.size(), false);
    // A start outside the columns or on rows 0 or h−1 gives an empty region, as does a start the
    // pen refuses below.
    if (x < 0 || x >= w || y < 1 || y > h - 2) return in;
    const uint8_t s = cells[y * w + x];
    // Which cells a pen may spread through, judged against the start byte s. The foreground needs
    // equal low nibbles, the background equal high nibbles, and direct equal whole bytes. The
    // grain eraser needs grains, and grain drawing needs empty low nibbles. Foreground and direct
    // refuse a grain start.
    const auto belongs = [&](uint8_t c) {
        switch (pen.mask) {
        case DrawForeground:
            return !isGrainCell(s) && (c & 15) == (s & 15);
        case DrawBackground:
            return (c & 0xF0) == (s & 0xF0);
        case DrawDirect:
            return !isGrainCell(s) && c == s;
        default:
            return pen.erases() ? isGrainCell(s) && isGrainCell(c) : (s & 15) == 0 && (c & 15) == 0;
        }
    };
    if (!belongs(s)) return in;
    std::deque<int> queue{y * w + x};
    // Marking a cell before it is queued keeps each cell in the queue at most once.
    in[y * w + x] = true;
    while (!queue.empty()) {
        const int p = queue.front();
        queue.pop_front();
        const int px = p % w, py = p / w;
        const int nx[4] = {px - 1, px + 1, px, px};
        const int ny[4] = {py, py, py - 1, py + 1};
        // Four neighbours only, with no diagonals and no wrapping across the sides or into rows 0
        // and h−1.
        for (int k = 0; k < 4; ++k) {
            if (nx[k] < 0 || nx[k] >= w || ny[k] < 1 || ny[k] > h - 2) continue;
            const int q = ny[k] * w + nx[k];
            if (in[q] || !belongs(cells[q])) continue;
            in[q] = true;
            queue.push_back(q);
        }
    }
    return in;
}

// A random scene: walls, painted cells, two backgrounds and listed grains.
void randomScene(TestWorld& w, std::mt19937& rng, int wallPercent) {
    w.core.resetGrains();
    std::uniform_int_distribution<int> percent(0, 99);
    for (int y = 0; y < w.core.getHeight(); ++y)
        for (int x = 0; x < w.core.getWidth(); ++x) {
            // For each cell, background 0x30 comes with a 30% chance. r below wallPercent gives a
            // wall (1) and the next 5 points a painted 2, else the cell is empty. An empty cell
            // then has a 15% chance of a grain with a shade from 12 to 15. With wallPercent 40, r
            // = 42 paints a 2.
            const int r = percent(rng);
            const uint8_t bg = percent(rng) < 30 ? 0x30 : 0x00;
            const uint8_t fg = r < wallPercent ? 1 : r < wallPercent + 5 ? 2 : 0;
            w.cell(x, y) = bg | fg;
            if (percent(rng) < 15 && fg == 0) w.core.addGrainAt(12 + percent(rng) % 4, x, y);
        }
}

void checkAgainstReference(TestWorld& w, const FloodFill& fill, int x, int y, const CellPen& pen,
                           const std::string& what) {
    const int width = w.core.getWidth();
    const std::vector<uint8_t> cells = w.cellBytes();
    const std::vector<uint32_t> list = grainEntries(w.core);
    // Cells and list are taken before the fill, so the result can be compared cell by cell with
    // the reference region found on the same bytes.
    const std::vector<bool> in = referenceRegion(cells, width, w.core.getHeight(), x, y, pen);
    const int64_t regionSize = std::count(in.begin(), in.end(), true);
    const CellEdit edit = fill.fill(w.core, x, y, pen);
    ASSERT_EQ(edit.cells, regionSize) << what;
    ASSERT_EQ(grainListMismatch(w.core), "") << what;
    const std::vector<uint8_t> after = w.cellBytes();
    for (size_t p = 0; p < cells.size(); ++p) {
        uint8_t expected = cells[p];
        if (in[p]) {
            // Inside the region, ordinary pens give pen.apply of the old byte, and the grain
            // eraser keeps only the background nibble. A new grain's byte is taken as it is and
            // checked to be a grain.
            if (pen.mask != DrawGryt)
                expected = pen.apply(cells[p]);
            else if (pen.erases())
                expected = cells[p] & 0xF0;
            else
                expected = after[p]; // a new grain, checked through the list below
        }
        ASSERT_EQ(after[p], expected) << what << ", cell " << p;
        if (pen.mask == DrawGryt && !pen.erases() && in[p]) {
            ASSERT_TRUE(isGrainCell(after[p])) << what << ", cell " << p;
        }
    }
    std::vector<uint32_t> expectedList;
    for (const uint32_t e : list)
        if (!(pen.mask == DrawGryt && pen.erases() && in[e & 0xFFFFFF])) expectedList.push_back(e);
    const std::vector<uint32_t> now = grainEntries(w.core);
    ASSERT_GE(now.size(), expectedList.size()) << what;
    ASSERT_TRUE(std::equal(expectedList.begin(), expectedList.end(), now.begin())) << what;
    ASSERT_EQ(int64_t(now.size() - expectedList.size()),
              pen.mask == DrawGryt && !pen.erases() ? regionSize : 0)
        << what;
}

TEST(FloodFill, RandomScenesMatchAPlainBreadthFirstFill) {
    // A fixed seed replays the same scenes, pens and starts, so a failure can be reproduced.
    std::mt19937 rng(20240611);
    const CellPen pens[] = {{DrawForeground, 2}, {DrawForeground, 0}, {DrawBackground, 3},
                            {DrawBackground, 0}, {DrawDirect, 0x52},  {DrawGryt, 0xFE},
                            {DrawGryt, 0}};
    // A stack of one span drops nearly everything, so the sweep does most of the work.
    const size_t limits[] = {1, 2, 7, FloodFill::kStackLimit};
    // 300 scenes from 4 to 43 by 3 to 32 cells, each given four fills in turn on the same world,
    // so later fills start from earlier results. Each fill draws a random pen, stack limit and
    // start, which may land on a row the fill refuses.
    for (int round = 0; round < 300; ++round) {
        const int width = 4 + int(rng() % 40);
        const int height = 3 + int(rng() % 30);
        TestWorld w(width, height);
        randomScene(w, rng, int(rng() % 60));
        for (int fillNo = 0; fillNo < 4; ++fillNo) {
            const CellPen pen = pens[rng() % std::size(pens)];
            const size_t limit = limits[rng() % std::size(limits)];
            const int x = int(rng() % width);
            const int y = int(rng() % height);
            checkAgainstReference(w, FloodFill(limit), x, y, pen,
                                  "round " + std::to_string(round) + ", fill " +
                                      std::to_string(fillNo) + ", limit " + std::to_string(limit));
        }
    }
}

TEST(FloodFill, MazesNeedingMoreSpansThanTheStackHoldsAreFilledWhole) {
    // Open rows alternating with rows of single gaps: a span per gap under every open row.
    TestWorld bricks(130, 101);
    // In rows 1 to 99, odd rows are open, and even rows are walled at odd columns, leaving 65
    // one-cell gaps. From (0, 1) the region is 50 × 130 + 49 × 65 = 9685 cells, above the 9000
    // required.
    for (int y = 1; y < 100; ++y)
        for (int x = 0; x < 130; ++x)
            bricks.cell(x, y) = (y % 2 == 0 && x % 2 == 1) ? 1 : 0;
    // Nested rings with one door each, on alternate sides: a path winding to the middle.
    TestWorld rings(64, 64);
    // Fifteen frames, r = 1, 3, …, 29, each given one door at row 32, alternately at x = r and x =
    // 63 − r, so a path from outside winds inward through each door in turn.
    for (int r = 1, side = 0; r < 31; r += 2, side ^= 1) {
        rings.core.drawFrame(r, r, 63 - r, 63 - r, 1, 0xF0);
        rings.cell(side ? 63 - r : r, 32) = 0;
    }
    const struct {
        TestWorld* world;
        int x, y;
        int64_t atLeast; // the region is big enough to need many spans
    } mazes[] = {{&bricks, 0, 1, 9000}, {&rings, 0, 32, 1500}};
    for (const auto& m : mazes)
        for (const size_t limit : {size_t{1}, size_t{4}, FloodFill::kStackLimit})
            for (const CellPen& pen : {CellPen{DrawForeground, 2}, CellPen{DrawGryt, 0xDC}}) {
                // Each limit and pen pair gets its own copy of the maze with the same sides, so
                // every fill starts unfilled and the bytes fit.
                TestWorld copy(m.world->core.getWidth(), m.world->core.getHeight());
                const std::vector<uint8_t> bytes = m.world->cellBytes();
                std::copy(bytes.begin(), bytes.end(), copy.core.getCells());
                checkAgainstReference(copy, FloodFill(limit), m.x, m.y, pen,
                                      "limit " + std::to_string(limit));
                const std::vector<uint8_t> after = copy.cellBytes();
                // Cells of byte 2 count the foreground pen's work and listed grains count the
                // grain pen's, so either way the region must reach the maze's bound.
                EXPECT_GE(copy.core.getGrainCount() + std::count(after.begin(), after.end(), 2),
                          m.atLeast);
            }
}

} // namespace
