/*
 * Checks that checkBmp accepts well-formed BMP files and refuses damaged or truncated ones, giving
 * a reason each time. Pictures start from bmpBytes' make and are reshaped by three helpers: one
 * adds bit-field masks, one swaps in the 12-byte core header, and one replaces the pixel rows with
 * a run-length stream. Each case then patches single header fields with put16 or put32 before
 * calling check.
 */
#include "core/BmpLayout.h"
#include "tests/support/BmpBytes.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using Bytes = std::vector<uint8_t>;
using namespace bmpBytes;

// Wraps checkBmp for a byte vector. The error text is handed back only when a pointer is given, so
// callers that need just the verdict pass nothing.
bool check(const Bytes& b, std::string* why = nullptr) {
    std::string error;
    const bool ok = checkBmp(b.data(), b.size(), error);
    if (why) *why = error;
    return ok;
}

// A 32-bit picture with bit fields: the three masks right after a 40-byte header.
Bytes withMasks(uint32_t red, uint32_t green, uint32_t blue) {
    Bytes b = make(3, 2, 32);
    const uint8_t masks[12] = {};
    // The 12 mask bytes go after the 14-byte file header and the 40-byte info header and push the
    // pixels back, so the pixel offset becomes 54 + 12 = 66, with compression 3 (bit fields).
    b.insert(b.begin() + 54, masks, masks + 12);
    put32(b, compression, 3);
    put32(b, pixelOffset, 66);
    put32(b, 54, red);
    put32(b, 58, green);
    put32(b, 62, blue);
    return b;
}

// A core-header (12 bytes) picture, 24 bits per pixel.
Bytes coreHeader(int w, int h) {
    Bytes b = make(w, h, 24);
    // Cutting bytes 26 to 53 shrinks the 40-byte info header to 12 (14 + 12 = 26). The core header
    // keeps width, height, planes and bit depth as 16-bit fields at 18, 20, 22 and 24, and with no
    // palette the pixels start at 26.
    b.erase(b.begin() + 26, b.begin() + 54);
    put32(b, headerSize, 12);
    put32(b, pixelOffset, 26);
    put16(b, 18, static_cast<uint32_t>(w));
    put16(b, 20, static_cast<uint32_t>(h));
    put16(b, 22, 1);
    put16(b, 24, 24);
    return b;
}

// A run-length picture of w by h with the given stream.
Bytes runLengths(int w, int h, bool fourBits, const Bytes& stream) {
    Bytes b = make(w, h, fourBits ? 4 : 8);
    // The pixel offset is read from its low two bytes, little-endian. Everything from there on is
    // replaced by the stream; compression 1 is RLE8 and 2 is RLE4.
    const size_t offset = b[pixelOffset] | b[pixelOffset + 1] << 8;
    b.resize(offset);
    b.insert(b.end(), stream.begin(), stream.end());
    put32(b, compression, fourBits ? 2 : 1);
    return b;
}

TEST(BmpLayout, SoundPicturesPass) {
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"24 bits", make(5, 3, 24)},
        {"32 bits", make(2, 2, 32)},
        {"8 bits", make(7, 2, 8)},
        {"4 bits", make(9, 3, 4)},
        {"1 bit", make(33, 2, 1)},
        {"top-down rows",
         [] {
             Bytes b = make(4, 3, 24);
             // A height of −3, stored as its 32-bit two's complement, marks rows stored top to
             // bottom.
             put32(b, height, static_cast<uint32_t>(-3));
             return b;
         }()},
        {"bit fields", withMasks(0xFF0000, 0xFF00, 0xFF)},
        {"a core header", coreHeader(3, 2)},
        {"a short palette",
         [] {
             Bytes b = make(2, 2, 8);
             put32(b, coloursUsed, 2); // the palette may be shorter than 256 colours
             put32(b, pixelOffset, 54 + 8);
             // Cutting from byte 62 up to 54 + 1024 leaves 2 colours of 4 bytes each after the
             // header, where the new pixel offset points.
             b.erase(b.begin() + 62, b.begin() + 54 + 1024);
             return b;
         }()},
        {"bytes after the pixels",
         [] {
             Bytes b = make(2, 2, 24);
             b.resize(b.size() + 100);
             return b;
         }()},
        {"RLE8 runs", runLengths(4, 2, false, {4, 9, 0, 0, 2, 1, 2, 3, 0, 1})},
        {"RLE8 literal pixels", runLengths(3, 1, false, {0, 3, 1, 2, 3, 0, 0, 1})},
        {"RLE8 without an end mark", runLengths(2, 1, false, {2, 5, 0, 0})},
        {"RLE4", runLengths(5, 1, true, {0, 3, 0x12, 0x30, 2, 0x45, 0, 1})},
    };
    // In the run streams, a pair (n, v) is a run of n pixels, 0 0 ends a row, 0 1 ends the
    // picture, and 0 n with n ≥ 3 starts n literal pixels padded to an even byte count. So {4, 9,
    // 0, 0, 2, 1, 2, 3, 0, 1} fills row 0 with four 9s and row 1 with 1 1 3 3. In RLE4, {0, 3,
    // 0x12, 0x30} is the three literal nibbles 1 2 3.
    for (const auto& c : cases) {
        std::string why;
        EXPECT_TRUE(check(c.bytes, &why)) << c.name << ": " << why;
    }
}

TEST(BmpLayout, DamagedPicturesAreRefused) {
    // Damages a copy of a sound picture, by default 4 by 4 at 24 bits: 12-byte rows, 48 pixel
    // bytes and 102 bytes in all.
    const auto damaged = [](std::function<void(Bytes&)> damage, Bytes b = make(4, 4, 24)) {
        damage(b);
        return b;
    };
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"pixel offset past the end", damaged([](Bytes& b) { put32(b, pixelOffset, 100000); })},
        {"pixel offset leaves the last row short",
         damaged([](Bytes& b) { put32(b, pixelOffset, 55); })},
        {"the last row cut short", damaged([](Bytes& b) { b.pop_back(); })},
        {"headers only", damaged([](Bytes& b) { b.resize(54); })},
        {"the info header cut short", damaged([](Bytes& b) { b.resize(40); })},
        {"an unknown header size", damaged([](Bytes& b) { put32(b, headerSize, 64); })},
        {"a header larger than the file",
         damaged([](Bytes& b) { put32(b, headerSize, 124); }, make(1, 1, 24))},
        {"width 0", damaged([](Bytes& b) { put32(b, width, 0); })},
        {"a negative width", damaged([](Bytes& b) { put32(b, width, 0xFFFFFFFF); })},
        {"height 0", damaged([](Bytes& b) { put32(b, height, 0); })},
        {"the lowest height", damaged([](Bytes& b) { put32(b, height, 0x80000000); })},
        {"the largest sides", damaged([](Bytes& b) {
             put32(b, width, 0x7FFFFFFF);
             put32(b, height, 0x7FFFFFFF);
         })},
        {"two planes", damaged([](Bytes& b) { put16(b, planes, 2); })},
        {"7 bits a pixel", damaged([](Bytes& b) { put16(b, bitsPerPixel, 7); })},
        {"JPEG inside", damaged([](Bytes& b) { put32(b, compression, 4); })},
        {"RLE8 at 24 bits", damaged([](Bytes& b) { put32(b, compression, 1); })},
        {"bit fields at 24 bits", damaged([](Bytes& b) { put32(b, compression, 3); })},
        {"an empty colour mask", withMasks(0xFF0000, 0, 0xFF)},
        {"more colours than pixel values",
         damaged([](Bytes& b) { put32(b, coloursUsed, 257); }, make(2, 2, 8))},
        {"pixels inside the palette",
         damaged([](Bytes& b) { put32(b, pixelOffset, 54 + 16); }, make(2, 2, 8))},
        {"a core header cut short", damaged([](Bytes& b) { b.pop_back(); }, coreHeader(3, 2))},
        {"16 bits in a core header", damaged([](Bytes& b) { put16(b, 24, 16); }, coreHeader(3, 2))},
        {"RLE8 cut short", runLengths(4, 2, false, {4, 9, 0, 0, 2})},
        {"RLE8 literal pixels past the end", runLengths(3, 1, false, {0, 3, 1, 2})},
        {"RLE8 skips pixels", runLengths(4, 2, false, {4, 9, 0, 2, 1, 1, 0, 1})},
        {"RLE8 row left short", runLengths(4, 2, false, {3, 9, 0, 0, 4, 1, 0, 1})},
        {"RLE8 run leaves its row", runLengths(4, 2, false, {5, 9, 0, 0, 4, 1, 0, 1})},
        {"RLE8 ends early", runLengths(4, 2, false, {4, 9, 0, 1})},
        {"RLE top-down", damaged([](Bytes& b) { put32(b, height, static_cast<uint32_t>(-1)); },
                                 runLengths(2, 1, false, {2, 5, 0, 1}))},
        {"not a BMP", Bytes{'P', 'N', 'G', 0, 0, 0}},
    };
    // Worked limits: offset 55 needs 55 + 48 = 103 bytes of a 102-byte file, and a 124-byte header
    // needs 138 bytes of the 58 in a 1 by 1 picture. 257 colours exceed the 256 values of 8 bits,
    // and offset 54 + 16 falls inside the 1024-byte palette.
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(check(c.bytes, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
}

TEST(BmpLayout, EveryTruncationIsRefused) {
    for (const Bytes& sound : {make(5, 3, 24), make(3, 2, 8), coreHeader(2, 2),
                               runLengths(4, 2, false, {4, 9, 0, 0, 2, 1, 2, 3, 0, 1})}) {
        ASSERT_TRUE(check(sound));
        // The run-length stream may lack its end mark, nothing more.
        const size_t keep = sound[compression] == 1 ? 2 : 0;
        for (size_t n = 0; n + keep < sound.size(); ++n)
            EXPECT_FALSE(check(Bytes(sound.begin(), sound.begin() + n))) << n << " bytes";
    }
}

} // namespace
