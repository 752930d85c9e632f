#pragma once
// Colours for the tests of the GIF writers, and the form in which DecodedGif gives them back.
#include "media/IndexedPicture.h"
#include <cstdint>

/// 256 different colours, a different set for each seed.
inline ColorTable colorTable(int seed) {
    ColorTable colors;
    for (int i = 0; i < 256; ++i)
        colors[i] = {uint8_t(i), uint8_t(seed), uint8_t(255 - i)};
    return colors;
}

/// A colour as 0xRRGGBB, as a decoded screen holds it.
inline uint32_t rgbOf(const ShownColor& c) {
    return uint32_t{c.red} << 16 | uint32_t{c.green} << 8 | c.blue;
}
