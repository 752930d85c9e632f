// Regions: copy, cut, delete and place keep the grain list in step with the cells; turns and
// mirrors rearrange the bytes.
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include "core/Region.h"
#include "tests/support/CellScene.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The default scene after some steps: walls, the store, grains on their way down.
void busyWorld(HeadlessWorld& w) {
    // A fixed random state makes the 40 steps give the same scene each run, so the rectangles
    // below meet the same grains.
    gryt::setRandomState(257, 1023);
    ASSERT_TRUE(w.initSize(64, 48));
    for (int i = 0; i < 40; ++i)
        w.core.step();
    ASSERT_EQ(grainListMismatch(w.core), "");
}

// Several rectangles reach past the world's edges, so copy, cut, delete and place all have to
// clip.
const CellArea kRects[] = {
    {0, 0, 64, 48},   // the whole world
    {10, 3, 20, 9},   // inside the store
    {-5, -5, 12, 9},  // over the top left corner
    {50, 40, 30, 30}, // over the bottom right corner
    {0, 47, 64, 1},   // the last row only
    {33, 20, 1, 1},   // one cell
};

TEST(Region, CopyThenPlaceAtTheSamePlaceChangesNothing) {
    HeadlessWorld w;
    busyWorld(w);
    for (const CellArea& r : kRects) {
        // The snapshots are taken again for each rectangle; the checks require the previous place
        // to have left the world unchanged, so each pass compares against the same state.
        const std::vector<uint8_t> cells(w.core.getCells(), w.core.getCells() + 64 * 48);
        const std::vector<uint32_t> grains = sortedGrainEntries(w.core);
        const Region region = copyRegion(w.core, r);
        ASSERT_TRUE(region.wellFormed()) << r.x << "," << r.y;
        // A rectangle with a negative corner copies only its part inside the world, starting at
        // the clipped corner, so it goes back at max(x, 0), max(y, 0); for {-5, -5, 12, 9} that is
        // a 7x4 region placed at 0,0.
        placeRegion(w.core, region, std::max(r.x, 0), std::max(r.y, 0));
        EXPECT_TRUE(std::equal(cells.begin(), cells.end(), w.core.getCells())) << r.x << "," << r.y;
        EXPECT_EQ(sortedGrainEntries(w.core), grains) << r.x << "," << r.y;
        EXPECT_EQ(grainListMismatch(w.core), "") << r.x << "," << r.y;
    }
}

TEST(Region, CutAndDeleteEmptyTheRectangleAndDropItsGrains) {
    // Two fresh copies of the same busy world per rectangle let cut and delete be compared cell
    // for cell and grain for grain.
    for (const CellArea& r : kRects) {
        HeadlessWorld cut;
        busyWorld(cut);
        HeadlessWorld deleted;
        busyWorld(deleted);
        const std::vector<uint8_t> before(cut.core.getCells(), cut.core.getCells() + 64 * 48);
        const std::vector<uint32_t> grainsBefore = grainEntries(cut.core);
        const Region copy = copyRegion(cut.core, r);

        Region taken;
        const CellEdit edit = cutRegion(cut.core, r, taken);
        deleteRegion(deleted.core, r);
        // The cut hands back exactly what a copy of the rectangle gives, and the world it leaves
        // matches a delete.
        EXPECT_EQ(taken.cells, copy.cells);
        EXPECT_EQ(taken.width, copy.width);
        EXPECT_TRUE(std::equal(cut.core.getCells(), cut.core.getCells() + 64 * 48,
                               deleted.core.getCells()));
        EXPECT_EQ(grainEntries(cut.core), grainEntries(deleted.core));

        // Inside the rectangle and off rows 0 and last: empty; elsewhere: as before.
        const auto inside = [&r](int x, int y) {
            // Rows 0 and 47 are left as they were even inside the rectangle: cut and delete do not
            // clear the first and last rows.
            return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height && y >= 1 &&
                   y <= 46;
        };
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                ASSERT_EQ(cut.core.getCells()[y * 64 + x], inside(x, y) ? 0 : before[y * 64 + x])
                    << x << "," << y;
        // The other grains stay, in their order.
        std::vector<uint32_t> kept;
        // The low 24 bits of a grain entry hold the cell index; in the 64-wide world index 130 is
        // x 2, y 2.
        for (const uint32_t e : grainsBefore)
            if (!inside(int(e & 0xFFFFFF) % 64, int(e & 0xFFFFFF) / 64)) kept.push_back(e);
        EXPECT_EQ(grainEntries(cut.core), kept);
        // grainsRemoved counts the entries dropped from the list; for the whole-world rectangle
        // that is every grain not on rows 0 and 47.
        EXPECT_EQ(edit.grainsRemoved, int(grainsBefore.size() - kept.size()));
        EXPECT_EQ(grainListMismatch(cut.core), "");
    }
}

TEST(Region, TurnsAndMirrorsRearrangeTheCells) {
    // 1 2 3      turned:  4 1     left-right: 3 2 1     top-bottom: 4 5 6
    // 4 5 6               5 2                 6 5 4                 1 2 3
    //                     6 3
    const Region r{3, 2, {1, 2, 3, 4, 5, 6}};
    Region turned = r;
    // A turn is clockwise: the first column read bottom-up, 4 1, becomes the first row, and width
    // and height swap.
    ASSERT_TRUE(rotate90(turned));
    EXPECT_EQ(turned.width, 2);
    EXPECT_EQ(turned.height, 3);
    EXPECT_EQ(turned.cells, (std::vector<uint8_t>{4, 1, 5, 2, 6, 3}));
    Region leftRight = r;
    mirrorLeftRight(leftRight);
    EXPECT_EQ(leftRight.cells, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
    Region topBottom = r;
    mirrorTopBottom(topBottom);
    EXPECT_EQ(topBottom.cells, (std::vector<uint8_t>{4, 5, 6, 1, 2, 3}));

    // Four turns and two mirrors give the region back, tiles and odd sizes included.
    std::mt19937 rng(7);
    // Sizes of 1 along a side, odd sides and non-square sizes over 64 exercise the partial tiles
    // of a turn as well as whole ones.
    for (const auto& [w, h] : {std::pair{1, 1}, {1, 9}, {9, 1}, {63, 65}, {130, 70}, {64, 128}}) {
        Region region{w, h, std::vector<uint8_t>(size_t(w) * h)};
        for (uint8_t& c : region.cells)
            c = uint8_t(rng());
        Region back = region;
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(rotate90(back));
        EXPECT_EQ(back.cells, region.cells) << w << "x" << h;
        EXPECT_EQ(back.width, w);
        mirrorLeftRight(back);
        mirrorLeftRight(back);
        mirrorTopBottom(back);
        mirrorTopBottom(back);
        EXPECT_EQ(back.cells, region.cells) << w << "x" << h;
    }
}

TEST(Region, PlacingClipsToTheWorldAndSparesTheFirstAndLastRows) {
    const Picture world = {
        "a......b", //
        "........", //
        "...##...", //
        "..a..b..", //
        "........", //
        "b......a", //
    };
    // The stamp's zero cell is written as well: placing at 2,2 turns the 'a' under it into '.', so
    // a region overwrites every cell it covers.
    const Region stamp{3, 2, {0x3C, 0x31, 0x32, 0x00, 0x3D, 0x30}}; // A = R / . B :
    struct Case {
        int x, y;
        Picture expected;
    } cases[] = {
        {2, 2, {"a......b", "........", "..A=R...", "...B:b..", "........", "b......a"}},
        {-1, 1, {"a......b", "=R......", "B:.##...", "..a..b..", "........", "b......a"}},
        {6, 3, {"a......b", "........", "...##...", "..a..bA=", ".......B", "b......a"}},
        {3, 0, {"a......b", "....B:..", "...##...", "..a..b..", "........", "b......a"}},
        {3, -1, {"a......b", "........", "...##...", "..a..b..", "........", "b......a"}},
        {3, 5, {"a......b", "........", "...##...", "..a..b..", "........", "b......a"}},
        {-3, 2, {"a......b", "........", "...##...", "..a..b..", "........", "b......a"}},
        {8, 2, {"a......b", "........", "...##...", "..a..b..", "........", "b......a"}},
    };
    for (const Case& c : cases) {
        SceneWorld w(world);
        placeRegion(w.core, stamp, c.x, c.y);
        EXPECT_EQ(scenePicture(w.core), c.expected) << c.x << "," << c.y;
        EXPECT_EQ(grainListMismatch(w.core), "") << c.x << "," << c.y;
    }
}

TEST(Region, ARegionThatIsNotWellFormedIsNotPlaced) {
    SceneWorld w({"........", "........", "........", "........"});
    const WorldState before = captureState(w.core);
    // A 2x2 region with three or five cells, a zero width and negative sides are each refused: no
    // cells are written and the whole captured state stays equal.
    for (const Region& r : {Region{2, 2, {1, 1, 1}}, Region{0, 3, {}}, Region{-1, -1, {1}},
                            Region{2, 2, {1, 1, 1, 1, 1}}}) {
        const CellEdit edit = placeRegion(w.core, r, 1, 1);
        EXPECT_EQ(edit.cells, 0);
        EXPECT_TRUE(captureState(w.core) == before);
    }
}

TEST(Region, TheGrainListMatchesTheCellsAfterEveryOperation) {
    std::mt19937 rng(99);
    HeadlessWorld w;
    busyWorld(w);
    Region clip;
    for (int op = 0; op < 400; ++op) {
        // Origins run from -8 to 71 and -8 to 55 and sides from 0 to 29, so rectangles cross the
        // edges, lie wholly outside or are empty.
        const int x = int(rng() % 80) - 8;
        const int y = int(rng() % 64) - 8;
        const CellArea r{x, y, int(rng() % 30), int(rng() % 30)};
        // Values 5 and 6 both place, so placing is drawn twice as often as each other operation.
        switch (rng() % 7) {
        case 0:
            clip = copyRegion(w.core, r);
            break;
        case 1:
            cutRegion(w.core, r, clip);
            break;
        case 2:
            deleteRegion(w.core, r);
            break;
        case 3:
            // The clip may be empty or left over from an earlier operation; the result of the turn
            // is not checked here, only the grain list afterwards.
            rotate90(clip);
            break;
        case 4:
            mirrorLeftRight(clip);
            mirrorTopBottom(clip);
            break;
        default:
            placeRegion(w.core, clip, x, y);
            break;
        }
        ASSERT_EQ(grainListMismatch(w.core), "") << "operation " << op;
        // Stepping every tenth operation moves grains, so later edits meet a grain list that
        // changed under them.
        if (op % 10 == 0) w.core.step(); // grains move on between edits
    }
}

TEST(Region, CornersInAnyOrderGiveOneRectangle) {
    for (const auto& c : {std::array{2, 3, 7, 5}, {7, 5, 2, 3}, {7, 3, 2, 5}, {2, 5, 7, 3}}) {
        // The corners are inclusive and may come in any order: x from 2 to 7 gives width 6, y from
        // 3 to 5 gives height 3.
        const CellArea r = CellArea::fromCorners(c[0], c[1], c[2], c[3]);
        EXPECT_EQ(r.x, 2);
        EXPECT_EQ(r.y, 3);
        EXPECT_EQ(r.width, 6);
        EXPECT_EQ(r.height, 3);
    }
}

} // namespace
