/*
 * Keeps the palette entries in a heap record and turns the first count of them into a list of Qt
 * colour words at createPalette; entries set later reach that list only through another
 * createPalette.
 */
#include "canvas/Palette.h"

TPalette2::TPalette2() : logPalette(std::make_unique<LogPalette>()) {}

TPalette2::~TPalette2() = default;

void TPalette2::setEntryRGB(int index, uint8_t red, uint8_t green, uint8_t blue) {
    logPalette->entries[index] = {red, green, blue, PC_NOCOLLAPSE};
}

// 0x00332211 gives red 0x11, green 0x22, blue 0x33.
void TPalette2::setEntryColor(int index, TColor color) {
    setEntryRGB(index, static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8),
                static_cast<uint8_t>(color >> 16));
}

TColor TPalette2::getEntryColor(int index) const {
    const PaletteEntry& e = logPalette->entries[index];
    return fromQRgb(qRgb(e.red, e.green, e.blue));
}

void TPalette2::createPalette(int count) {
    // Clamped: -5 makes an empty list, 300 uses all 256.
    if (count < 0) count = 0;
    if (count > 256) count = 256;
    entryCount = count;
    logPalette->entryCount = static_cast<uint16_t>(count);
    QList<QRgb> colors(count);
    for (int i = 0; i < count; ++i) {
        const PaletteEntry& e = logPalette->entries[i];
        colors[i] = qRgb(e.red, e.green, e.blue);
    }
    paletteHandle = std::move(colors);
}
