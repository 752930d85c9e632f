/*
 * Owns the cell memory behind a windowless GrytAdmin core. initSize allocates and attaches a new
 * block, while prepareCells stages a second block that setSize later adopts or discardCells drops,
 * so the current cells stay in place until that swap.
 */
#include "core/HeadlessWorld.h"

HeadlessWorld::HeadlessWorld() : core(this) {
    core.setNewWorldDefaults();
}

bool HeadlessWorld::initSize(int w, int h) {
    GrytAdmin::newWorldSize(w, h);
    if (!GrytAdmin::sizeFits(w, h)) return false;
    auto fresh = gryt::LargeArray<uint8_t>::make(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (!fresh) return false;
    // Detached first, so the core never holds a pointer to the old block while the assignment
    // below frees it.
    core.attachCells(nullptr, 0, 0);
    cells = std::move(fresh);
    core.attachCells(cells.get(), w, h);
    core.initWorld();
    return true;
}

uint8_t* HeadlessWorld::prepareCells(int w, int h) {
    preparedCells.reset();
    if (w <= 0 || h <= 0 || !GrytAdmin::sizeFits(w, h)) return nullptr;
    preparedCells =
        gryt::LargeArray<uint8_t>::make(static_cast<size_t>(w) * static_cast<size_t>(h));
    return preparedCells.get();
}

void HeadlessWorld::setSize() {
    cells = std::move(preparedCells);
}

void HeadlessWorld::discardCells() {
    preparedCells.reset();
}
