#include "core/BmpLayout.h"
#include "core/LittleEndian.h"
#include <cstring>

// A BMP file, all numbers little-endian:
//
//   offset  size  field
//   0       2     "BM"
//   2       4     file size (often wrong; never used)
//   6       4     reserved
//   10      4     offset of the pixel data from the start of the file
//   14      4     info header size: 12 core, 40 info, 52 and 56 info with masks, 108 v4, 124 v5
//   core header (12 bytes):
//   18      2     width (unsigned)
//   20      2     height (unsigned, rows bottom-up)
//   22      2     planes, 1
//   24      2     bits per pixel: 1, 4, 8, 24
//   other headers:
//   18      4     width (signed, above 0)
//   22      4     height (signed; negative: rows top-down)
//   26      2     planes, 1
//   28      2     bits per pixel: 1, 4, 8, 16, 24, 32
//   30      4     compression: 0 none, 1 RLE8, 2 RLE4, 3 bit fields
//   46      4     colours used (0: all that the pixel size allows)
//   54      12    red, green and blue masks (bit fields): inside headers of 52 bytes and more,
//                 right after a 40-byte header
//   then the palette (pixel sizes up to 8): 3 bytes a colour after a core header, else 4;
//   then, at the pixel data offset, the rows, each padded to a multiple of 4 bytes.

namespace {

using gryt::readU16;
using gryt::readU32;

enum Compression : uint32_t { none = 0, rle8 = 1, rle4 = 2, bitFields = 3 };

bool fail(std::string& error, const char* reason) {
    error = reason;
    return false;
}

// Walks a run-length stream from start to the end of the file. Every pixel of the picture
// must be set by a run: a stream that skips pixels (a delta, a short row, an early end)
// leaves them to the decoder, which may fill them with anything.
bool checkRunLengths(const uint8_t* bytes, size_t size, size_t start, uint64_t width, uint64_t rows,
                     bool fourBits, std::string& error) {
    uint64_t x = 0, y = 0;
    size_t at = start;
    while (y < rows) {
        if (size - at < 2) return fail(error, "the compressed pixels end early");
        const uint8_t count = bytes[at], code = bytes[at + 1];
        at += 2;
        if (count > 0) { // a run of one value
            if (count > width - x) return fail(error, "a compressed run leaves its row");
            x += count;
        } else if (code == 0) { // end of row
            if (x != width) return fail(error, "a compressed row leaves pixels unset");
            x = 0;
            ++y;
        } else if (code == 1) { // end of picture
            if (!(y == rows - 1 && x == width)) {
                return fail(error, "the compressed pixels end before the picture does");
            }
            return true;
        } else if (code == 2) {
            return fail(error, "the compressed pixels skip some pixels");
        } else { // code literal pixels, padded to an even number of bytes
            if (code > width - x) return fail(error, "a compressed run leaves its row");
            size_t length = fourBits ? (code + 1u) / 2u : code;
            length += length & 1u;
            if (size - at < length) return fail(error, "the compressed pixels end early");
            at += length;
            x += code;
        }
    }
    return true;
}

} // namespace

bool isBmp(const uint8_t* bytes, size_t size) {
    return size >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool checkBmp(const uint8_t* bytes, size_t size, std::string& error) {
    if (!isBmp(bytes, size)) return fail(error, "not a BMP file");
    if (size < 18) return fail(error, "the bitmap header is cut short");
    const uint64_t pixelOffset = readU32(bytes + 10);
    const uint32_t headerSize = readU32(bytes + 14);
    const bool core = headerSize == 12;
    if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
        headerSize != 124)
        return fail(error, "unknown kind of bitmap header");
    if (size - 14 < headerSize) return fail(error, "the bitmap header is cut short");

    const uint8_t* h = bytes + 14;
    uint64_t width = 0, rows = 0;
    bool topDown = false;
    uint32_t planes = 0, bits = 0, compression = none, coloursUsed = 0;
    if (core) {
        width = readU16(h + 4);
        rows = readU16(h + 6);
        planes = readU16(h + 8);
        bits = readU16(h + 10);
    } else {
        const auto w = static_cast<int32_t>(readU32(h + 4));
        const auto ht = static_cast<int32_t>(readU32(h + 8));
        if (w <= 0) return fail(error, "bad bitmap width");
        if (ht == 0 || ht == INT32_MIN) return fail(error, "bad bitmap height");
        width = static_cast<uint64_t>(w);
        topDown = ht < 0;
        rows = topDown ? static_cast<uint64_t>(-static_cast<int64_t>(ht)) : ht;
        planes = readU16(h + 12);
        bits = readU16(h + 14);
        compression = readU32(h + 16);
        coloursUsed = readU32(h + 32);
    }
    if (width == 0 || rows == 0) return fail(error, "bad bitmap size");
    if (planes != 1) return fail(error, "bad bitmap plane count");
    const bool bitsOk =
        bits == 1 || bits == 4 || bits == 8 || bits == 24 || (!core && (bits == 16 || bits == 32));
    if (!bitsOk) return fail(error, "bad bitmap pixel size");
    const bool compressionOk = compression == none || (compression == rle8 && bits == 8) ||
                               (compression == rle4 && bits == 4) ||
                               (compression == bitFields && (bits == 16 || bits == 32));
    if (!compressionOk) return fail(error, "bitmap compression that cannot be read safely");
    if (topDown && (compression == rle8 || compression == rle4))
        return fail(error, "bad bitmap height");

    uint64_t headerEnd = 14 + uint64_t{headerSize};
    if (compression == bitFields) {
        if (headerSize == 40) headerEnd += 12; // the masks follow the header
        if (size < 54 + 12 || headerEnd > size) return fail(error, "the colour masks are missing");
        for (int i = 0; i < 3; ++i)
            if (readU32(bytes + 54 + 4 * i) == 0) return fail(error, "a colour mask is empty");
    }
    if (bits <= 8) {
        const uint64_t allowed = uint64_t{1} << bits;
        if (coloursUsed > allowed) return fail(error, "more palette colours than pixel values");
        const uint64_t colours = coloursUsed ? coloursUsed : allowed;
        headerEnd += colours * (core ? 3 : 4);
    }
    if (headerEnd > size) return fail(error, "the bitmap palette is cut short");
    if (pixelOffset < headerEnd) return fail(error, "the pixel data overlaps the bitmap header");
    if (pixelOffset > size) return fail(error, "the pixel data starts past the end of the file");

    const uint64_t available = size - pixelOffset;
    if (compression == rle8 || compression == rle4)
        return checkRunLengths(bytes, size, static_cast<size_t>(pixelOffset), width, rows,
                               compression == rle4, error);
    const uint64_t stride = (width * bits + 31) / 32 * 4; // width < 2^31, bits <= 32: no overflow
    if (rows > available / stride)
        return fail(error, "pixel rows are missing: the file ends early");
    return true;
}
