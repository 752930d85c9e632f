/*
 * Drives a HeadlessWorld the way the window does, through random steps, multi-segment drags,
 * rectangle edits and rule changes, and tells a gryt::Timeline of each. After every recorded
 * position it stores a Moment of all the state a step reads. The tests then show positions through
 * the timeline and compare them with those moments byte for byte, and step on from shown positions
 * to check the results match the first pass. They also check that recording after going back drops
 * the later positions, that the byte budget holds while the oldest positions are dropped, that a
 * zero budget records nothing, and that an excerpt plays on another thread.
 */
#include "core/CellPen.h"
#include "core/HeadlessWorld.h"
#include "core/Random.h"
#include "core/Shapes.h"
#include "core/Timeline.h"
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <thread>
#include <vector>

using gryt::Timeline;

namespace {

// Everything a step depends on, for comparing a rebuilt world with the first pass.
struct Moment {
    std::vector<uint8_t> cells;
    std::vector<uint32_t> grains;
    std::vector<int32_t> rules;
    int holeRow = 0, holeCounter = 0, patternCountdown = 0, autoOpenHole = 0;
    uint32_t rngA = 0, rngB = 0;
    // Kept in the moment because Driver::step shuffles before stepping when it is set, so equal
    // bytes with a different flag would step differently.
    bool shufflePending = false;
    // The defaulted comparison goes member by member and is what ASSERT_EQ uses; PrintTo supplies
    // the failure text.
    bool operator==(const Moment&) const = default;
};

// Which parts differ, for a readable failure.
void PrintTo(const Moment& m, std::ostream* out) {
    // A low nibble of 1 counts as a wall and 12..15 as a grain cell, which summarises the cells
    // without dumping them.
    size_t walls = 0, grainCells = 0;
    for (uint8_t c : m.cells) {
        walls += (c & 15) == 1;
        grainCells += (c & 15) >= 12;
    }
    // Multiplying by 31 makes the sum depend on order, so a reordered grain list prints a
    // different number.
    uint64_t sum = 0;
    for (size_t i = 0; i < m.grains.size(); ++i)
        sum = sum * 31 + m.grains[i];
    *out << "{walls " << walls << ", grain cells " << grainCells << ", grains " << m.grains.size()
         << " #" << sum << ", hole " << m.holeRow << "/" << m.holeCounter << "/"
         << m.patternCountdown << ", auto " << m.autoOpenHole << ", rng " << m.rngA << "/" << m.rngB
         << ", pending " << m.shufflePending << "}";
}

// The flag is passed in because the driver holds it, not the world; the rule tables are laid end
// to end, kRuleEntries each.
Moment momentOf(const GrytAdmin& w, bool shufflePending) {
    Moment m;
    m.cells.assign(w.getCells(), w.getCells() + size_t(w.getWidth()) * w.getHeight());
    m.grains.assign(w.grainList(), w.grainList() + w.getGrainCount());
    for (int t = 0; t < GrytAdmin::kRuleTables; ++t)
        m.rules.insert(m.rules.end(), w.ruleTable(t), w.ruleTable(t) + GrytAdmin::kRuleEntries);
    m.holeRow = w.getHoleRow();
    m.holeCounter = w.getHoleCounter();
    m.patternCountdown = w.getPatternCountdown();
    m.autoOpenHole = w.getAutoOpenHole();
    // The generator state is global, so it is read from gryt rather than from w.
    m.rngA = gryt::rngA;
    m.rngB = gryt::rngB;
    m.shufflePending = shufflePending;
    return m;
}

// A world driven as the window drives it: steps with a shuffle first after additions, freehand
// drags that span steps, edits made at once, rule changes; the timeline told of each.
struct Driver {
    HeadlessWorld world;
    Timeline timeline;
    // Set when a write added grains, and cleared when the next step shuffles them first.
    bool pending = false;
    // A simulated clock that advances 7 per step and is given to the timeline with each record.
    uint32_t ms = 0;
    // Passed by reference to every strokeSegment, so the count carries on from one segment and one
    // drag to the next.
    int placement = 0;
    std::map<int64_t, Moment> firstPass; // the world at each position, drags on it included
    std::map<int64_t, Moment> stepped;   // the world right after each step

    // The seed is fixed before initSize so each run builds and steps identically; with a zero
    // budget the timeline stays empty and remember stores nothing.
    Driver(int w, int h, size_t budget) : timeline(budget) {
        gryt::setRandomState(257, 1023);
        world.initSize(w, h);
        timeline.start(world.core, pending, ms);
        remember();
    }
    GrytAdmin& core() { return world.core; }
    void remember() {
        if (!timeline.empty()) firstPass[timeline.newest()] = momentOf(core(), pending);
    }
    void step() {
        // The shuffle runs and is recorded before the step, so a replay meets it at the same
        // point.
        if (pending) {
            core().shuffleGrains();
            pending = false;
            timeline.recordShuffle();
        }
        core().step();
        ms += 7;
        timeline.recordStep(core(), ms, 100'000);
        remember();
        // Taken with the flag false because any shuffle has already run; the first test compares
        // re-stepped worlds against it.
        stepped[timeline.newest()] = momentOf(core(), false);
    }
    // One write of a drag from a to b; the first starts a position.
    void stroke(int x1, int y1, int x2, int y2, const CellPen& pen, int size, bool first) {
        const int before = core().getGrainCount();
        const CellEdit done = strokeSegment(core(), x1, y1, x2, y2, pen, size, placement);
        // A segment that wrote nothing adds no position and leaves pending unchanged.
        if (!done.wrote()) return;
        if (done.grainsAdded > 0) pending = true;
        // This is the segment's box grown by size + 1 on every side: (5,10) to (8,10) with size 2
        // gives corners (2,7) and (11,13).
        const CellArea area =
            CellArea::fromCorners(std::min(x1, x2) - size - 1, std::min(y1, y2) - size - 1,
                                  std::max(x1, x2) + size + 1, std::max(y1, y2) + size + 1);
        // The grain count from before is passed only when nothing was removed, 0 otherwise; first
        // opens the drag's position, and later segments join it even after steps.
        timeline.recordStroke(core(), {area}, done.grainsRemoved > 0 ? 0 : before, pending, first,
                              ms);
        remember();
    }
    void edit(int x1, int y1, int x2, int y2, const CellPen& pen) {
        const CellEdit done = fillRectangle(core(), x1, y1, x2, y2, pen);
        if (!done.wrote()) return;
        if (done.grainsAdded > 0) pending = true;
        timeline.recordEdit(core(), pending, ms);
        remember();
    }
    // Calls copyRules with table and 1 + table % 3 (table 5 gives 3), then records the change as
    // an edit.
    void rules(int table) {
        core().copyRules(table, 1 + table % 3);
        timeline.recordEdit(core(), pending, ms);
        remember();
    }
    Moment shownAt(int64_t position) {
        // The moment takes whatever flag show leaves here, so comparing it with firstPass also
        // checks the pending flag.
        bool shownPending = true;
        EXPECT_TRUE(timeline.show(position, core(), shownPending)) << position;
        return momentOf(core(), shownPending);
    }
};

// Random steps, drags spanning steps (pen, grains, eraser) and edits, on a small world.
void runRandomly(Driver& d, int actions, unsigned seed) {
    std::mt19937 random(seed);
    const int w = d.core().getWidth(), h = d.core().getHeight();
    for (int i = 0; i < actions; ++i) {
        // Values 0..11 step (60%), 12..15 drag (20%), 16..18 edit a rectangle (15%), and 19
        // changes rules.
        const int what = static_cast<int>(random() % 20);
        const int x = static_cast<int>(random() % w), y = static_cast<int>(random() % h);
        if (what < 12) {
            d.step();
        } else if (what < 16) {
            static const CellPen pens[] = {
                {DrawForeground, 1}, {DrawGryt, 12}, {DrawGryt, 0}, {DrawBackground, 3}};
            const CellPen pen = pens[random() % 4];
            int px = x, py = y;
            for (int seg = 0; seg < 6; ++seg) {
                // Each segment moves -4..4 on each axis, clamped inside the world.
                const int nx = std::clamp(px + static_cast<int>(random() % 9) - 4, 0, w - 1);
                const int ny = std::clamp(py + static_cast<int>(random() % 9) - 4, 0, h - 1);
                d.stroke(px, py, nx, ny, pen, 3, seg == 0);
                if (random() % 2) d.step(); // the drag goes on while the world runs
                px = nx;
                py = ny;
            }
        } else if (what < 19) {
            static const CellPen pens[] = {{DrawGryt, 14}, {DrawForeground, 0}, {DrawGryt, 0}};
            // A 7 by 5 rectangle from (x,y), which may stick out past the right or bottom edge.
            d.edit(x, y, x + 6, y + 4, pens[random() % 3]);
        } else {
            d.rules(static_cast<int>(random() % 16));
        }
    }
}

} // namespace

TEST(Timeline, EveryKeptPositionIsRebuiltExactlyAndStepsOnAsTheFirstTime) {
    Driver d(64, 48, size_t{64} << 20);
    runRandomly(d, 3000, 1);
    // Waits for compression, so the shows below read positions as stored after it.
    d.timeline.waitUntilCompressed();
    ASSERT_EQ(d.timeline.oldest(), 0); // all kept
    // One first-pass moment per position, numbered 0 to newest.
    ASSERT_EQ(static_cast<size_t>(d.timeline.newest() + 1), d.firstPass.size());

    // Back through every position, newest to oldest, then a random order.
    for (int64_t p = d.timeline.newest(); p >= d.timeline.oldest(); --p)
        ASSERT_EQ(d.shownAt(p), d.firstPass[p]) << "position " << p;
    std::mt19937 random(7);
    for (int i = 0; i < 300; ++i) {
        const int64_t p = random() % (d.timeline.newest() + 1);
        ASSERT_EQ(d.shownAt(p), d.firstPass[p]) << "position " << p;
    }
    // Steps on from a past position give the first pass's bytes wherever a step followed.
    int checked = 0;
    for (int64_t p = 0; p < d.timeline.newest(); ++p) {
        // Only a position followed by a step has a stepped moment to compare with.
        if (d.timeline.kindAt(p + 1) != gryt::PositionKind::Step) continue;
        d.shownAt(p);
        // Showing does not touch the driver's flag, so the first pass's flag is restored to
        // shuffle exactly as it did then.
        d.pending = d.firstPass[p].shufflePending;
        if (d.pending) {
            d.core().shuffleGrains();
            d.pending = false;
        }
        d.core().step();
        ASSERT_EQ(momentOf(d.core(), false), d.stepped[p + 1]) << "step after " << p;
        ++checked;
    }
    // About 60% of 3000 actions are steps, plus steps inside drags, so well over 1000 checks are
    // expected.
    EXPECT_GT(checked, 1000);
}

TEST(Timeline, ADragThatSpansStepsIsRebuiltAtEveryPositionItSpans) {
    Driver d(40, 40, size_t{8} << 20);
    for (int i = 0; i < 5; ++i)
        d.step();
    const int64_t before = d.timeline.newest();
    d.stroke(5, 10, 8, 10, {DrawForeground, 1}, 2, true);
    d.step();
    d.stroke(8, 10, 20, 12, {DrawForeground, 1}, 2, false); // belongs to the step before
    d.step();
    d.stroke(20, 12, 30, 30, {DrawGryt, 12}, 3, false);
    d.step();
    d.step();
    EXPECT_EQ(d.timeline.kindAt(before + 1), gryt::PositionKind::Stroke);
    // Three segments with steps between them still make one edit position, the one after before.
    EXPECT_EQ(d.timeline.editsBetween(before, d.timeline.newest()),
              std::vector<int64_t>{before + 1});
    for (int64_t p = d.timeline.newest(); p >= before; --p)
        EXPECT_EQ(d.shownAt(p), d.firstPass[p]) << "position " << p;
}

TEST(Timeline, BackFromJustAfterAnEditShowsTheWorldJustBeforeIt) {
    Driver d(40, 40, size_t{8} << 20);
    d.step();
    // Captured before the edit, pending flag included, to compare with the shown position newest −
    // 1.
    const Moment before = momentOf(d.core(), d.pending);
    d.edit(3, 3, 20, 20, {DrawGryt, 14});
    EXPECT_EQ(d.timeline.kindAt(d.timeline.newest()), gryt::PositionKind::Edit);
    EXPECT_EQ(d.shownAt(d.timeline.newest() - 1), before);
}

TEST(Timeline, RecordingFromAPastPositionDropsThePositionsAfterIt) {
    Driver d(40, 40, size_t{8} << 20);
    for (int i = 0; i < 30; ++i)
        d.step();
    d.shownAt(10);
    EXPECT_EQ(d.timeline.shown(), 10);
    EXPECT_EQ(d.timeline.newest(), 30); // scrubbing keeps the span
    d.shownAt(30);
    d.shownAt(10);
    // Restores the flag that position 10 had, so the step matches a recording made from there.
    d.pending = d.firstPass[10].shufflePending;
    d.step();
    // Stepping from position 10 drops 11..30 and records a new position 11.
    EXPECT_EQ(d.timeline.newest(), 11);
    EXPECT_TRUE(d.timeline.showsNewest());
    // First-pass entries past 11 belong to the dropped future, and the steps below record them
    // again.
    d.firstPass.erase(d.firstPass.upper_bound(11), d.firstPass.end());
    for (int i = 0; i < 20; ++i)
        d.step();
    for (int64_t p = 0; p <= d.timeline.newest(); ++p)
        ASSERT_EQ(d.shownAt(p), d.firstPass[p]) << "position " << p;
}

TEST(Timeline, TheBudgetDropsTheOldestPastAndIsNeverExceeded) {
    // 400 KiB on a 120 by 100 world forces the oldest positions to be dropped.
    const size_t budget = 400 << 10;
    Driver d(120, 100, budget);
    int64_t oldest = 0;
    int afterFirstDrop = 0;
    for (int i = 0; i < 100000 && afterFirstDrop < 3000; ++i) {
        // Every 500 steps the rectangle is filled with grains of 12, except when i is a multiple
        // of 1000 (0, 1000, …), when it is erased.
        if (i % 500 == 0) d.edit(10, 10, 60, 30, {DrawGryt, i % 1000 ? 12 : 0});
        d.step();
        if (i % 250 == 0) d.timeline.waitUntilCompressed();
        ASSERT_LE(d.timeline.bytesUsed(), budget);
        // The oldest kept position never moves back.
        ASSERT_GE(d.timeline.oldest(), oldest);
        oldest = d.timeline.oldest();
        // The loop ends 3000 steps after the first drop, or after 100000 steps.
        if (oldest > 0) ++afterFirstDrop;
    }
    d.timeline.waitUntilCompressed();
    EXPECT_LE(d.timeline.bytesUsed(), budget);
    ASSERT_GT(d.timeline.oldest(), 0);
    EXPECT_GT(d.timeline.newest() - d.timeline.oldest(), 100);
    // A stride of 97 samples the kept span without showing every position.
    for (int64_t p = d.timeline.oldest(); p <= d.timeline.newest(); p += 97)
        ASSERT_EQ(d.shownAt(p), d.firstPass[p]) << "position " << p;
}

TEST(Timeline, ATimelineSwitchedOffRecordsNothing) {
    // A zero budget switches the timeline off.
    Driver d(40, 40, 0);
    for (int i = 0; i < 20; ++i)
        d.step();
    d.edit(3, 3, 20, 20, {DrawGryt, 14});
    EXPECT_FALSE(d.timeline.isOn());
    EXPECT_TRUE(d.timeline.empty());
    EXPECT_EQ(d.timeline.bytesUsed(), 0u);
    bool pending = false;
    EXPECT_FALSE(d.timeline.show(0, d.core(), pending));
}

TEST(Timeline, AnExcerptPlaysOnAnotherThreadWithoutTouchingThisThreadsGenerator) {
    Driver d(48, 48, size_t{8} << 20);
    for (int i = 0; i < 200; ++i)
        d.step();
    d.timeline.waitUntilCompressed();
    // Positions 150 to 180 inclusive, which is why 31 moments are expected.
    const gryt::TimelineExcerpt part = d.timeline.excerpt(150, 180);
    // This thread's generator before play, which must still hold after the other thread has
    // played.
    const uint32_t a = gryt::rngA, b = gryt::rngB;
    std::vector<Moment> seen;
    std::thread player([&] {
        HeadlessWorld other;
        other.initSize(48, 48);
        std::string error;
        EXPECT_TRUE(part.play(
            other.core,
            [&](int64_t) {
                // Recorded with the flag false, so the expected moments clear shufflePending to
                // match.
                seen.push_back(momentOf(other.core, false));
                return true;
            },
            error));
    });
    player.join();
    EXPECT_EQ(gryt::rngA, a);
    EXPECT_EQ(gryt::rngB, b);
    ASSERT_EQ(seen.size(), 31u);
    for (int64_t p = 150; p <= 180; ++p) {
        Moment expected = d.firstPass[p];
        expected.shufflePending = false;
        EXPECT_EQ(seen[static_cast<size_t>(p - 150)], expected) << p;
        // The excerpt keeps each position's time as the timeline recorded it.
        EXPECT_EQ(part.timeAt(p), d.timeline.timeAt(p));
    }
}
