#include "media/Thumbnail.h"
#include <algorithm>
#include <cstring>

namespace {

// The thumbnail's side for a world side, when the longer world side is longer than maxSide.
int scaledSide(int side, int longer, int maxSide) {
    if (side == longer) return maxSide;
    const int64_t scaled = (int64_t{side} * maxSide + longer / 2) / longer;
    return static_cast<int>(std::max<int64_t>(scaled, 1));
}

} // namespace

Thumbnail makeThumbnail(const IndexedPicture& cells, int maxSide) {
    Thumbnail out;
    if (!cells.pixels || cells.width <= 0 || cells.height <= 0) return out;
    maxSide = std::max(maxSide, 1);
    const int w = cells.width, h = cells.height, longer = std::max(w, h);
    if (longer <= maxSide) {
        out.width = w;
        out.height = h;
        out.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int y = 0; y < h; ++y)
            std::memcpy(out.pixels.data() + static_cast<size_t>(y) * w, cells.row(y),
                        static_cast<size_t>(w));
        return out;
    }
    out.width = scaledSide(w, longer, maxSide);
    out.height = scaledSide(h, longer, maxSide);
    out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));

    // Block bx covers columns [bx * w / width, (bx + 1) * w / width): every block at least
    // one cell, neighbours differing by at most one.
    std::vector<int> columnStart(static_cast<size_t>(out.width) + 1);
    for (int bx = 0; bx <= out.width; ++bx)
        columnStart[bx] = static_cast<int>(int64_t{bx} * w / out.width);

    // The number of cells of each value in each block of the current row of blocks, and the
    // heaviest value of each block so far.
    std::vector<uint32_t> counts(static_cast<size_t>(out.width) * 256, 0);
    std::vector<uint64_t> bestWeight(static_cast<size_t>(out.width));
    for (int by = 0; by < out.height; ++by) {
        const int y0 = static_cast<int>(int64_t{by} * h / out.height);
        const int y1 = static_cast<int>(int64_t{by + 1} * h / out.height);
        for (int y = y0; y < y1; ++y) {
            const uint8_t* row = cells.row(y);
            for (int bx = 0; bx < out.width; ++bx) {
                uint32_t* count = counts.data() + static_cast<size_t>(bx) * 256;
                for (int x = columnStart[bx]; x < columnStart[bx + 1]; ++x)
                    ++count[row[x]];
            }
        }
        // Each value is weighed once, at its first cell in the block, and its count cleared
        // for the next row of blocks: a second pass over the cells costs less than a look at
        // all 256 values of every block when blocks are small.
        uint8_t* result = out.pixels.data() + static_cast<size_t>(by) * out.width;
        std::fill(bestWeight.begin(), bestWeight.end(), 0);
        for (int y = y0; y < y1; ++y) {
            const uint8_t* row = cells.row(y);
            for (int bx = 0; bx < out.width; ++bx) {
                uint32_t* count = counts.data() + static_cast<size_t>(bx) * 256;
                const uint64_t occupiedWeight =
                    2 *
                    static_cast<uint64_t>(std::max(columnStart[bx + 1] - columnStart[bx], y1 - y0));
                for (int x = columnStart[bx]; x < columnStart[bx + 1]; ++x) {
                    const uint8_t v = row[x];
                    if (count[v] == 0) continue;
                    const uint64_t weight = count[v] * ((v & 15) ? occupiedWeight : 1);
                    count[v] = 0;
                    if (weight > bestWeight[bx] || (weight == bestWeight[bx] && v < result[bx])) {
                        bestWeight[bx] = weight;
                        result[bx] = v;
                    }
                }
            }
        }
    }
    return out;
}
