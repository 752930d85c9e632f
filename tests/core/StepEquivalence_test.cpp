// The step is written for speed. These tests hold it to a straightforward rendering of the
// rules, step by step, on worlds that reach every path: flowing and settled grains, grains at
// both ends of the array, two entries on one cell, painted-over and erased grain cells, and
// tables with moves into occupied neighbours.
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The rules as stated, one grain at a time, on copies of the cells and the grain list.
struct ReferenceWorld {
    std::vector<uint8_t> cells;
    std::vector<uint32_t> grains;
    int32_t rules[16][256];
    uint32_t width, height;

    explicit ReferenceWorld(const GrytAdmin& core)
        : cells(core.getCells(), core.getCells() + size_t(core.getWidth()) * core.getHeight()),
          width(core.getWidth()), height(core.getHeight()) {
        for (int i = 0; i < core.getGrainCount(); ++i)
            grains.push_back(core.getGrain(i));
        for (int t = 0; t < 16; ++t)
            std::memcpy(rules[t], core.ruleTable(t), sizeof rules[t]);
    }

    bool occupied(int64_t pos) const {
        if (pos < 0 || pos >= int64_t(cells.size())) return true; // missing neighbour
        return (cells[size_t(pos)] & 15) != 0;
    }

    void step(uint32_t& a, uint32_t& b) {
        const int64_t W = width, H = height;
        for (auto& entry : grains) {
            const int64_t p = entry & 0xFFFFFF;
            const uint32_t v = entry >> 24;
            const uint32_t f = cells[size_t(p)] & 15;
            int64_t cand[5] = {p, p - W, p - 1, p + 1, p + W};
            if (p < 2 * W) cand[1] = p % W + (H - 2) * W;
            if (p > (H - 2) * W) cand[4] = p % W + 2 * W;
            const int status = occupied(cand[1]) * 1 + occupied(cand[2]) * 2 +
                               occupied(cand[3]) * 4 + occupied(cand[4]) * 8;
            a += b;
            b += a;
            const int m = rules[v][status * 16 + ((a >> 16) & 15)];
            const int64_t t = cand[m];
            if (t == p || t < 0 || t >= int64_t(cells.size())) continue;
            if (f == v) cells[size_t(p)] &= 0xF0;
            cells[size_t(t)] = uint8_t((cells[size_t(t)] & 0xF0) | v);
            entry = uint32_t(t) | (entry & 0xFF000000u);
        }
    }
};

void expectSame(const ReferenceWorld& ref, const GrytAdmin& core, int stepNo) {
    ASSERT_EQ(0, std::memcmp(ref.cells.data(), core.getCells(), ref.cells.size()))
        << "cells differ after step " << stepNo;
    for (int i = 0; i < core.getGrainCount(); ++i)
        ASSERT_EQ(ref.grains[size_t(i)], core.getGrain(i)) << "grain " << i << " step " << stepNo;
}

// Runs both for a number of steps with the hole cycle off (the reference has none).
void runBoth(HeadlessWorld& world, int steps) {
    world.core.setAutoOpenHole(0);
    ReferenceWorld ref(world.core);
    gryt::setRandomState(0x12345678, 0x9ABCDEF0);
    uint32_t a = gryt::rngA, b = gryt::rngB;
    for (int s = 0; s < steps; ++s) {
        world.core.step();
        ref.step(a, b);
        ASSERT_EQ(a, gryt::rngA);
        ASSERT_EQ(b, gryt::rngB);
        expectSame(ref, world.core, s);
    }
}

TEST(StepEquivalence, DefaultSceneFlowsLikeTheRules) {
    HeadlessWorld world;
    ASSERT_TRUE(world.initSize(64, 48));
    world.core.openHoles(1); // let the store run through the barrier
    runBoth(world, 400);
}

TEST(StepEquivalence, SettledAndEnclosedGrainsLikeTheRules) {
    // A packed store: nearly every grain is walled in, which takes the skipping path.
    HeadlessWorld world;
    ASSERT_TRUE(world.initSize(64, 96));
    runBoth(world, 50);
}

TEST(StepEquivalence, ArrayEndsDuplicatesAndDamagedTablesLikeTheRules) {
    HeadlessWorld world;
    ASSERT_TRUE(world.initSize(32, 32));
    GrytAdmin& core = world.core;
    core.clearCells();
    core.resetGrains();
    const int last = 32 * 32 - 1;
    // Tables that move into occupied neighbours, including past the array ends.
    static char sideways[257], anything[257];
    for (int i = 0; i < 256; ++i) {
        sideways[i] = (i % 2) ? 'L' : 'R';
        anything[i] = "XULRD"[i % 5];
    }
    core.compileRules(12, sideways);
    core.compileRules(13, anything);
    core.addGrain(12, 0);
    core.addGrain(12, last);
    core.addGrain(13, 1);
    core.addGrain(13, last - 1);
    core.addGrain(14, 40);
    core.addGrain(15, 40); // two entries on one cell
    core.addGrain(14, 300);
    core.getCells()[300] = 0x21; // painted over
    core.addGrain(12, 500);
    core.getCells()[500] &= 0xF0; // erased
    for (int col = 2; col < 30; col += 3)
        core.addGrain(col % 2 ? 13 : 14, 30 * 32 + col);
    runBoth(world, 300);
}

} // namespace
