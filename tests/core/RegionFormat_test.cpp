// Clipboard bytes of a region: written and read back, and every damaged form refused.
#include "core/LittleEndian.h"
#include "core/RegionFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Overwrites the width and the height in the header.
void setSides(Bytes& b, uint32_t width, uint32_t height) {
    // The header is 8 magic bytes, then width and height as little-endian u32 at offsets 8 and 12;
    // putU32 advances p, so the height lands right after the width.
    uint8_t* p = b.data() + 8;
    gryt::putU32(p, width);
    gryt::putU32(p, height);
}

// Each cell is i*37+11 wrapped to a byte, so neighbouring cells differ and a shifted or reordered
// copy shows; for 3x2 this gives 11, 48, 85, 122, 159, 196, the tail of the expected bytes below.
Region patterned(int w, int h) {
    Region r{w, h, std::vector<uint8_t>(size_t(w) * h)};
    for (size_t i = 0; i < r.cells.size(); ++i)
        r.cells[i] = uint8_t(i * 37 + 11);
    return r;
}

// What a refused read must leave: the region it was given, untouched.
const Region kUntouched{1, 2, {0xAA, 0xBB}};

// Starting from a known non-empty region shows whether a refused decode wrote any part of its
// result before failing.
void expectRefused(const Bytes& bytes, const std::string& what) {
    Region out = kUntouched;
    std::string error;
    EXPECT_FALSE(decodeRegion(bytes.data(), bytes.size(), out, error)) << what;
    EXPECT_FALSE(error.empty()) << what;
    EXPECT_EQ(out.width, kUntouched.width) << what;
    EXPECT_EQ(out.height, kUntouched.height) << what;
    EXPECT_EQ(out.cells, kUntouched.cells) << what;
}

TEST(RegionFormat, RegionsRoundTripWithTheDocumentedLayout) {
    const Bytes small = encodeRegion(patterned(3, 2));
    // ASCII magic, then width 3 and height 2 as little-endian u32, then the six cells row by row
    // with no padding.
    const Bytes expected = {'G', 'R', 'Y', 'T', 'R', 'E', 'G', '1', 3,   0,   0,
                            0,   2,   0,   0,   0,   11,  48,  85,  122, 159, 196};
    EXPECT_EQ(small, expected);

    // The sizes reach a side of 32767 and an area of 4096x4096 = 2^24 cells, the largest accepted;
    // the refusal cases below go one step past each.
    for (const auto& [w, h] : {std::pair{1, 1}, {3, 2}, {32767, 1}, {1, 32767}, {4096, 4096}}) {
        const Region r = patterned(w, h);
        const Bytes bytes = encodeRegion(r);
        // The encoding is 16 header bytes plus one byte per cell.
        ASSERT_EQ(bytes.size(), 16 + size_t(w) * h) << w << "x" << h;
        Region back;
        std::string error;
        ASSERT_TRUE(decodeRegion(bytes.data(), bytes.size(), back, error)) << error;
        EXPECT_EQ(back.width, w);
        EXPECT_EQ(back.height, h);
        EXPECT_TRUE(back.cells == r.cells) << w << "x" << h;
    }
}

TEST(RegionFormat, EveryTruncationAndEveryExtraByteIsRefused) {
    const Bytes good = encodeRegion(patterned(5, 3));
    // Every prefix is refused, from the empty one through the bare header to one cell short, as is
    // a single trailing byte, so only exactly 16 + width*height bytes decode.
    for (size_t n = 0; n < good.size(); ++n)
        expectRefused(Bytes(good.begin(), good.begin() + ptrdiff_t(n)),
                      "cut to " + std::to_string(n));
    Bytes longer = good;
    longer.push_back(0);
    expectRefused(longer, "one byte more");
}

TEST(RegionFormat, AWrongMagicIsRefused) {
    const Bytes good = encodeRegion(patterned(2, 2));
    for (size_t i = 0; i < 8; ++i) {
        Bytes bad = good;
        // XOR with 0x20 changes one magic byte at a time, so each of the eight positions must be
        // checked on its own.
        bad[i] ^= 0x20;
        expectRefused(bad, "magic byte " + std::to_string(i));
    }
}

TEST(RegionFormat, SizesBeyondAWorldsLimitsAreRefusedBeforeAnythingIsAllocated) {
    struct Case {
        const char* name;
        uint32_t width, height;
    } cases[] = {
        {"width 0", 0, 4},
        {"height 0", 4, 0},
        {"both 0", 0, 0},
        {"width 32768", 32768, 1},
        {"height 32768", 1, 32768},
        {"width 2^31 (negative when signed)", 0x80000000u, 1},
        {"width 2^32-1", 0xFFFFFFFFu, 1},
        {"both 2^32-1", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"one cell more than 2^24", 4097, 4096},
        {"2^16 x 2^8: 2^24 cells but too wide", 65536, 256},
        {"sides that wrap to 1 cell in 32 bits", 65536, 65536},
    };
    for (const Case& c : cases) {
        // As many cells as the header claims would not even fit: only the header is present,
        // plus the cells of a small region.
        Bytes bad = encodeRegion(patterned(4, 4));
        setSides(bad, c.width, c.height);
        expectRefused(bad, c.name);
    }
    // Sizes within the limits that the bytes present do not cover.
    Bytes big = encodeRegion(patterned(4, 4));
    // 4096x4096 passes both the side and the area limits, so only the length check can refuse it:
    // 16 + 16 bytes present against 16 + 16777216 needed.
    setSides(big, 4096, 4096);
    expectRefused(big, "4096 x 4096 with 16 cells present");
}

TEST(RegionFormat, OnlyWellFormedRegionsWithinTheLimitsAreWritten) {
    // A default region, a 2x2 region with three cells, a 32768-wide row and 4097x4096 cells (over
    // 2^24) each give empty bytes, not a partial encoding.
    EXPECT_TRUE(encodeRegion(Region{}).empty());
    EXPECT_TRUE(encodeRegion(Region{2, 2, {1, 2, 3}}).empty());
    EXPECT_TRUE(encodeRegion(Region{32768, 1, std::vector<uint8_t>(32768)}).empty());
    EXPECT_TRUE(encodeRegion(Region{4097, 4096, std::vector<uint8_t>(4097 * 4096)}).empty());
}

} // namespace
