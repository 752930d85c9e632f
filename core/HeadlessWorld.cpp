#include "core/HeadlessWorld.h"

namespace {

// The colours a canvas gives its named slots when it is constructed (stored without the
// palette-relative marker). Foreground slot s covers entries s + 16k; slot 0 is entry 0 only.
void writeForeSlot(GrytAdmin& core, int slot, uint32_t color) {
    if (slot == 0) {
        core.setColor(0, color);
        return;
    }
    for (int k = 0; k < 16; ++k)
        core.setColor(slot + 16 * k, color);
}

} // namespace

HeadlessWorld::HeadlessWorld() : core(this) {
    core.setUserDrawing(1);
    core.setPenWidth(2);
    core.setEraserWidth(4);
    writeForeSlot(core, 0, 0x000000);
    writeForeSlot(core, 1, 0x808080);
    writeForeSlot(core, 12, 0xFFFFFF);
    writeForeSlot(core, 13, 0x808080);
    writeForeSlot(core, 14, 0xFFFF00);
    writeForeSlot(core, 15, 0xFF0000);
    core.setColor(16, 0xFF0000); // background slot 1
}

bool HeadlessWorld::initSize(int w, int h) {
    if (w < 32) w = 32;
    w &= ~3;
    if (h < 32) h = 32;
    if (!GrytAdmin::sizeFits(w, h)) return false;
    auto fresh = gryt::LargeArray<uint8_t>::make(static_cast<size_t>(w) * static_cast<size_t>(h));
    if (!fresh) return false;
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
