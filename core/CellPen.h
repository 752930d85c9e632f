#pragma once
#include "core/Grytadmin.h"
#include <cstdint>

/// A drawing tool's pen as the canvas hands it over: the mode (its DrawColorMask) and the
/// colour of the button (DrawColorIndex for the left button, 0 for the right or middle one).
/// Colour 0 erases in every mode.
struct CellPen {
    TDrawMask mask = DrawForeground;
    int colour = 0;

    bool erases() const { return colour == 0; }
    /// The byte a write ORs into a cell: a background colour below 16 moves to the high half,
    /// and only the low 8 bits count, as with the freehand pen.
    uint8_t value() const {
        unsigned v = static_cast<unsigned>(colour);
        if (mask == DrawBackground && colour < 16) v <<= 4;
        return static_cast<uint8_t>(v & 0xFF);
    }
    uint8_t keepMask() const { return static_cast<uint8_t>(keepMaskOf(mask)); }
    /// The cell as the freehand pen leaves it in a mode other than DrawGryt.
    uint8_t apply(uint8_t cell) const {
        return static_cast<uint8_t>((cell & keepMask()) | value());
    }
};

/// The two shades of a grain colour: shade a in bits 0..3 and shade b in bits 4..7 (a colour
/// below 16 is one shade for both).
struct GrainShades {
    explicit GrainShades(int colour)
        : a(colour & 15), b(colour >= 16 ? (colour >> 4) & 15 : colour & 15) {}

    /// Whether cell (x, y) takes shade b when a block of cells is filled at once: one cell in
    /// four, picked by a hash of the position, so that no row or column shows a rhythm (a
    /// counter run along the rows of a block stripes it every fourth column).
    static bool secondShadeAt(int x, int y) {
        uint32_t h =
            static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
        h ^= h >> 16;
        h *= 0x7FEB352Du;
        h ^= h >> 15;
        h *= 0x846CA68Bu;
        h ^= h >> 16;
        return (h >> 30) == 0;
    }
    /// The grain value for cell (x, y) of a block.
    int at(int x, int y) const { return secondShadeAt(x, y) ? b : a; }

    int a;
    int b;
};

/// The freehand grain pen's shading. Every fourth grain placed takes shade b, counted by the
/// canvas's placementCounter, which advances once per grain the freehand pen places, so the
/// very first grain after start is a shade b grain. The shape tools shade by position instead
/// (GrainShades::at).
class GrainPen {
  public:
    GrainPen(int colour, int& placementCounter) : shades(colour), counter(placementCounter) {}

    /// The value of the next grain; advances the counter, which wraps at 2^31 keeping the
    /// 1-in-4 rhythm.
    int next() {
        const int value = counter % 4 == 0 ? shades.b : shades.a;
        counter = static_cast<int>((static_cast<unsigned>(counter) + 1) & 0x7FFFFFFF);
        return value;
    }

  private:
    GrainShades shades;
    int& counter;
};
