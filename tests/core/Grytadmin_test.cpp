// The simulation core: cells and drawing primitives, grain list, rule tables, the step with
// its generator, the shuffle and the automatic hole cycle.
#include "core/Grytadmin.h"
#include "core/Random.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Cells = std::set<std::pair<int, int>>;

// 64-bit FNV-1a: each byte is XORed into the hash, then the hash is multiplied by the FNV prime.
// Passing an earlier hash as h continues it, which is how grainHash chains its entries into one
// value.
uint64_t fnv1a(const uint8_t* p, size_t n, uint64_t h = 0xcbf29ce484222325ull) {
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

uint64_t cellHash(const GrytAdmin& core) {
    // Hashes the whole width*height byte grid, border rows included. The size_t cast makes the
    // product size_t arithmetic rather than int.
    return fnv1a(core.getCells(), static_cast<size_t>(core.getWidth()) * core.getHeight());
}

// Entries hashed as the little-endian words a world file holds.
uint64_t grainHash(const GrytAdmin& core) {
    // Starts from the same offset basis fnv1a uses by default, so an empty list hashes to that
    // basis.
    uint64_t h = 0xcbf29ce484222325ull;
    for (int i = 0; i < core.getGrainCount(); ++i) {
        const uint32_t e = core.getGrain(i);
        // Low byte first, so the hash does not depend on the host's byte order. For example
        // 0x0E000083 is fed as 83 00 00 0E.
        const uint8_t b[4] = {uint8_t(e), uint8_t(e >> 8), uint8_t(e >> 16), uint8_t(e >> 24)};
        h = fnv1a(b, 4, h);
    }
    return h;
}

uint32_t entry(int value, int position) {
    // Position in the low 24 bits, value in the top byte. For example entry(14, 131) is
    // 0x0E000083. Position 1024 in a 32×32 world packs fine here; only setGrain rejects it.
    return uint32_t(position) | uint32_t(value) << 24;
}

std::string allLetters(char c) {
    // 256 letters are 16 status rows of 16 slots each, matching the status*16 offset rowsOf uses.
    return std::string(256, c);
}

// A table of stops with some rows filled with one letter.
std::string rowsOf(std::initializer_list<std::pair<int, char>> rows) {
    // Starts from all 'X', which compileRules stores as 0 (stop), so unlisted statuses never move
    // a grain.
    std::string t = allLetters('X');
    // Each listed status overwrites its whole row of 16 slots, so the move happens whatever slot
    // the draw picks.
    for (auto [status, c] : rows)
        std::fill_n(t.begin() + status * 16, 16, c);
    return t;
}

// Expects exactly the listed cells to hold `value` and every other cell to be 0.
void expectOnly(TestWorld& w, const Cells& written, int value) {
    // Walks every cell, border rows and columns included. ASSERT_EQ returns from this helper at
    // the first mismatch, so only the first wrong cell is reported.
    for (int y = 0; y < w.core.getHeight(); ++y)
        for (int x = 0; x < w.core.getWidth(); ++x)
            ASSERT_EQ(w.cell(x, y), written.count({x, y}) ? value : 0) << "cell " << x << "," << y;
}

// Bounds are inclusive. A left above right, or a top below bottom, gives an empty set; the outline
// lambda relies on this for a one-cell frame.
Cells rect(int left, int top, int right, int bottom) {
    Cells c;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            c.insert({x, y});
    return c;
}

// The sixteen base colours of a new world: red, green, blue.
constexpr int kBase[16][3] = {{0, 0, 0},   {0, 0, 255},   {255, 0, 0},   {255, 0, 255},
                              {0, 255, 0}, {0, 255, 255}, {255, 255, 0}, {255, 255, 255},
                              {0, 0, 0},   {0, 0, 127},   {127, 0, 0},   {127, 0, 127},
                              {0, 127, 0}, {0, 127, 127}, {127, 127, 0}, {127, 127, 127}};

uint32_t baseColor(int i) {
    // The first component goes to the low byte. Every start colour carries the 0x2000000 bit,
    // while the named slots set by setNewWorldDefaults are expected without it.
    return uint32_t(kBase[i][0]) | uint32_t(kBase[i][1]) << 8 | uint32_t(kBase[i][2]) << 16 |
           0x2000000u;
}

} // namespace

// --- Construction ---------------------------------------------------------------------

TEST(GrytAdminStart, FieldsHaveTheirStartValues) {
    // With a null cell pointer getCells stays null; the other fields are still set to their start
    // values.
    GrytAdmin core(nullptr);
    EXPECT_EQ(core.getGrainCapacity(), 512);
    EXPECT_EQ(core.getGrainCount(), 0);
    // Ten below the opening threshold of 600, so with the cycle on, the first opening happens on
    // the tenth step (HoleTest.TenthStep counts 9 steps to 599).
    EXPECT_EQ(core.getHoleCounter(), 590);
    EXPECT_EQ(core.getHoleOpenAt(), 600);
    EXPECT_EQ(core.getHoleCloseAfter(), 1300);
    // A countdown of 1 makes the next opening a large pattern that resets it to 4. Each other
    // opening is small and decrements it (see ThreeSmallOpeningsFollowEachLargeOne).
    EXPECT_EQ(core.getPatternCountdown(), 1);
    EXPECT_EQ(core.getAutoOpenHole(), 1);
    EXPECT_EQ(core.getMoveInterval(), 0u);
    EXPECT_EQ(core.getTitleText(), "");
    EXPECT_EQ(core.getExtraText(), "");
    EXPECT_EQ(core.getCells(), nullptr);
    // Every one of the 16 tables starts as preset 0.
    for (int t = 0; t < 16; ++t)
        EXPECT_TRUE(tableIsPreset(core, t, 0)) << "table " << t;
}

// What the program adds for its worlds: the options, and the named slots' colours stored as
// given (no palette-relative marker); every other entry keeps its default.
TEST(GrytAdminStart, NewWorldDefaults) {
    GrytAdmin core(nullptr);
    EXPECT_EQ(core.getPenWidth(), 0);
    EXPECT_EQ(core.getEraserWidth(), 0);
    EXPECT_EQ(core.getUserDrawing(), 0);
    // A second core, so the plain constructor's values above and the defaults' changes are checked
    // side by side.
    GrytAdmin defaults(nullptr);
    defaults.setNewWorldDefaults();
    EXPECT_EQ(defaults.getPenWidth(), 2);
    EXPECT_EQ(defaults.getEraserWidth(), 4);
    EXPECT_EQ(defaults.getUserDrawing(), 1);
    // Expected palette built from an untouched core, then overwritten only where
    // setNewWorldDefaults is meant to change it.
    uint32_t expected[256];
    for (int i = 0; i < 256; ++i)
        expected[i] = core.getColor(i);
    expected[0] = 0x000000; // foreground slot 0 is entry 0 only
    const struct {
        int slot;
        uint32_t color;
    } named[] = {{1, 0x808080}, {12, 0xFFFFFF}, {13, 0x808080}, {14, 0xFFFF00}, {15, 0xFF0000}};
    // Entry index is background*16 + foreground, so a named foreground slot f is written at f +
    // 16k for all 16 backgrounds. For example slot 14 fills entries 14, 30, …, 254.
    for (const auto& n : named)
        for (int k = 0; k < 16; ++k)
            expected[n.slot + 16 * k] = n.color;
    // Entry 16 is background 1 under foreground 0. The loop above never touches it, because slot 0
    // is not among the named slots.
    expected[16] = 0xFF0000; // background slot 1
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(defaults.getColor(i), expected[i]) << "entry " << i;
    // Other options keep the core's start values.
    EXPECT_EQ(defaults.getAutoOpenHole(), 1);
    EXPECT_EQ(defaults.getMoveInterval(), 0u);
    EXPECT_EQ(defaults.getHoleCounter(), 590);
}

TEST(GrytAdminStart, ColoursShowForegroundOverBackground) {
    GrytAdmin core(nullptr);
    // Foreground 0 shows its background. Entry 35 (b=2, f=3) expects base colour 3, and entry 32
    // (f=0) falls back to base colour 2.
    for (int b = 0; b < 16; ++b)
        for (int f = 0; f < 16; ++f)
            EXPECT_EQ(core.getColor(b * 16 + f), baseColor(f ? f : b)) << "entry " << b * 16 + f;
}

TEST(GrytAdminStart, NothingHappensWithoutCells) {
    GrytAdmin core(nullptr);
    // Every call below runs on a core with no cells. The test expects none of them to add a grain
    // or create a cell array.
    core.setWorldSize(32, 32);
    core.initWorld();
    core.addGrain(12, 40);
    core.stamp(5, 5, 3, 1, 0);
    core.stampLine(0, 0, 20, 20, 1, 2, 0);
    core.drawFrame(0, 0, 31, 31, 1, 0);
    core.clearCells();
    core.openHoles(1);
    core.step();
    // Even addGrain leaves the count at 0 when there are no cells.
    EXPECT_EQ(core.getGrainCount(), 0);
    EXPECT_EQ(core.getCells(), nullptr);
}

// --- Rule tables ----------------------------------------------------------------------

TEST(Rules, PresetsAreStoredAsTheirLetters) {
    GrytAdmin core(nullptr);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(std::string(core.presetLetters(p), 256), presetString(p)) << "preset " << p;
}

TEST(Rules, DirectionsAcceptNumbersAndLetters) {
    struct Case {
        // Field order: input, expected table index (1..4), expected neighbour bit (up 1, left 2,
        // right 4, down 8).
        int d, index, bit;
    } cases[] = {{0, 0, 0},   {1, 1, 1},   {2, 2, 2},   {3, 3, 4},       {4, 4, 8},   {'U', 1, 1},
                 {'L', 2, 2}, {'R', 3, 4}, {'D', 4, 8}, {'X', 0, 0},     {'u', 0, 0}, {'d', 0, 0},
                 {5, 0, 0},   {-1, 0, 0},  {'1', 0, 0}, {85 + 256, 0, 0}};
    // Only 1..4 and the capitals U, L, R, D map to a move. Lower case, digit characters, 5, -1,
    // 'X' and 'U'+256 all give index 0 and bit 0, so the input is not reduced to a byte.
    for (const Case& c : cases) {
        EXPECT_EQ(GrytAdmin::directionIndex(c.d), c.index) << "d=" << c.d;
        EXPECT_EQ(GrytAdmin::directionBit(c.d), c.bit) << "d=" << c.d;
    }
}

TEST(Rules, SetRuleRefusesMovesIntoOccupiedNeighbours) {
    struct Dir {
        int d, index, bit;
    } dirs[] = {{1, 1, 1},   {2, 2, 2},   {3, 3, 4},   {4, 4, 8},
                {'U', 1, 1}, {'L', 2, 2}, {'R', 3, 4}, {'D', 4, 8}};
    GrytAdmin core(nullptr);
    for (int status = 0; status < 16; ++status)
        for (const Dir& dir : dirs) {
            // Reset to stop first, so a refused move reads 0 rather than the previous iteration's
            // value.
            core.setRule(5, status, 7, 'X');
            core.setRule(5, status, 7, dir.d);
            // A move is refused when its bit is set in status. For example status 9 (up and down
            // occupied) stores 0 for 'D' (bit 8) but 2 for 'L' (bit 2).
            const int expected = (dir.bit & status) ? 0 : dir.index;
            EXPECT_EQ(core.getRule(5, status, 7), expected)
                << "status " << status << " d " << dir.d;
        }
    // Slot 7 is the only slot written. Status 8 slot 3 still holds preset 0's value there, 3.
    EXPECT_EQ(core.getRule(5, 8, 3), 3) << "other slots untouched";
}

TEST(Rules, StopIsAcceptedInEveryStatus) {
    GrytAdmin core(nullptr);
    // compileRules stores 'D' (4) in every status, including those whose down bit is set, so it
    // does not apply the refusal setRule does.
    core.compileRules(5, allLetters('D').c_str());
    for (int status = 0; status < 16; ++status) {
        // Stop needs no free neighbour, so setRule accepts it in all 16 statuses, and neighbouring
        // slot 3 keeps its 4.
        core.setRule(5, status, 2, 'X');
        EXPECT_EQ(core.getRule(5, status, 2), 0) << "status " << status;
        EXPECT_EQ(core.getRule(5, status, 3), 4);
    }
}

TEST(Rules, CompileRulesStoresStopForOtherLetters) {
    std::string letters;
    // The same 16 letters in every row: only the capitals U, L, R, D become 1..4. The capital X,
    // lower case, digits, 'Q' and '?' all become 0.
    for (int r = 0; r < 16; ++r)
        letters += "ULRDXulrdx1234Q?";
    const int expected[16] = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    GrytAdmin core(nullptr);
    core.compileRules(9, letters.c_str());
    for (int s = 0; s < 16; ++s)
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(core.getRule(9, s, k), expected[k]) << s << "/" << k;
}

TEST(Rules, CopyRulesCopiesAWholeTable) {
    GrytAdmin core(nullptr);
    core.compileRules(3, presetString(4).c_str());
    // copyRules takes the destination first, then the source.
    core.copyRules(7, 3);
    EXPECT_TRUE(tableIsPreset(core, 7, 4));
    // Copying a table onto itself leaves it unchanged.
    core.copyRules(7, 7);
    EXPECT_TRUE(tableIsPreset(core, 7, 4));
    EXPECT_TRUE(tableIsPreset(core, 8, 0)) << "neighbours untouched";
}

TEST(Rules, InitWorldSetsKindAndPresetTablesOnly) {
    TestWorld w(32, 32);
    w.core.compileRules(5, presetString(2).c_str()); // the user kinds survive a new scene
    w.core.compileRules(11, presetString(1).c_str());
    w.core.compileRules(12, allLetters('U').c_str());
    w.core.compileRules(3, allLetters('L').c_str());
    // initWorld resets tables 0..4 and 12..15 to fixed presets; tables 5 and 11 keep what the user
    // compiled.
    w.core.initWorld();
    for (int t : {12, 13, 0})
        EXPECT_TRUE(tableIsPreset(w.core, t, 0)) << "table " << t;
    for (int t : {14, 15, 3})
        EXPECT_TRUE(tableIsPreset(w.core, t, 3)) << "table " << t;
    EXPECT_TRUE(tableIsPreset(w.core, 1, 1));
    EXPECT_TRUE(tableIsPreset(w.core, 2, 2));
    EXPECT_TRUE(tableIsPreset(w.core, 4, 4));
    EXPECT_TRUE(tableIsPreset(w.core, 5, 2));
    EXPECT_TRUE(tableIsPreset(w.core, 11, 1));
    // Preset 3 holds up (1) in every slot of status 14, so a grain whose left, right and down
    // neighbours are occupied always climbs (see BoilingGrainAlwaysClimbsOutOfAPit).
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(w.core.getRule(14, 14, k), 1);
    // Preset 0 stops in status 8 slot 12.
    EXPECT_EQ(w.core.getRule(12, 8, 12), 0);
}

// --- Default scene --------------------------------------------------------------------

TEST(DefaultWorld, Default240x260) {
    // initWorld shuffles the grain list from the generator, so the entry order and the final
    // generator state below hold only from this start state.
    gryt::setRandomState(257, 1023);
    TestWorld w(240, 260);
    w.core.initWorld();
    const GrytAdmin& c = w.core;

    // 27 rows (5..31) times 238 inner columns (1..238) gives 6426.
    ASSERT_EQ(c.getGrainCount(), 6426);
    EXPECT_EQ(c.getHoleRow(), 32);

    // Grains fill rows 5..31 between the side walls, one value in eight 15, three 14, one 13,
    // three 12, in the order they were added row by row.
    const int values[8] = {15, 13, 14, 12, 14, 12, 14, 12};
    for (int y = 5; y <= 31; ++y)
        for (int x = 1; x <= 238; ++x)
            ASSERT_EQ(w.cell(x, y), values[((y - 5) * 238 + x - 1) % 8]) << x << "," << y;
    std::vector<int> listed;
    for (int i = 0; i < c.getGrainCount(); ++i) {
        const uint32_t e = c.getGrain(i);
        // The low 24 bits index the cell array directly, and the top byte equals the whole cell
        // byte, since these cells carry no background bits.
        ASSERT_EQ(int(w.core.getCells()[e & 0xFFFFFF]), int(e >> 24)) << "entry " << i;
        listed.push_back(int(e & 0xFFFFFF));
    }
    // Sorting and then finding no equal neighbours proves no cell appears twice in the list.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(std::adjacent_find(listed.begin(), listed.end()), listed.end())
        << "one entry per cell";
    // The smallest and largest positions are the first and last grain cells of the filled block.
    EXPECT_EQ(listed.front(), w.pos(1, 5));
    EXPECT_EQ(listed.back(), w.pos(238, 31));

    for (int y = 1; y <= 4; ++y)
        for (int x = 1; x <= 238; ++x)
            ASSERT_EQ(w.cell(x, y), 0) << x << "," << y;
    // Rows 0 and 259 are solid walls, and row 32, the hole row, starts fully closed with the same
    // value.
    for (int x = 0; x < 240; ++x) {
        EXPECT_EQ(w.cell(x, 0), 1);
        EXPECT_EQ(w.cell(x, 32), 1) << "barrier column " << x;
        EXPECT_EQ(w.cell(x, 259), 1);
    }
    // Both side columns are walls over the full height, including the part beside the grains.
    for (int y = 0; y < 260; ++y) {
        EXPECT_EQ(w.cell(0, y), 1);
        EXPECT_EQ(w.cell(239, y), 1);
    }

    // The box (64,203)-(188,245): top cleared, sides and bottom walls, gap 68..71 below.
    EXPECT_EQ(w.cell(64, 203), 0);
    EXPECT_EQ(w.cell(188, 203), 0);
    for (int y = 204; y <= 245; ++y) {
        EXPECT_EQ(w.cell(64, y), 1) << "left side row " << y;
        EXPECT_EQ(w.cell(188, y), 1) << "right side row " << y;
    }
    for (int x = 64; x <= 188; ++x)
        EXPECT_EQ(w.cell(x, 245), (x >= 68 && x <= 71) ? 0 : 1) << x;

    // The starts of the slopes.
    for (auto [x, y] : {std::pair{0, 50},
                        {1, 51},
                        {214, 116},
                        {214, 89},
                        {100, 189},
                        {126, 173},
                        {75, 199},
                        {130, 220},
                        {167, 111}})
        EXPECT_EQ(w.cell(x, y), 1) << x << "," << y;

    // The whole scene and the shuffled list, from the initial generator state.
    EXPECT_EQ(cellHash(c), 0x2d6ff467dbbcc451ull);
    // Each entry packs a value in the top byte and a position below it, as entry() builds them;
    // these are the shuffled order's first eight.
    const uint32_t firstEntries[8] = {0xe0004b5, 0xe000a1f, 0xe001177, 0xe00074b,
                                      0xf001307, 0xc000f46, 0xe0004db, 0xe0006df};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(c.getGrain(i), firstEntries[i]) << "entry " << i;
    EXPECT_EQ(grainHash(c), 0x59d6f34c9d741f84ull);
    EXPECT_EQ(gryt::rngA, 0xb4dde5f9u) << "one draw per grain for the shuffle";
    EXPECT_EQ(gryt::rngB, 0xe08d7c97u);
}

TEST(DefaultWorld, Small32x32KeepsItsTextsOptionsCountersAndColours) {
    // Each setter below writes a field that initWorld is expected to leave alone.
    TestWorld w(32, 32);
    w.core.setTitleText("title");
    w.core.setExtraText("25");
    w.core.setPenWidth(7);
    w.core.setAutoOpenHole(0);
    w.core.setMoveInterval(33);
    w.core.setHoleCounter(123);
    w.core.setPatternCountdown(3);
    w.core.setColor(77, 0x123456);
    w.core.initWorld();

    // In a 32-row world the hole row is 4, not 32 as in the 260-row scene.
    EXPECT_EQ(w.core.getHoleRow(), 4);
    // Grains fill rows 0..3 here, 4 rows of 30 inner columns, giving 120; the value pattern
    // restarts at (1,0).
    ASSERT_EQ(w.core.getGrainCount(), 120);
    const int values[8] = {15, 13, 14, 12, 14, 12, 14, 12};
    for (int y = 0; y <= 3; ++y)
        for (int x = 1; x <= 30; ++x)
            EXPECT_EQ(w.cell(x, y), values[(y * 30 + x - 1) % 8]) << x << "," << y;
    // Row 4 is closed across the full width, side columns included.
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(w.cell(x, 4), 1) << "barrier column " << x;

    EXPECT_EQ(w.core.getTitleText(), "title");
    EXPECT_EQ(w.core.getExtraText(), "25");
    EXPECT_EQ(w.core.getPenWidth(), 7);
    EXPECT_EQ(w.core.getAutoOpenHole(), 0);
    EXPECT_EQ(w.core.getMoveInterval(), 33u);
    EXPECT_EQ(w.core.getHoleCounter(), 123);
    EXPECT_EQ(w.core.getPatternCountdown(), 3);
    EXPECT_EQ(w.core.getColor(77), 0x123456u);
}

TEST(DefaultWorld, InitWorldEmptiesTheListButKeepsItsCapacity) {
    TestWorld w(64, 64);
    // 600 adds pass the start capacity of 512, so the list grows before initWorld runs.
    for (int i = 0; i < 600; ++i)
        w.core.addGrain(12, i);
    const int grown = w.core.getGrainCapacity();
    w.core.initWorld();
    EXPECT_EQ(w.core.getGrainCapacity(), grown);
    // 7 rows of 62 inner columns gives 434 grains, refilled without shrinking the capacity.
    EXPECT_EQ(w.core.getGrainCount(), 7 * 62); // rows 1..7
}

// --- Drawing primitives ---------------------------------------------------------------

TEST(Drawing, ClampPoint) {
    struct Case {
        // Fields: point, x and y margins, expected point. x is clamped to mx..W-1-mx and y to
        // my..H-1-my. For example (30,5) with x margin 2 becomes (29,5), and (5,31) with y margin
        // 1 becomes (5,30).
        int x, y, mx, my, ex, ey;
    } cases[] = {
        {5, 5, 0, 0, 5, 5},     {-3, -3, 0, 0, 0, 0},   {40, 50, 0, 0, 31, 31},
        {31, 31, 0, 0, 31, 31}, {32, 32, 0, 0, 31, 31}, {5, 0, 0, 1, 5, 1},
        {5, 31, 0, 1, 5, 30},   {0, 5, 2, 0, 2, 5},     {30, 5, 2, 0, 29, 5},
    };
    TestWorld w(32, 32);
    for (const Case& c : cases) {
        int x = c.x, y = c.y;
        w.core.clampPoint(x, y, c.mx, c.my);
        EXPECT_EQ(std::pair(x, y), std::pair(c.ex, c.ey))
            << c.x << "," << c.y << " margins " << c.mx << "," << c.my;
    }
}

TEST(Drawing, StampCoversItsSquareInsideRowsOneToHeightMinusTwo) {
    struct Case {
        // Fields: centre, size, then the square stamp must cover. An odd size is centred and an
        // even size reaches one more cell right and down: size 4 at 10 spans 9..12, size 2 spans
        // 10..11. Size 0 acts as 1.
        int x, y, size, left, top, right, bottom;
    } cases[] = {
        {10, 10, 1, 10, 10, 10, 10},     {10, 10, 2, 10, 10, 11, 11},     {10, 10, 3, 9, 9, 11, 11},
        {10, 10, 4, 9, 9, 12, 12},       {10, 10, 0, 10, 10, 10, 10},     {5, 0, 1, 5, 1, 5, 1},
        {5, -7, 3, 4, 1, 6, 1},          {5, 31, 1, 5, 30, 5, 30},        {5, 40, 2, 5, 30, 6, 30},
        {-3, 10, 1, 0, 10, 0, 10},       {40, 10, 1, 31, 10, 31, 10},     {0, 10, 3, 0, 9, 1, 11},
        {INT_MAX, 10, 3, 31, 9, 31, 11}, {10, 10, INT_MAX, 0, 1, 31, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stamp " << c.x << "," << c.y << " size " << c.size);
        TestWorld w(32, 32);
        // The expected squares stay within rows 1..H-2 and columns 0..W-1. A centre above the
        // grid, even at y=-7 with size 3, ends up on row 1.
        w.core.stamp(c.x, c.y, c.size, 7, 0);
        expectOnly(w, rect(c.left, c.top, c.right, c.bottom), 7);
        // stampSquare must report exactly the rectangle stamp writes, INT_MAX inputs included.
        const CellRect square = w.core.stampSquare(c.x, c.y, c.size);
        EXPECT_EQ(std::tuple(square.left, square.top, square.right, square.bottom),
                  std::tuple(c.left, c.top, c.right, c.bottom));
    }
}

TEST(Drawing, StampLineStopsShortTowardLargerCoordinates) {
    struct Case {
        int x1, y1, x2, y2, width;
        // Expected cells. The end toward larger coordinates is left out (10→13 covers 10..12),
        // while 13→10 covers all four, and widths of 0 or below act as 1.
        Cells cells;
    } cases[] = {
        {10, 5, 13, 5, 1, {{10, 5}, {11, 5}, {12, 5}}},
        {13, 5, 10, 5, 1, {{13, 5}, {12, 5}, {11, 5}, {10, 5}}},
        {10, 5, 13, 5, 0, {{10, 5}, {11, 5}, {12, 5}}},
        {10, 5, 13, 5, -3, {{10, 5}, {11, 5}, {12, 5}}},
        {4, 3, 4, 6, 1, {{4, 3}, {4, 4}, {4, 5}}},
        {2, 2, 5, 5, 1, {{2, 2}, {3, 3}, {4, 4}}},
        {7, 7, 7, 7, 1, {{7, 7}}},
        {7, 7, 7, 7, 2, rect(7, 7, 8, 8)},
        {10, 10, 20, 10, 3, rect(9, 9, 19, 11)},
        {-5, -5, -5, -5, 1, {{0, 1}}},
        {3, -4, 3, -1, 1, {{3, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.x1 << "," << c.y1 << " to " << c.x2 << ","
                                        << c.y2 << " width " << c.width);
        TestWorld w(32, 32);
        w.core.stampLine(c.x1, c.y1, c.x2, c.y2, 9, c.width, 0);
        expectOnly(w, c.cells, 9);
    }
}

TEST(Drawing, FrameMayWriteFirstAndLastRows) {
    // Builds the one-cell border of a rectangle by removing its interior; for a single cell the
    // interior is empty.
    const auto outline = [](int l, int t, int r, int b) {
        Cells c = rect(l, t, r, b);
        Cells inner = rect(l + 1, t + 1, r - 1, b - 1);
        for (auto p : inner)
            c.erase(p);
        return c;
    };
    struct Case {
        int x1, y1, x2, y2;
        Cells cells;
    } cases[] = {
        {3, 4, 8, 9, outline(3, 4, 8, 9)},
        {-5, -5, 40, 40, outline(0, 0, 31, 31)},
        {0, 0, 31, 31, outline(0, 0, 31, 31)},
        {5, 5, 5, 5, {{5, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "frame " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
        TestWorld w(32, 32);
        w.core.drawFrame(c.x1, c.y1, c.x2, c.y2, 4, 0);
        expectOnly(w, c.cells, 4);
    }
}

TEST(Drawing, KeepMaskDecidesWhichHalfOfACellSurvives) {
    // The mask names the bits of the old cell that survive: foreground drawing keeps the high
    // nibble, background drawing the low one, and direct and grain drawing keep nothing.
    EXPECT_EQ(keepMaskOf(DrawDirect), 0x00);
    EXPECT_EQ(keepMaskOf(DrawForeground), 0xF0);
    EXPECT_EQ(keepMaskOf(DrawBackground), 0x0F);
    EXPECT_EQ(keepMaskOf(DrawGryt), 0x00);
    struct Case {
        // Result = (old & keepMask) | value, cut to a byte. The value is not masked, so 0x01 with
        // keep 0x0F ORs into the kept nibble: 0x0C | 0x01 = 0x0D, and 0x1A5 becomes 0xA5.
        int old, value, keepMask, expected;
    } cases[] = {
        {0x5C, 0x03, 0xF0, 0x53}, {0x5C, 0x00, 0xF0, 0x50},  {0x5C, 0x30, 0x0F, 0x3C},
        {0x5C, 0xA7, 0x00, 0xA7}, {0x5C, 0x1A5, 0x00, 0xA5}, {0x5C, 0x01, 0x0F, 0x0D},
    };
    for (const Case& c : cases) {
        TestWorld w(32, 32);
        w.cell(6, 6) = uint8_t(c.old);
        w.core.stamp(6, 6, 1, c.value, c.keepMask);
        EXPECT_EQ(w.cell(6, 6), c.expected)
            << std::hex << c.old << " " << c.value << " " << c.keepMask;
        // The cell is restored before each primitive, so all three start from the same old byte.
        w.cell(6, 6) = uint8_t(c.old);
        w.core.stampLine(6, 6, 6, 6, c.value, 1, c.keepMask);
        EXPECT_EQ(w.cell(6, 6), c.expected) << "line";
        w.cell(6, 6) = uint8_t(c.old);
        w.core.drawFrame(6, 6, 6, 6, c.value, c.keepMask);
        EXPECT_EQ(w.cell(6, 6), c.expected) << "frame";
    }
}

TEST(Drawing, ClearCellsZeroesEveryByteAndKeepsGrains) {
    TestWorld w(32, 32);
    w.core.addGrain(12, 100);
    // A frame over the whole grid, so clearCells must also zero the border bytes.
    w.core.drawFrame(0, 0, 31, 31, 0x71, 0);
    w.core.clearCells();
    EXPECT_EQ(w.cellBytes(), std::vector<uint8_t>(1024, 0));
    // The grain entry survives even though its cell now reads 0.
    EXPECT_EQ(w.core.getGrainCount(), 1);
}

// --- Grain list -----------------------------------------------------------------------

TEST(Grains, AddGrainWritesTheForegroundAndPacksTheEntry) {
    TestWorld w(32, 32);
    w.cell(3, 4) = 0x51;
    // Only the low nibble takes the value: 0x51 becomes 0x5E. The entry's position is y*32+x =
    // 131.
    w.core.addGrainAt(14, 3, 4);
    EXPECT_EQ(w.cell(3, 4), 0x5E);
    ASSERT_EQ(w.core.getGrainCount(), 1);
    EXPECT_EQ(w.core.getGrain(0), entry(14, 4 * 32 + 3));

    w.core.addGrain(12, 4 * 32 + 3); // no test of the cell: a second entry on it
    // The second value replaces the low nibble again, giving 0x5C, and both entries remain.
    EXPECT_EQ(w.cell(3, 4), 0x5C);
    EXPECT_EQ(w.core.getGrainCount(), 2);
}

TEST(Grains, AddGrainIgnoresPositionsOutsideTheWorld) {
    TestWorld w(32, 32);
    const auto before = w.cellBytes();
    // Negative positions, W*H and beyond, and 1<<24 are all refused before any cell is written.
    for (int p : {-1, -32, 1024, 1025, 1 << 24})
        w.core.addGrain(12, p);
    // Row 32 is one past the last row of a 32-row world.
    w.core.addGrainAt(12, 0, 32);
    EXPECT_EQ(w.core.getGrainCount(), 0);
    EXPECT_EQ(w.cellBytes(), before);
    // 1023 is the last valid position, the cell (31,31).
    w.core.addGrain(13, 1023);
    EXPECT_EQ(w.core.getGrainCount(), 1);
    EXPECT_EQ(w.cell(31, 31), 13);
}

TEST(Grains, ListGrowsByAnEighthPlus256AndKeepsItsEntries) {
    TestWorld w(128, 128);
    std::vector<int> capacities{w.core.getGrainCapacity()};
    // Values cycle 12..15, so the entry check below also verifies the top byte of each.
    for (int i = 0; i < 10000; ++i) {
        w.core.addGrain(12 + i % 4, i);
        if (w.core.getGrainCapacity() != capacities.back())
            capacities.push_back(w.core.getGrainCapacity());
    }
    // Each growth adds old/8 + 256 with integer division. For example 832 grows by 104 + 256 to
    // 1192, and 1192 grows by 149 + 256 to 1597.
    const std::vector<int> expected{512,  832,  1192, 1597, 2052, 2564, 3140, 3788,
                                    4517, 5337, 6260, 7298, 8466, 9780, 11258};
    EXPECT_EQ(capacities, expected);
    ASSERT_EQ(w.core.getGrainCount(), 10000);
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(w.core.getGrain(i), entry(12 + i % 4, i)) << "entry " << i;
}

TEST(Grains, ResetGrainsShrinksOnlyAGrownList) {
    // 0 and 512 never grow the list; 513 and 10000 do. All of them must end at capacity 512.
    for (int n : {0, 100, 512, 513, 10000}) {
        TestWorld w(128, 128);
        for (int i = 0; i < n; ++i)
            w.core.addGrain(14, i);
        const auto cells = w.cellBytes();
        w.core.resetGrains();
        EXPECT_EQ(w.core.getGrainCount(), 0) << n;
        EXPECT_EQ(w.core.getGrainCapacity(), 512) << n;
        EXPECT_EQ(w.cellBytes(), cells) << "former grains stay as still obstacles";
        // A grain added after the reset becomes entry 0 again.
        w.core.addGrain(12, 5);
        EXPECT_EQ(w.core.getGrain(0), entry(12, 5));
    }
}

TEST(Grains, DeleteGrainsRemovesARectangleAndKeepsTheOrder) {
    // (5,5) appears twice, so one delete must remove both entries on a cell.
    const std::pair<int, int> at[] = {{2, 2}, {5, 5}, {6, 5}, {5, 6}, {9, 9}, {5, 5}};
    struct Case {
        int x, y, w, h;
        // Fields: rectangle origin, width, height, and indices of the grains expected to remain.
        // The rectangle covers x..x+w-1 by y..y+h-1.
        std::vector<int> kept; // indices into `at`
    } cases[] = {
        {5, 5, 2, 1, {0, 3, 4}},
        {5, 5, 0, 3, {0, 1, 2, 3, 4, 5}},
        {5, 5, 3, 0, {0, 1, 2, 3, 4, 5}},
        {6, 5, 1, 1, {0, 1, 3, 4, 5}},
        {0, 0, 32, 32, {}},
        {5, 5, 5, 5, {0}},
        {-4, -4, 7, 7, {1, 2, 3, 4, 5}},
        {10, 10, 5, 5, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "delete " << c.x << "," << c.y << " " << c.w << "x" << c.h);
        TestWorld w(32, 32);
        for (auto [x, y] : at) {
            // A background of 3 lets the test see that deleting clears only the low nibble.
            w.cell(x, y) = 0x30;
            w.core.addGrainAt(12, x, y);
        }
        // deleteGrains returns the number of grains left, and the order of the rest is kept.
        EXPECT_EQ(w.core.deleteGrains(c.x, c.y, c.w, c.h), int(c.kept.size()));
        ASSERT_EQ(w.core.getGrainCount(), int(c.kept.size()));
        for (size_t i = 0; i < c.kept.size(); ++i) {
            auto [x, y] = at[c.kept[i]];
            EXPECT_EQ(w.core.getGrain(int(i)), entry(12, w.pos(x, y)));
            EXPECT_EQ(w.cell(x, y), 0x3C);
        }
        for (auto [x, y] : at) {
            if (x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h) {
                // A removed grain's cell keeps its background 0x30.
                EXPECT_EQ(w.cell(x, y), 0x30);
            }
        }
    }
}

TEST(Grains, DeletingAPaintedOverGrainClearsWhatItsCellHolds) {
    TestWorld w(32, 32);
    w.core.addGrainAt(12, 8, 8);
    w.cell(8, 8) = 0x31; // walled in after it was placed
    w.cell(9, 8) = 0x31; // a wall without a grain
    // The grain at (8,8) is removed from the list even though its cell now shows a wall, and its
    // low nibble is cleared, 0x31 → 0x30; (9,8) has no entry, so it is left as is.
    EXPECT_EQ(w.core.deleteGrains(8, 8, 2, 1), 0);
    EXPECT_EQ(w.cell(8, 8), 0x30);
    EXPECT_EQ(w.cell(9, 8), 0x31);
}

// Removing every grain clears the cells that still show their grain; a cell painted over
// since keeps its paint, and the background bits always stay.
TEST(Grains, RemovingAllGrainsKeepsPaintedOverCellsAndBackgrounds) {
    TestWorld w(32, 32);
    w.cell(3, 4) = 0x50;
    w.core.addGrainAt(12, 3, 4);
    w.core.addGrainAt(15, 20, 30);
    w.core.addGrainAt(12, 8, 8);
    w.cell(8, 8) = 0x21; // painted over after the grain was placed
    // Only cells whose low nibble still shows their grain's value are cleared: (3,4) keeps its
    // background 0x50, and (8,8), painted with 1, stays 0x21.
    w.core.removeAllGrains();
    EXPECT_EQ(w.core.getGrainCount(), 0);
    EXPECT_EQ(w.cell(3, 4), 0x50);
    EXPECT_EQ(w.cell(20, 30), 0x00);
    EXPECT_EQ(w.cell(8, 8), 0x21);
}

TEST(Grains, SetGrainReplacesAnEntryWithoutTouchingCells) {
    TestWorld w(32, 32);
    w.core.addGrain(12, 40);
    const auto cells = w.cellBytes();
    // Only the list entry changes; no cell is cleared or marked.
    EXPECT_TRUE(w.core.setGrain(0, entry(15, 41)));
    EXPECT_EQ(w.core.getGrain(0), entry(15, 41));
    EXPECT_EQ(w.cellBytes(), cells);
    // Refused: index 1 past a count of 1, index -1, value 16, and position 1024 (W*H). A refused
    // call leaves the entry as it was.
    EXPECT_FALSE(w.core.setGrain(1, entry(15, 41)));
    EXPECT_FALSE(w.core.setGrain(-1, entry(15, 41)));
    EXPECT_FALSE(w.core.setGrain(0, entry(16, 41)));
    EXPECT_FALSE(w.core.setGrain(0, entry(15, 1024)));
    EXPECT_EQ(w.core.getGrain(0), entry(15, 41));
}

TEST(Grains, TextsKeepRawBytes) {
    GrytAdmin core(nullptr);
    // Texts are byte strings: a NUL inside and a 0xFF byte must both survive.
    const std::string raw("a\0b\xff", 4);
    core.setTitleText(raw);
    core.setExtraText(raw + raw);
    EXPECT_EQ(core.getTitleText(), raw);
    EXPECT_EQ(core.getExtraText(), raw + raw);
    core.setTitleText({});
    EXPECT_EQ(core.getTitleText(), "");
}

// --- Generator and step ---------------------------------------------------------------

TEST(Generator, FirstTenSlotsFromTheStartState) {
    gryt::setRandomState(257, 1023);
    const int expected[10] = {0, 0, 0, 0, 0, 2, 6, 1, 14, 9};
    // The slot is bits 16..19 of each draw's return value; the first five draws from this state
    // all give slot 0.
    for (int slot : expected)
        EXPECT_EQ((gryt::drawRandom() >> 16) & 15, uint32_t(slot));
}

class StepTest : public ::testing::Test {
  protected:
    // Fixed generator state and the hole cycle off, so only grain moves consume draws and change
    // cells.
    void SetUp() override {
        gryt::setRandomState(257, 1023);
        w.core.setAutoOpenHole(0);
    }
    // Width and height differ, so the wrap tests can tell a row step from a column step.
    static constexpr int W = 32, H = 40;
    TestWorld w{W, H};
};

TEST_F(StepTest, GrainFallsOneRowPerStepAndWrapsToRowTwo) {
    w.outline();
    w.cell(10, 5) = 0x30;
    w.cell(10, 6) = 0x70;
    // Preset 0 moves down in status 0 slot 0, the first draw from this state.
    w.core.addGrainAt(12, 10, 5);
    w.core.step();
    EXPECT_EQ(w.cell(10, 5), 0x30) << "background stays behind";
    EXPECT_EQ(w.cell(10, 6), 0x7C) << "background kept under the grain";
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 6)));
    // One row per step from 7 down to H-2, with one draw per step.
    for (int y = 7; y <= H - 2; ++y) {
        w.core.step();
        ASSERT_EQ(w.core.getGrain(0), entry(12, w.pos(10, y)));
    }
    w.core.step(); // row H-1 is a wall, but the candidate below row H-2 is row 2
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 2)));
    EXPECT_EQ(w.cell(10, 2), 12);
    EXPECT_EQ(w.cell(10, H - 2), 0);
    EXPECT_EQ(w.cell(10, H - 1), 1);
}

// Up and down moves wrap between row 1 or 0 and row H-2, and between rows H-2 or H-1 and row 2. On
// column 0, down from H-2 gives row H-1 and up from 2 gives row 1, while columns 1 and 10 wrap as
// above.
TEST_F(StepTest, VerticalMovesWrapWithAnOffsetAndSidewaysMovesDoNot) {
    struct Case {
        int x, y;
        char move;
        int ex, ey;
    } cases[] = {
        {10, H - 2, 'D', 10, 2}, {10, H - 1, 'D', 10, 2}, {0, H - 2, 'D', 0, H - 1},
        {1, H - 2, 'D', 1, 2},   {10, 1, 'U', 10, H - 2}, {10, 0, 'U', 10, H - 2},
        {10, 2, 'U', 10, 1},     {0, 2, 'U', 0, 1},       {W - 1, 1, 'U', W - 1, H - 2},
        {W - 1, 5, 'R', 0, 6},   {0, 5, 'L', W - 1, 4},   {10, 3, 'D', 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.move << " from " << c.x << "," << c.y);
        TestWorld t(W, H);
        t.core.setAutoOpenHole(0);
        // The same letter in every slot, so the move is taken whatever slot the draw gives.
        t.core.compileRules(12, allLetters(c.move).c_str());
        t.core.addGrainAt(12, c.x, c.y);
        t.core.step();
        EXPECT_EQ(t.core.getGrain(0), entry(12, t.pos(c.ex, c.ey)));
        EXPECT_EQ(t.cell(c.ex, c.ey), 12);
        EXPECT_EQ(t.cell(c.x, c.y), 0);
    }
}

TEST_F(StepTest, NeighbourStatusUsesTheWrappedCandidates) {
    // Row 2 occupied below row H-2: the grain sees "down" occupied and follows status 8.
    w.core.compileRules(12, rowsOf({{0, 'D'}, {8, 'L'}}).c_str());
    // Row 2 is the wrapped candidate below row H-2, so this cell sets the down bit.
    w.cell(10, 2) = 1;
    w.core.addGrainAt(12, 10, H - 2);
    w.core.step();
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(9, H - 2)));

    // Row H-2 occupied above row 1: status 1.
    w.core.compileRules(13, rowsOf({{0, 'U'}, {1, 'R'}}).c_str());
    w.cell(20, H - 2) = 1;
    w.core.addGrainAt(13, 20, 1);
    w.core.step();
    // The grain from the first part is still entry 0 and steps too; only entry 1 is checked here.
    EXPECT_EQ(w.core.getGrain(1), entry(13, w.pos(21, 1)));
}

TEST_F(StepTest, EachGrainUsesBits16To19OfItsOwnDraw) {
    // One step per expected slot; only that slot of status 0 moves the grain down.
    const int slots[10] = {0, 0, 0, 0, 0, 2, 6, 1, 14, 9};
    w.core.addGrainAt(12, 10, 5);
    for (int i = 0; i < 10; ++i) {
        std::string t = allLetters('X');
        t[slots[i]] = 'D';
        w.core.compileRules(12, t.c_str());
        w.core.step();
        ASSERT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 6 + i))) << "step " << i + 1;
    }
}

TEST_F(StepTest, NormalGrainInAPitClimbsOnTheNinthDraw) {
    // Slots 0,0,0,0,0,2,6,1 stop in status 14 of "Normal gryt"; slot 14 climbs.
    for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 11}})
        w.cell(x, y) = 1;
    w.core.addGrainAt(12, 10, 10);
    for (int i = 0; i < 8; ++i)
        w.core.step();
    // The first eight slots, 0,0,0,0,0,2,6,1, all hold stop in preset 0's status 14.
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 10)));
    w.core.step();
    // The ninth slot, 14, holds up, so the grain climbs to (10,9).
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 9)));
}

TEST_F(StepTest, BoilingGrainAlwaysClimbsOutOfAPit) {
    // Four unrelated generator states; one step from each must climb.
    const uint32_t states[][2] = {
        {257, 1023}, {0x12345678, 0x9ABCDEF0}, {0xFFFFFFFF, 1}, {0x80000000, 0x7FFFFFFF}};
    for (auto [a, b] : states) {
        TestWorld t(W, H);
        t.core.setAutoOpenHole(0);
        t.core.compileRules(14, presetString(3).c_str());
        for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 11}})
            t.cell(x, y) = 1;
        t.core.addGrainAt(14, 10, 10);
        gryt::setRandomState(a, b);
        t.core.step();
        EXPECT_EQ(t.core.getGrain(0), entry(14, t.pos(10, 9))) << std::hex << a << " " << b;
    }
}

TEST_F(StepTest, SurroundedGrainStaysWhateverThePreset) {
    for (int p = 0; p < 5; ++p) {
        TestWorld t(W, H);
        t.core.setAutoOpenHole(0);
        t.core.compileRules(12, presetString(p).c_str());
        // All four neighbours occupied gives status 15. Thirty-two steps try 32 draws, and for
        // every preset the grain and its cell stay as they were.
        for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 11}, {10, 9}})
            t.cell(x, y) = 1;
        t.core.addGrainAt(12, 10, 10);
        for (int i = 0; i < 32; ++i)
            t.core.step();
        EXPECT_EQ(t.core.getGrain(0), entry(12, t.pos(10, 10))) << "preset " << p;
        EXPECT_EQ(t.cell(10, 10), 12);
    }
}

TEST_F(StepTest, StackedGrainsDependOnListOrder) {
    // Lower first: it falls, then the upper one falls into the freed cell.
    w.core.addGrainAt(12, 10, 10);
    w.core.addGrainAt(12, 10, 9);
    w.core.step();
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 11)));
    EXPECT_EQ(w.core.getGrain(1), entry(12, w.pos(10, 10)));
    // The cell the upper grain left is clear afterwards.
    EXPECT_EQ(w.fg(10, 9), 0);

    // Upper first: it finds the cell below taken and follows status 8, slot 0: right.
    TestWorld t(W, H);
    t.core.setAutoOpenHole(0);
    t.core.addGrainAt(12, 10, 9);
    t.core.addGrainAt(12, 10, 10);
    // Reset, because the first world's step consumed two draws; this grain must see slot 0 again.
    gryt::setRandomState(257, 1023);
    t.core.step();
    // Status 8, slot 0 of preset 0 is right, so the upper grain moves to (11,9) and the lower one
    // then falls.
    EXPECT_EQ(t.core.getGrain(0), entry(12, t.pos(11, 9)));
    EXPECT_EQ(t.core.getGrain(1), entry(12, t.pos(10, 11)));
    EXPECT_EQ(t.fg(10, 9), 0);
    EXPECT_EQ(t.fg(10, 10), 0);
}

TEST_F(StepTest, GrainLeavesAPaintedOverCellAsItIs) {
    w.core.addGrainAt(12, 10, 10);
    w.core.addGrainAt(13, 20, 10);
    // Both cells no longer hold their grain's value, so the moving grains must not clear them.
    w.cell(10, 10) = 0x31; // walled over, as a closing barrier does
    w.cell(20, 10) = 0x4E; // painted with another grain value
    w.core.step();
    EXPECT_EQ(w.cell(10, 10), 0x31);
    // The grain still moves and marks its new cell with its own value.
    EXPECT_EQ(w.cell(10, 11), 12);
    EXPECT_EQ(w.cell(20, 10), 0x4E);
    EXPECT_EQ(w.cell(20, 11), 13);
}

TEST_F(StepTest, ErasedGrainIsInvisibleAndAStayWritesNothing) {
    for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 11}, {10, 9}})
        w.cell(x, y) = 1;
    w.core.addGrainAt(12, 10, 10);
    // Low nibble 0 hides the grain. The grain is surrounded, so it stays, and the stay must not
    // rewrite the cell.
    w.cell(10, 10) = 0x20; // erased by a pixel write
    w.core.step();
    EXPECT_EQ(w.cell(10, 10), 0x20);
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 10)));
}

TEST_F(StepTest, TwoEntriesOnOneCell) {
    // The first to move clears the cell; the second finds it empty and, moving, marks its own.
    w.core.addGrainAt(12, 10, 10);
    w.core.addGrainAt(12, 10, 10);
    // The first entry clears (10,10) when it falls, so the second entry, now with down occupied
    // (status 8), goes right on its slot 0.
    w.core.step(); // slots 0 and 0: down, then right (the first one now sits below)
    EXPECT_EQ(w.core.getGrain(0), entry(12, w.pos(10, 11)));
    EXPECT_EQ(w.core.getGrain(1), entry(12, w.pos(11, 10)));
    EXPECT_EQ(w.fg(10, 10), 0);
    EXPECT_EQ(w.fg(10, 11), 12);
    EXPECT_EQ(w.fg(11, 10), 12);
}

TEST_F(StepTest, GrainsAtTheEndsOfTheArraySeeTheMissingNeighbourAsOccupied) {
    // Position 0 has no left neighbour in the array, and the last position has no right one.
    const int last = W * H - 1;
    struct Case {
        const char* name;
        int from;
        std::string rules;
        int to;
        // Fields: name, start position, rules, expected position, and whether the start cell is
        // zeroed before stepping.
        bool erased; // an invisible grain must not make the missing neighbour look free
    } cases[] = {
        {"first cell, left only", 0, allLetters('L'), 0, false},
        {"first cell, left refused", 0, rowsOf({{0, 'L'}, {2, 'D'}}), W, false},
        {"first cell erased, left refused", 0, rowsOf({{0, 'L'}, {2, 'D'}}), W, true},
        {"last cell, right only", last, allLetters('R'), last, false},
        {"last cell, right refused", last, rowsOf({{0, 'R'}, {4, 'U'}}), last - W, false},
        {"last cell erased, right refused", last, rowsOf({{0, 'R'}, {4, 'U'}}), last - W, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t(W, H);
        t.core.setAutoOpenHole(0);
        t.core.compileRules(12, c.rules.c_str());
        t.core.addGrain(12, c.from);
        // A zeroed start cell must not change the status seen at the ends.
        if (c.erased) t.core.getCells()[c.from] = 0;
        // When the grain should stay, three steps try three different draws.
        for (int i = 0; i < (c.from == c.to ? 3 : 1); ++i)
            t.core.step();
        EXPECT_EQ(t.core.getGrain(0), entry(12, c.to));
        EXPECT_EQ(t.core.getCells()[c.to], 12);
    }
}

TEST_F(StepTest, WithoutGrainsOnlyTheHoleCycleRuns) {
    w.outline();
    w.core.setAutoOpenHole(1);
    // Counter 100 is far from the opening threshold, so this step only counts.
    w.core.setHoleCounter(100);
    const auto cells = w.cellBytes();
    // No grains means no draws and no cell writes; the generator state stays at its start values.
    w.core.step();
    EXPECT_EQ(w.core.getHoleCounter(), 101);
    EXPECT_EQ(w.cellBytes(), cells);
    EXPECT_EQ(gryt::rngA, 257u);
    EXPECT_EQ(gryt::rngB, 1023u);
}

TEST(StepGolden, DefaultWorldFromTheStartState) {
    // Bit-exact: same operations from the same generator state give the same bytes.
    gryt::setRandomState(257, 1023);
    // The default scene from the same state as DefaultWorld.Default240x260; the hashes below hold
    // only for that start.
    TestWorld w(240, 260);
    w.core.initWorld();
    w.core.step();
    EXPECT_EQ(cellHash(w.core), 0x8ac88adeba439a7full);
    EXPECT_EQ(grainHash(w.core), 0xe87a279a54e77e25ull);
    // Steps 2..10; the counter reaches 600 on step 10 (from 590), which opens the first, large
    // pattern and sets the countdown to 4.
    for (int i = 2; i <= 10; ++i)
        w.core.step();
    EXPECT_EQ(cellHash(w.core), 0x3bdb153b6ce92ee7ull) << "after a large opening at step 10";
    EXPECT_EQ(grainHash(w.core), 0x71607fd7e9fac3a8ull);
    EXPECT_EQ(w.core.getHoleCounter(), 628);
    EXPECT_EQ(w.core.getPatternCountdown(), 4);
    // The trailing comment gives the steps where the barrier closes and where a small pattern
    // opens; the counter and the countdown reflect both events.
    for (int i = 11; i <= 1500; ++i)
        w.core.step(); // closes at 683, opens small at 1418
    EXPECT_EQ(cellHash(w.core), 0xc3a11a44cc334eeaull);
    EXPECT_EQ(grainHash(w.core), 0x6f31ab0277efd74bull);
    EXPECT_EQ(w.core.getHoleCounter(), 696);
    EXPECT_EQ(w.core.getPatternCountdown(), 3);
    EXPECT_EQ(gryt::rngA, 0xddacca50u);
    EXPECT_EQ(gryt::rngB, 0x79b5d607u);
}

// --- Shuffle --------------------------------------------------------------------------

TEST(Shuffle, SwapsEachEntryWithOneDrawnFromBits16To31) {
    // A fixed state makes the drawn swap partners, and so the expected order below, reproducible.
    gryt::setRandomState(0x12345678, 0x9ABCDEF0);
    TestWorld w(32, 32);
    // Values 12..15 follow the positions, so the order check can tell which entry landed where.
    for (int i = 0; i < 5; ++i)
        w.core.addGrain(12 + i % 4, 100 + i);
    const auto cells = w.cellBytes();
    w.core.shuffleGrains();
    const int order[5] = {103, 101, 104, 100, 102};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.core.getGrain(i), entry(12 + (order[i] - 100) % 4, order[i]));
    // Shuffling reorders the list only; cells are untouched.
    EXPECT_EQ(w.cellBytes(), cells);
    EXPECT_EQ(gryt::rngA, 0xa9876180u) << "one draw per entry";
    EXPECT_EQ(gryt::rngB, 0xb4e81538u);
}

TEST(Shuffle, EmptyListDrawsNothing) {
    gryt::setRandomState(257, 1023);
    TestWorld w(32, 32);
    // With no entries nothing is drawn, so the state stays at 257, 1023.
    w.core.shuffleGrains();
    EXPECT_EQ(gryt::rngA, 257u);
    EXPECT_EQ(gryt::rngB, 1023u);
}

// --- Hole cycle -----------------------------------------------------------------------

class HoleTest : public ::testing::Test {
  protected:
    // The default scene's size and hole row; the hole counter and the cycle keep their start
    // values (590, on).
    static constexpr int W = 240, H = 260, R = 32;
    void SetUp() override {
        gryt::setRandomState(257, 1023);
        // Without this the hole row would be whatever the core starts with, since initWorld is
        // never called here.
        w.core.setHoleRow(R);
        wallBarrier();
    }
    void wallBarrier() {
        // Background 7 with foreground 1, so an opened column must read 0x70: background kept,
        // foreground cleared.
        for (int x = 0; x < W; ++x)
            w.cell(x, R) = 0x71;
    }
    std::vector<int> openColumns() {
        std::vector<int> open;
        // A column counts as open when fg reads 0 at the hole row.
        for (int x = 0; x < W; ++x)
            if (w.fg(x, R) == 0) open.push_back(x);
        return open;
    }
    static std::vector<int> range(int first, int last) {
        std::vector<int> v;
        for (int x = first; x <= last; ++x)
            v.push_back(x);
        return v;
    }
    TestWorld w{W, H};
};

TEST_F(HoleTest, PatternsForWidth240KeepBackgrounds) {
    struct Case {
        int pattern;
        std::vector<int> open;
    } cases[] = {
        {1, range(8, 214)},
        {2, {42, 63, 84, 105, 126, 147, 168, 189, 210}},
        {3, {42, 43, 84, 85, 126, 127, 168, 169, 210, 211}},
        {4, {42, 44, 72, 74, 102, 104, 132, 134, 162, 164, 192, 194, 222, 224}},
        {5, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        // Reclosed per case, so each pattern starts from a full barrier.
        wallBarrier();
        const auto before = w.cellBytes();
        w.core.openHoles(c.pattern);
        EXPECT_EQ(openColumns(), c.open);
        for (int x : c.open)
            EXPECT_EQ(w.cell(x, R), 0x70);
        for (int x : c.open)
            w.cell(x, R) = 0x71;
        EXPECT_EQ(w.cellBytes(), before) << "nothing else written";
        EXPECT_EQ(gryt::rngA, 257u) << "large patterns draw nothing";
    }
}

TEST_F(HoleTest, SmallPatternWidthFollowsTheSignedRemainder) {
    struct Case {
        // The last open column is 61 + q % 4 with C++'s remainder, which takes the sign of q. So
        // -3 gives 58, -5 gives 60, -4 gives 61, 7 gives 64, and -32768 gives 61.
        int q, lastOpen;
    } cases[] = {
        {-3, 58}, {3, 64}, {0, 61},  {-5, 60},     {5, 62},
        {-4, 61}, {7, 64}, {-7, 58}, {-32768, 61}, {32767, 64},
    };
    for (const Case& c : cases) {
        wallBarrier();
        gryt::setRandomState(0, uint32_t(c.q) << 16); // the draw makes rngA = q << 16
        // Pattern 0 is the small one: it draws once and opens from column 57.
        w.core.openHoles(0);
        EXPECT_EQ(openColumns(), range(57, c.lastOpen)) << "q=" << c.q;
        EXPECT_EQ(gryt::rngA, uint32_t(c.q) << 16);
    }
}

TEST_F(HoleTest, TenthStepOpensALargePatternChosenByTheLastDraw) {
    // rngA bits 16..17 = 2 -> pattern 3; rngB bits 16..21 = 37 -> counter 637.
    gryt::setRandomState(0x00021234, (37u << 16) | 0x55);
    // Nine steps take the counter from 590 to 599 with nothing opened.
    for (int i = 0; i < 9; ++i)
        w.core.step();
    EXPECT_EQ(w.core.getHoleCounter(), 599);
    EXPECT_TRUE(openColumns().empty());
    // Reaching 600 opens: the countdown is 1, so this opening is large, and the pattern comes from
    // rngA.
    w.core.step();
    EXPECT_EQ(openColumns(), (std::vector<int>{42, 43, 84, 85, 126, 127, 168, 169, 210, 211}));
    EXPECT_EQ(w.core.getPatternCountdown(), 4);
    EXPECT_EQ(w.core.getHoleCounter(), 637);
}

TEST_F(HoleTest, SmallOpeningDrawsOnceAndAddsFromTheNewRngB) {
    gryt::setRandomState(0x12345678, 0x9ABCDEF0);
    w.core.setHoleCounter(599);
    // A countdown of 3 makes this opening small, and it decrements to 2.
    w.core.setPatternCountdown(3);
    // The new rngA's upper half 0xacf1 is -21263 as a signed 16-bit value; -21263 % 4 = -3, so
    // columns 57..58 open. The new rngB's bits 16..21 are 46, so the counter becomes 600 + 46 =
    // 646.
    w.core.step();
    EXPECT_EQ(openColumns(), (std::vector<int>{57, 58}));
    EXPECT_EQ(w.core.getPatternCountdown(), 2);
    EXPECT_EQ(w.core.getHoleCounter(), 646);
    EXPECT_EQ(gryt::rngA, 0xacf13568u);
    EXPECT_EQ(gryt::rngB, 0x47ae1458u);
}

TEST_F(HoleTest, ThreeSmallOpeningsFollowEachLargeOne) {
    // Every large pattern opens column 42; the small one never does.
    const bool large[8] = {true, false, false, false, true, false, false, false};
    const int countdown[8] = {4, 3, 2, 1, 4, 3, 2, 1};
    for (int i = 0; i < 8; ++i) {
        // Barrier and counter are reset each round, so every step here is an opening.
        wallBarrier();
        w.core.setHoleCounter(599);
        w.core.step();
        EXPECT_EQ(w.fg(42, R) == 0, large[i]) << "opening " << i + 1;
        // Each opening, large or small, opens at least one column.
        EXPECT_FALSE(openColumns().empty()) << "opening " << i + 1;
        EXPECT_EQ(w.core.getPatternCountdown(), countdown[i]) << "opening " << i + 1;
    }
}

TEST_F(HoleTest, CounterIsFrozenWhileTheCycleIsOff) {
    // Switched off before any step, so the counter must not move from 599.
    w.core.setAutoOpenHole(0);
    w.core.setHoleCounter(599);
    for (int i = 0; i < 50; ++i)
        w.core.step();
    EXPECT_EQ(w.core.getHoleCounter(), 599);
    EXPECT_TRUE(openColumns().empty());
    // Once back on, the next step reaches 600 and opens at once.
    w.core.setAutoOpenHole(1);
    w.core.step();
    EXPECT_FALSE(openColumns().empty());
}

TEST_F(HoleTest, ClosesOnlyAfterPassing1300) {
    struct Case {
        uint32_t rngA;
        int counter;
    } cases[] = {
        {0, -50},         {0xFFFF0000u, -51},          {0x80000000u, -118}, {0x7FFF0000u, 17},
        {249u << 16, -1}, {uint32_t(-249) << 16, -99}, {0x0064FFFFu, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "rngA " << c.rngA);
        // The whole row starts open, so the closing step has to rewrite every inner column.
        for (int x = 0; x < W; ++x)
            w.cell(x, R) = 0x70;
        // Column 0 (foreground 5) and column W-1 (foreground 0) test that closing leaves the side
        // columns as they are.
        w.cell(0, R) = 0x35;
        w.cell(W - 1, R) = 0x40;
        // The value the counter restarts at depends on rngA; for state (0,0) it is -50.
        gryt::setRandomState(c.rngA, 0);
        w.core.setHoleCounter(1299);
        w.core.step();
        EXPECT_EQ(w.core.getHoleCounter(), 1300);
        // W-1 open columns: all but column 0, whose foreground is 5.
        EXPECT_EQ(openColumns().size(), size_t(W - 1)) << "still open at 1300";
        // The step past 1300 closes the barrier and restarts the counter; every listed restart
        // value is at or below 17, well short of 600.
        w.core.step();
        EXPECT_EQ(w.core.getHoleCounter(), c.counter);
        EXPECT_EQ(w.cell(0, R), 0x35);
        EXPECT_EQ(w.cell(W - 1, R), 0x40);
        // Every inner column is rewritten as 0x71, background included, whatever it held.
        for (int x = 1; x <= W - 2; ++x)
            ASSERT_EQ(w.cell(x, R), 0x71) << "column " << x;
    }
}

TEST(HoleCycle, BarrierBelowASmallWorldIsDrawnOnItsLastInnerRow) {
    TestWorld w(32, 32);
    // Row 59 is beyond a 32-row world, so opening and closing act on row 30, the last inner row.
    w.core.setHoleRow(59);
    for (int x = 0; x < 32; ++x)
        w.cell(x, 30) = 1;
    // On a width of 32, pattern 1 opens columns 1..28.
    w.core.openHoles(1);
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(w.fg(x, 30), (x >= 1 && x <= 28) ? 0 : 1) << x;
    // At 1300 the next step passes the closing limit and redraws row 30 as a barrier.
    w.core.setHoleCounter(1300);
    w.core.step();
    for (int x = 0; x < 32; ++x)
        EXPECT_EQ(w.fg(x, 30), 1) << x;
    // Row 31, the last row, is left as it was.
    EXPECT_EQ(w.fg(0, 31), 0) << "the last row is never written";
}
