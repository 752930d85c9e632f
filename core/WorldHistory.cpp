#include "core/WorldHistory.h"
#include "core/Grytadmin.h"
#include <cstring>
#include <new>
#include <utility>

namespace {

// What a snapshot of the world as it is now will hold.
size_t snapshotBytes(const GrytAdmin& world) {
    if (!world.getCells()) return 0;
    return static_cast<size_t>(world.getWidth()) * static_cast<size_t>(world.getHeight()) +
           static_cast<size_t>(world.getGrainCount()) * sizeof(uint32_t);
}

} // namespace

WorldHistory::WorldHistory(size_t budgetBytes, size_t maxLevels)
    : budgetBytes(budgetBytes), maxLevels(maxLevels > 0 ? maxLevels : 1) {}

bool WorldHistory::capture(const GrytAdmin& world, WorldSnapshot& into) {
    into = WorldSnapshot();
    const uint8_t* cells = world.getCells();
    if (!cells) return false;
    const size_t count = static_cast<size_t>(world.getWidth()) * world.getHeight();
    try {
        into.cells.assign(cells, cells + count);
        into.grains.resize(static_cast<size_t>(world.getGrainCount()));
    } catch (const std::bad_alloc&) {
        into = WorldSnapshot();
        return false;
    }
    for (size_t i = 0; i < into.grains.size(); ++i)
        into.grains[i] = world.getGrain(static_cast<int>(i));
    into.width = world.getWidth();
    into.height = world.getHeight();
    into.holeRow = world.getHoleRow();
    into.holeCounter = world.getHoleCounter();
    into.patternCountdown = world.getPatternCountdown();
    return true;
}

bool WorldHistory::restore(GrytAdmin& world, const WorldSnapshot& from) {
    uint8_t* cells = world.getCells();
    if (!cells || from.width != world.getWidth() || from.height != world.getHeight() ||
        from.cells.size() != static_cast<size_t>(from.width) * from.height)
        return false;
    world.resetGrains();
    for (const uint32_t entry : from.grains)
        world.addGrain(static_cast<int>(entry >> 24), static_cast<int>(entry & 0xFFFFFF));
    // After the grains: adding one writes its cell, and the cells must be the snapshot's.
    std::memcpy(cells, from.cells.data(), from.cells.size());
    world.setHoleRow(from.holeRow);
    world.setHoleCounter(from.holeCounter);
    world.setPatternCountdown(from.patternCountdown);
    return static_cast<size_t>(world.getGrainCount()) == from.grains.size();
}

void WorldHistory::beginEdit(const GrytAdmin& world) {
    if (open) endEdit(world);
    const size_t need = snapshotBytes(world);
    if (need == 0) return;
    // Room for this edit's two snapshots; the one after is about as large as the one before.
    // The undone edits stay while there is room: an edit that writes nothing keeps them.
    if (used + 2 * need > budgetBytes) dropRedo();
    dropOldestBeyond(maxLevels, 2 * need);
    if (used + 2 * need > budgetBytes || !capture(world, pending)) {
        // An edit that cannot be taken back: older ones could not be reached past it either.
        clear();
        return;
    }
    used += pending.bytes();
    open = true;
}

void WorldHistory::dropEdit() {
    if (!open) return;
    open = false;
    used -= pending.bytes();
    pending = WorldSnapshot();
}

void WorldHistory::endEdit(const GrytAdmin& world) {
    if (!open) return;
    open = false;
    Edit edit;
    edit.before = std::move(pending);
    pending = WorldSnapshot();
    used -= edit.before.bytes();
    dropRedo(); // a new edit makes the undone ones unreachable
    const size_t need = edit.before.bytes() + snapshotBytes(world);
    dropOldestBeyond(maxLevels - 1, need);
    if (used + need > budgetBytes || !capture(world, edit.after)) {
        clear();
        return;
    }
    used += edit.bytes();
    undoList.push_back(std::move(edit));
}

bool WorldHistory::undo(GrytAdmin& world) {
    if (open) endEdit(world);
    if (undoList.empty()) return false;
    if (!restore(world, undoList.back().before)) {
        clear(); // snapshots of another world
        return false;
    }
    redoList.push_back(std::move(undoList.back()));
    undoList.pop_back();
    return true;
}

bool WorldHistory::redo(GrytAdmin& world) {
    if (open) endEdit(world);
    if (redoList.empty()) return false;
    if (!restore(world, redoList.back().after)) {
        clear();
        return false;
    }
    undoList.push_back(std::move(redoList.back()));
    redoList.pop_back();
    return true;
}

void WorldHistory::clear() {
    undoList.clear();
    redoList.clear();
    pending = WorldSnapshot();
    open = false;
    used = 0;
}

void WorldHistory::dropOldestBeyond(size_t levels, size_t bytes) {
    while (!undoList.empty() && (undoList.size() > levels || used + bytes > budgetBytes)) {
        used -= undoList.front().bytes();
        undoList.pop_front();
    }
}

void WorldHistory::dropRedo() {
    for (const Edit& edit : redoList)
        used -= edit.bytes();
    redoList.clear();
}
