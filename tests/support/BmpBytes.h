#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

/// Hand-made BMP files for reader tests: a sound file to start from, and field writers to
/// damage it.
namespace bmpBytes {

inline void put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
inline void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

/// Offsets of the fields tests damage.
enum Field : size_t {
    pixelOffset = 10,
    headerSize = 14,
    width = 18,
    height = 22,
    planes = 26,
    bitsPerPixel = 28,
    compression = 30,
    coloursUsed = 46,
};

/// An uncompressed bottom-up BMP with a 40-byte header. Up to 8 bits per pixel it has a full
/// grey palette and every pixel is value 1; at 24 and 32 bits every pixel is colour rgb
/// (0xRRGGBB).
inline std::vector<uint8_t> make(int w, int h, int bits, uint32_t rgb = 0x808080) {
    const size_t palette = bits <= 8 ? (size_t{1} << bits) * 4 : 0;
    const size_t stride = (static_cast<size_t>(w) * bits + 31) / 32 * 4;
    const size_t offset = 54 + palette;
    std::vector<uint8_t> b(offset + stride * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, static_cast<uint32_t>(b.size()));
    put32(b, pixelOffset, static_cast<uint32_t>(offset));
    put32(b, headerSize, 40);
    put32(b, width, static_cast<uint32_t>(w));
    put32(b, height, static_cast<uint32_t>(h));
    put16(b, planes, 1);
    put16(b, bitsPerPixel, static_cast<uint32_t>(bits));
    for (size_t i = 0; i < palette / 4; ++i) {
        const auto grey = static_cast<uint8_t>(i * 255 / (palette / 4 - 1 ? palette / 4 - 1 : 1));
        b[54 + 4 * i] = b[55 + 4 * i] = b[56 + 4 * i] = grey;
    }
    for (int y = 0; y < h; ++y) {
        uint8_t* row = b.data() + offset + stride * y;
        for (int x = 0; x < w; ++x) {
            if (bits <= 8) {
                const int bit = x * bits; // value 1 in the pixel's most significant place last
                row[bit / 8] |= static_cast<uint8_t>(1u << (8 - bits - bit % 8));
            } else {
                uint8_t* p = row + x * (bits / 8);
                p[0] = static_cast<uint8_t>(rgb); // blue, green, red
                p[1] = static_cast<uint8_t>(rgb >> 8);
                p[2] = static_cast<uint8_t>(rgb >> 16);
            }
        }
    }
    return b;
}

} // namespace bmpBytes
