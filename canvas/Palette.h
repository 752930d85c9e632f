#pragma once
#include <QList>
#include <QRgb>
#include <cstdint>
#include <memory>
#include <optional>

/// A colour value: red in bits 0..7, green 8..15, blue 16..23. Bits 24..31 are carried along
/// where a value is stored verbatim, but never shown.
using TColor = uint32_t;

/// A colour value as Qt's colour word.
inline QRgb toQRgb(TColor color) {
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
/// Qt's colour word as a colour value (bits 24..31 clear).
inline TColor fromQRgb(QRgb rgb) {
    return TColor(qRed(rgb)) | TColor(qGreen(rgb)) << 8 | TColor(qBlue(rgb)) << 16;
}

/// The flag every palette entry carries: the entry is not merged with a system colour.
constexpr uint8_t PC_NOCOLLAPSE = 4;

/// The logical palette of the world: 256 entries of red, green, blue and flags, from which
/// the image's colour table is built. No index checks here; the canvas checks ranges.
class TPalette2 {
  public:
    struct PaletteEntry {
        uint8_t red = 0, green = 0, blue = 0, flags = 0;
    };
    /// The record a platform palette is made from.
    struct LogPalette {
        uint16_t version = 0x300;
        uint16_t entryCount = 0;
        PaletteEntry entries[256];
    };

    TPalette2();
    ~TPalette2();
    TPalette2(const TPalette2&) = delete;
    TPalette2& operator=(const TPalette2&) = delete;

    void setEntryRGB(int index, uint8_t red, uint8_t green, uint8_t blue);
    /// Writes bits 0..23 of color into entry index; the upper byte is dropped.
    void setEntryColor(int index, TColor color);
    TColor getEntryColor(int index) const;
    /// Makes the display palette from the first count entries, replacing the previous one.
    void createPalette(int count);

    int getEntryCount() const { return entryCount; }
    /// The display palette made by the last createPalette, or none before the first.
    const QList<QRgb>* getPaletteHandle() const {
        return paletteHandle ? &*paletteHandle : nullptr;
    }

  private:
    int entryCount = 0;
    // A true-colour display has no hardware palette: the "platform palette" is the list of
    // colours the entries stood for when it was made.
    std::optional<QList<QRgb>> paletteHandle;
    std::unique_ptr<LogPalette> logPalette;
};
