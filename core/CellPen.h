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

/// The grain pen's shading. The colour holds shade a in bits 0..3 and shade b in bits 4..7
/// (a colour below 16 is one shade for both). Every fourth grain placed takes shade b,
/// counted by the canvas's placementCounter, which every grain tool shares and advances once
/// per grain, so the very first grain after start is a shade b grain.
class GrainPen {
  public:
    GrainPen(int colour, int& placementCounter)
        : shadeA(colour & 15), shadeB(colour >= 16 ? (colour >> 4) & 15 : colour & 15),
          counter(placementCounter) {}

    /// The value of the next grain; advances the counter, which wraps at 2^31 keeping the
    /// 1-in-4 rhythm.
    int next() {
        const int value = counter % 4 == 0 ? shadeB : shadeA;
        counter = static_cast<int>((static_cast<unsigned>(counter) + 1) & 0x7FFFFFFF);
        return value;
    }

  private:
    int shadeA;
    int shadeB;
    int& counter;
};
