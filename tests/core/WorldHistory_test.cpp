/*
 * Checks an undo history built from whole-world snapshots, taken when an edit opens with beginEdit
 * and when it closes with endEdit; undo and redo put one of them back, as captureState shows. The
 * helpers build a walled scene and record one edit as a wall stroke plus a step. The tests cover
 * restoring after grains moved on, redo clearing, dropped edits, eviction by byte budget and by
 * level count, an edit too large to keep, and a snapshot offered to a world of another size.
 */
#include "core/WorldHistory.h"
#include "tests/support/TestWorld.h"
#include <gtest/gtest.h>

namespace {

// A few grains on a walled world, with the hole cycle somewhere in its course.
void scene(TestWorld& w) {
    w.outline();
    // Odd x gives value 12 and even x gives 14, so six grains alternate along row 4 from x = 3 to
    // 8.
    for (int x = 3; x < 9; ++x)
        w.core.addGrainAt(x % 2 ? 12 : 14, x, 4);
    // Non-zero counter and countdown values let undo show that it gives them back rather than
    // leaving the later ones.
    w.core.setHoleCounter(77);
    w.core.setPatternCountdown(3);
}

// One edit: a wall stroke, then steps, as a drag over a running world would give.
void strokeAndStep(TestWorld& w, WorldHistory& h, int row) {
    h.beginEdit(w.core);
    w.core.stampLine(2, row, 20, row, 1, 1, 0xF0);
    // The step runs while the edit is still open, so the after snapshot includes the grains'
    // movement, and redo must return exactly that.
    w.core.step();
    h.endEdit(w.core);
}

} // namespace

TEST(WorldHistory, UndoAndRedoGiveBackTheWorldBeforeAndAfterEvenWhenGrainsMovedSince) {
    TestWorld w(32, 32);
    scene(w);
    WorldHistory h;
    const WorldState before = captureState(w.core);
    strokeAndStep(w, h, 20);
    const WorldState after = captureState(w.core);
    for (int i = 0; i < 5; ++i)
        w.core.step(); // grains move on after the edit

    // Five steps have moved grains since endEdit, so undo cannot rely on the world still matching
    // the after snapshot; it must give back the before state in full.
    ASSERT_TRUE(h.undo(w.core));
    EXPECT_EQ(captureState(w.core).cells, before.cells);
    EXPECT_EQ(captureState(w.core).grains, before.grains);
    EXPECT_EQ(w.core.getHoleCounter(), before.holeCounter);
    EXPECT_EQ(w.core.getPatternCountdown(), before.patternCountdown);
    EXPECT_FALSE(h.canUndo());
    EXPECT_TRUE(h.canRedo());

    w.core.step();
    ASSERT_TRUE(h.redo(w.core));
    EXPECT_EQ(captureState(w.core).cells, after.cells);
    EXPECT_EQ(captureState(w.core).grains, after.grains);
    EXPECT_EQ(w.core.getHoleCounter(), after.holeCounter);
    EXPECT_FALSE(h.canRedo());
    EXPECT_FALSE(h.redo(w.core));
}

TEST(WorldHistory, ANewEditClearsTheRedoList) {
    TestWorld w(32, 32);
    scene(w);
    WorldHistory h;
    strokeAndStep(w, h, 20);
    strokeAndStep(w, h, 22);
    ASSERT_TRUE(h.undo(w.core));
    ASSERT_TRUE(h.canRedo());
    // At this point one edit is undone, so undoLevels is 1 and redoLevels is 1; the new edit
    // empties redo and brings undoLevels to 2.
    strokeAndStep(w, h, 24);
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undoLevels(), 2u);
}

// An edit that wrote nothing is dropped: no step, no snapshot kept, and Redo stays.
TEST(WorldHistory, ADroppedEditKeepsBothListsAndItsMemory) {
    TestWorld w(32, 32);
    scene(w);
    WorldHistory h;
    strokeAndStep(w, h, 20);
    ASSERT_TRUE(h.undo(w.core));
    const size_t used = h.bytesUsed();
    h.beginEdit(w.core);
    EXPECT_FALSE(h.canRedo()) << "not while an edit is open";
    // dropEdit closes the open edit and keeps nothing, so bytesUsed returns to its value before
    // beginEdit and the one redo entry is usable again.
    h.dropEdit();
    EXPECT_FALSE(h.editOpen());
    EXPECT_EQ(h.bytesUsed(), used);
    EXPECT_EQ(h.undoLevels(), 0u);
    EXPECT_EQ(h.redoLevels(), 1u);
    EXPECT_TRUE(h.redo(w.core));
}

TEST(WorldHistory, TheBudgetDropsTheOldestEditsAndIsNeverExceeded) {
    TestWorld w(32, 32);
    scene(w);
    // Room for three edits of this world: two snapshots each.
    const size_t snapshot = 32 * 32 + sizeof(uint32_t) * w.core.getGrainCount();
    // A snapshot is 1024 cell bytes plus 4 bytes per grain, and each edit keeps two. Six and a
    // half snapshots hold three edits; a fourth would need eight.
    WorldHistory h(3 * 2 * snapshot + snapshot / 2);
    std::vector<std::vector<uint8_t>> befores;
    for (int i = 0; i < 6; ++i) {
        befores.push_back(w.cellBytes());
        strokeAndStep(w, h, 10 + 2 * i);
        EXPECT_LE(h.bytesUsed(), h.budget());
    }
    EXPECT_EQ(h.undoLevels(), 3u);
    for (int i = 5; i >= 3; --i) {
        ASSERT_TRUE(h.undo(w.core));
        EXPECT_EQ(w.cellBytes(), befores[i]) << "edit " << i;
    }
    EXPECT_FALSE(h.undo(w.core)) << "the three oldest edits were dropped";
}

TEST(WorldHistory, TheLevelLimitDropsTheOldest) {
    TestWorld w(32, 32);
    scene(w);
    WorldHistory h(WorldHistory::kDefaultBudget, 4);
    for (int i = 0; i < 7; ++i)
        strokeAndStep(w, h, 4 + 2 * i);
    EXPECT_EQ(h.undoLevels(), 4u);
}

TEST(WorldHistory, TheDefaultKeepsTwentyLevelsOfAFullWorldOfTheStartingSize) {
    // 240 × 260 = 62400 cells, each with a grain; counted as in the budget test, one snapshot is
    // 62400 + 4 × 62400 = 312000 bytes, and twenty edits of two snapshots each come to 12,480,000
    // bytes.
    TestWorld w(240, 260);
    for (int y = 0; y < 260; ++y)
        for (int x = 0; x < 240; ++x)
            w.core.addGrainAt(12, x, y);
    WorldHistory h;
    for (int i = 0; i < 20; ++i) {
        h.beginEdit(w.core);
        w.core.stamp(10, 10 + i, 3, 1, 0xF0);
        h.endEdit(w.core);
    }
    EXPECT_EQ(h.undoLevels(), 20u);
    EXPECT_LE(h.bytesUsed(), size_t{256} << 20);
}

TEST(WorldHistory, AnEditLargerThanTheBudgetIsNotKeptAndOlderOnesGoToo) {
    TestWorld w(32, 32);
    scene(w);
    // A 4096-byte budget holds the first edit of the small scene, two snapshots of 1024 cells plus
    // a few grains. With up to 600 more grains added below, the next edit no longer fits.
    WorldHistory h(4 * 32 * 32);
    strokeAndStep(w, h, 10);
    ASSERT_TRUE(h.canUndo());
    for (int x = 1; x < 31; ++x) // the grain list outgrows the budget
        for (int y = 10; y < 30; ++y)
            w.core.addGrainAt(12, x, y);
    const std::vector<uint8_t> cells = w.cellBytes();
    strokeAndStep(w, h, 12);
    // The edit that is too large is not kept, and the earlier edit is evicted as well, which
    // brings bytesUsed to 0; the stroke itself stays in the world.
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.bytesUsed(), 0u);
    EXPECT_FALSE(h.undo(w.core));
    EXPECT_NE(w.cellBytes(), cells) << "the edit itself stays";
}

TEST(WorldHistory, SnapshotsOfAnotherSizeAreRefusedAndForgotten) {
    TestWorld w(32, 32);
    scene(w);
    WorldHistory h;
    strokeAndStep(w, h, 10);
    TestWorld other(36, 32);
    const std::vector<uint8_t> cells = other.cellBytes();
    // The snapshot belongs to a 32 × 32 world, so the 36 × 32 world refuses it, keeps its cells
    // and drops it from the history, which is why canUndo turns false.
    EXPECT_FALSE(h.undo(other.core));
    EXPECT_EQ(other.cellBytes(), cells);
    EXPECT_FALSE(h.canUndo());
}
