/*
 * Copies, clears, pastes and transforms rectangular blocks of world cells held as Region bytes.
 * copyRegion clips to the world including rows 0 and height-1; deleteRegion and placeRegion clip
 * with writableArea and leave those rows alone. cutRegion chains copy and delete. placeRegion
 * writes bytes back and rebuilds grains from them through the world's grain list. rotate90 and the
 * mirror functions reorder a Region's bytes in place and do nothing to a region whose byte count
 * disagrees with its sizes.
 */
#include "core/Region.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

bool Region::wellFormed() const {
    return width > 0 && height > 0 &&
           cells.size() == static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
}

Region copyRegion(const GrytAdmin& world, CellArea rect) {
    const uint8_t* cells = world.getCells();
    // Rows 0 through height-1 are both allowed here, so a copy may take the border rows that
    // deleting and placing never touch.
    const CellArea part = clipArea(rect, world.getWidth(), 0, world.getHeight() - 1);
    if (!cells || part.empty()) return {};
    Region region;
    try {
        // The size is computed in size_t; a failed allocation returns an empty Region rather than
        // throwing.
        region.cells.resize(static_cast<size_t>(part.width) * part.height);
    } catch (const std::bad_alloc&) {
        return {};
    }
    region.width = part.width;
    region.height = part.height;
    for (int row = 0; row < part.height; ++row)
        std::memcpy(region.cells.data() + static_cast<size_t>(row) * part.width,
                    cells + static_cast<size_t>(part.y + row) * world.getWidth() + part.x,
                    static_cast<size_t>(part.width));
    return region;
}

CellEdit deleteRegion(GrytAdmin& world, CellArea rect) {
    uint8_t* cells = world.getCells();
    const CellArea part = writableArea(rect, world.getWidth(), world.getHeight());
    if (!cells || part.empty()) return {};
    CellEdit edit;
    const int before = world.getGrainCount();
    // Grains leave the list before the bytes are zeroed; the count removed is the drop in list
    // length.
    edit.grainsRemoved = before - world.deleteGrains(part.x, part.y, part.width, part.height);
    for (int row = part.y; row < part.y + part.height; ++row)
        std::memset(cells + static_cast<size_t>(row) * world.getWidth() + part.x, 0,
                    static_cast<size_t>(part.width));
    edit.cells = static_cast<int64_t>(part.width) * part.height;
    return edit;
}

CellEdit cutRegion(GrytAdmin& world, CellArea rect, Region& into) {
    into = copyRegion(world, rect);
    if (into.empty()) return {};
    return deleteRegion(world, rect);
}

CellArea placedRegionArea(const Region& region, int x, int y, int width, int height) {
    return writableArea({x, y, region.width, region.height}, width, height);
}

CellEdit placeRegion(GrytAdmin& world, const Region& region, int x, int y) {
    uint8_t* cells = world.getCells();
    const int width = world.getWidth();
    const CellArea part = placedRegionArea(region, x, y, width, world.getHeight());
    if (!cells || !region.wellFormed() || part.empty()) return {};
    CellEdit edit;
    const int before = world.getGrainCount();
    edit.grainsRemoved = before - world.deleteGrains(part.x, part.y, part.width, part.height);
    // Example: a region placed at x = -3 is clipped to part.x = 0, so fromColumn = 3 and each
    // row's first three bytes are skipped.
    const int fromColumn = part.x - x; // where the written part starts inside the region
    const int fromRow = part.y - y;
    for (int row = 0; row < part.height; ++row) {
        const uint8_t* source =
            region.cells.data() + static_cast<size_t>(fromRow + row) * region.width + fromColumn;
        const int rowStart = (part.y + row) * width + part.x;
        std::memcpy(cells + rowStart, source, static_cast<size_t>(part.width));
        // A grain cell shows its grain only once the list holds it: without memory for the
        // entry the cell stays empty rather than a grain the steps never move.
        for (int col = 0; col < part.width; ++col)
            if (isGrainCell(source[col])) {
                // Example: source byte 0x5D writes 0x50 here, and a grain of value 0xD is added at
                // that position.
                cells[rowStart + col] = source[col] & 0xF0;
                world.addGrain(source[col] & 0x0F, rowStart + col);
            }
    }
    edit.cells = static_cast<int64_t>(part.width) * part.height;
    // The list length after removal is before - grainsRemoved, so the further growth is the grains
    // this paste added.
    edit.grainsAdded = world.getGrainCount() - (before - edit.grainsRemoved);
    return edit;
}

bool rotate90(Region& region) {
    if (!region.wellFormed()) return false;
    const int w = region.width;
    const int h = region.height;
    std::vector<uint8_t> turned;
    try {
        turned.resize(region.cells.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Cell (x, y) goes to column h-1-y of row x. In small tiles, each written a row at a time:
    // the tile's source rows lie a whole row apart, and more of them than a cache set holds
    // would evict one another.
    constexpr int kTile = 16;
    const uint8_t* in = region.cells.data();
    uint8_t* out = turned.data();
    // Example with w = 3, h = 2: source cell (2, 1) goes to out[2*2 + 1 - 1] = out[4], which is
    // row 2, column 0 of the 2-wide result, its bottom left.
    for (int y0 = 0; y0 < h; y0 += kTile)
        for (int x0 = 0; x0 < w; x0 += kTile) {
            const int y1 = std::min(y0 + kTile, h);
            const int x1 = std::min(x0 + kTile, w);
            for (int x = x0; x < x1; ++x) {
                uint8_t* row = out + static_cast<size_t>(x) * h + (h - 1);
                for (int y = y0; y < y1; ++y)
                    row[-y] = in[static_cast<size_t>(y) * w + x];
            }
        }
    // Sizes change only after the swap, so a failed allocation above leaves the region exactly as
    // it was.
    region.cells.swap(turned);
    region.width = h;
    region.height = w;
    return true;
}

void mirrorLeftRight(Region& region) {
    if (!region.wellFormed()) return;
    for (int row = 0; row < region.height; ++row) {
        auto start = region.cells.begin() + static_cast<ptrdiff_t>(row) * region.width;
        std::reverse(start, start + region.width);
    }
}

void mirrorTopBottom(Region& region) {
    if (!region.wellFormed()) return;
    const auto rowAt = [&region](int row) {
        return region.cells.begin() + static_cast<ptrdiff_t>(row) * region.width;
    };
    // With an odd height, the loop stops at the middle row, which stays in place.
    for (int top = 0, bottom = region.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rowAt(top), rowAt(top) + region.width, rowAt(bottom));
}
