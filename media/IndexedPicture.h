#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

/// A colour as shown on the screen.
struct ShownColor {
    uint8_t red = 0, green = 0, blue = 0;
    friend bool operator==(const ShownColor&, const ShownColor&) = default;
};

/// The colours that the 256 values of an 8-bit pixel stand for.
using ColorTable = std::array<ShownColor, 256>;

/// 8-bit indexed pixels that stay the caller's: row y starts at pixels + y * stride, and a
/// row's width bytes are its pixels (the rest of the stride is never read).
struct IndexedPicture {
    const uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    ptrdiff_t stride = 0; // at least width

    const uint8_t* row(int y) const { return pixels + y * stride; }
};
