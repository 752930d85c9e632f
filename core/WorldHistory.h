#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

class GrytAdmin;

/// What an edit can change in a world: the cells, the grain list and the hole cycle's
/// progress. Size, colours, rule tables, texts and options are left to the world.
struct WorldSnapshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells;
    std::vector<uint32_t> grains;
    int holeRow = 0;
    int holeCounter = 0;
    int patternCountdown = 0;

    /// Heap bytes held, which is what the history's budget counts.
    size_t bytes() const { return cells.capacity() + grains.capacity() * sizeof(uint32_t); }
};

/// Undo and redo for edits of one world, as full snapshots taken before and after each edit.
/// The snapshots of both lists, and the open edit's, stay within a byte budget and a number
/// of levels; the oldest edits go first. No step is recorded: undo returns to the state
/// before the edit even when grains moved since, and redo to the state at its end.
class WorldHistory {
  public:
    static constexpr size_t kDefaultBudget = size_t{256} << 20;
    static constexpr size_t kDefaultLevels = 100;

    explicit WorldHistory(size_t budgetBytes = kDefaultBudget, size_t maxLevels = kDefaultLevels);

    /// Copies what an edit can change. False (and an empty snapshot) without cells or memory.
    static bool capture(const GrytAdmin& world, WorldSnapshot& into);
    /// Puts a snapshot back. False, changing nothing, when its size is not the world's.
    static bool restore(GrytAdmin& world, const WorldSnapshot& from);

    /// Starts an edit: the world as it is now is what undo returns to. An edit still open is
    /// ended first. Without memory within the budget the edit is not recorded.
    void beginEdit(const GrytAdmin& world);
    /// Ends the open edit: records it with the world as it is now, clears the redo list and
    /// drops the oldest edits beyond the budget. Nothing without an open edit.
    void endEdit(const GrytAdmin& world);
    /// Forgets the open edit, which wrote nothing: both lists stay as they were (unless its
    /// start had to make room in them).
    void dropEdit();
    bool editOpen() const { return open; }

    /// Restores the state before the last edit; false when there is none.
    bool undo(GrytAdmin& world);
    /// Restores the state after the last undone edit; false when there is none.
    bool redo(GrytAdmin& world);
    bool canUndo() const { return !undoList.empty(); }
    /// Not while an edit is open: ending it would clear the list.
    bool canRedo() const { return !open && !redoList.empty(); }
    size_t undoLevels() const { return undoList.size(); }
    size_t redoLevels() const { return redoList.size(); }

    /// Forgets every edit, the open one included (the world was replaced).
    void clear();
    /// Bytes held by all snapshots; never above the budget.
    size_t bytesUsed() const { return used; }
    size_t budget() const { return budgetBytes; }

  private:
    struct Edit {
        WorldSnapshot before;
        WorldSnapshot after;
        size_t bytes() const { return before.bytes() + after.bytes(); }
    };

    void dropOldestBeyond(size_t levels, size_t bytes);
    void dropRedo();

    size_t budgetBytes;
    size_t maxLevels;
    std::deque<Edit> undoList; // oldest first
    std::deque<Edit> redoList; // most recently undone last
    WorldSnapshot pending;     // the open edit's state before
    bool open = false;
    size_t used = 0;
};
