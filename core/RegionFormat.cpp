/*
 * Turns a Region into the clipboard layout below and reads it back. Both directions bound the
 * sizes with GrytAdmin::sizeFits plus a minimum of 1, so they accept the same range. The decoder
 * checks the magic, the sizes and the exact byte count before it allocates. It assigns the result
 * only once everything has passed.
 */
#include "core/RegionFormat.h"
#include "core/Grytadmin.h"
#include "core/LittleEndian.h"
#include <cstring>
#include <new>
#include <utility>

// A region on the clipboard ("application/x-gryt-region"), integers little-endian:
//
//   offset  size   field
//   0       8      magic "GRYTREG1"
//   8       4      width W, unsigned, 1..32767
//   12      4      height H, unsigned, 1..32767, with W x H at most 16,777,216
//   16      W*H    cell bytes, row 0 first, each row left to right
//
// Nothing follows the cells.

namespace {

constexpr char kMagic[8] = {'G', 'R', 'Y', 'T', 'R', 'E', 'G', '1'};
constexpr size_t kHeaderSize = 16;

// The 32-bit values widen to int64 without loss, so sizeFits sees them exactly; zero sides are
// refused here.
bool sizesFit(uint64_t width, uint64_t height) {
    return width >= 1 && height >= 1 &&
           GrytAdmin::sizeFits(static_cast<int64_t>(width), static_cast<int64_t>(height));
}

} // namespace

std::vector<uint8_t> encodeRegion(const Region& region) {
    if (!region.wellFormed() ||
        !sizesFit(static_cast<uint64_t>(region.width), static_cast<uint64_t>(region.height)))
        return {};
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(kHeaderSize + region.cells.size());
    } catch (const std::bad_alloc&) {
        return {};
    }
    std::memcpy(bytes.data(), kMagic, sizeof kMagic);
    // Width then height at offsets 8 and 12, since putU32 advances the pointer after each.
    uint8_t* sizes = bytes.data() + 8;
    gryt::putU32(sizes, static_cast<uint32_t>(region.width));
    gryt::putU32(sizes, static_cast<uint32_t>(region.height));
    std::memcpy(bytes.data() + kHeaderSize, region.cells.data(), region.cells.size());
    return bytes;
}

bool decodeRegion(const uint8_t* bytes, size_t size, Region& out, std::string& error) {
    if (size < kHeaderSize) {
        error = "region data ends early";
        return false;
    }
    if (std::memcmp(bytes, kMagic, sizeof kMagic) != 0) {
        error = "not region data";
        return false;
    }
    // Held in 64 bits, so the product below cannot wrap.
    const uint64_t width = gryt::readU32(bytes + 8);
    const uint64_t height = gryt::readU32(bytes + 12);
    if (!sizesFit(width, height)) {
        error = "bad region size " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    const uint64_t cellCount = width * height; // at most 2^24: both sides were bounded
    // size is at least 16 here, so this subtraction cannot underflow. Example: W = 2, H = 3 needs
    // exactly 22 bytes in all.
    if (size - kHeaderSize < cellCount) {
        error = "region data ends early";
        return false;
    }
    // Trailing bytes are refused rather than ignored.
    if (size - kHeaderSize > cellCount) {
        error = "region data has bytes after the cells";
        return false;
    }
    Region region;
    try {
        region.cells.assign(bytes + kHeaderSize, bytes + size);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }
    region.width = static_cast<int>(width);
    region.height = static_cast<int>(height);
    // out is written only here, so every refusal above leaves it unchanged.
    out = std::move(region);
    return true;
}
