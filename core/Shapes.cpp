#include "core/Shapes.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// The grain pen over a block of cells inside the world: the eraser removes the grains in it;
// placing gives each empty cell a grain of value shade(column, row), column by column (each
// from the top) or row by row (each from the left).
template <class Shade>
CellEdit grainPenOver(GrytAdmin& world, CellArea block, bool byColumns, const CellPen& pen,
                      Shade shade) {
    CellEdit edit;
    const int before = world.getGrainCount();
    if (pen.erases()) {
        edit.grainsRemoved =
            before - world.deleteGrains(block.x, block.y, block.width, block.height);
        edit.cells = edit.grainsRemoved; // the cells the eraser emptied
        return edit;
    }
    uint8_t* cells = world.getCells();
    const int width = world.getWidth();
    const auto place = [&](int column, int row) {
        const int position = row * width + column;
        if ((cells[position] & 0x0F) == 0) world.addGrain(shade(column, row), position);
    };
    const int right = block.x + block.width; // exclusive, as bottom
    const int bottom = block.y + block.height;
    if (byColumns) {
        for (int column = block.x; column < right; ++column)
            for (int row = block.y; row < bottom; ++row)
                place(column, row);
    } else {
        for (int row = block.y; row < bottom; ++row)
            for (int column = block.x; column < right; ++column)
                place(column, row);
    }
    edit.grainsAdded = world.getGrainCount() - before;
    edit.cells = edit.grainsAdded;
    return edit;
}

// The block of grainSquare(x, y, ...) inside the world; empty when it lies outside.
CellArea grainBlock(const GrytAdmin& world, int x, int y, bool erases, int size) {
    const CellRect square = world.grainSquare(x, y, erases, size);
    if (square.isEmpty()) return {};
    return {square.left, square.top, square.right - square.left + 1,
            square.bottom - square.top + 1};
}

// The corner of the grain pen's square around a cell: size / 2 cells up and left, in 64 bits
// so that no corner wraps an int.
int squareCorner(int at, int size) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{at} - size / 2, INT32_MIN, INT32_MAX));
}

// a / n rounded to the nearest whole number, halves up; n > 0.
int64_t roundedQuotient(int64_t a, int64_t n) {
    const int64_t t = 2 * a + n;
    const int64_t d = 2 * n;
    return t >= 0 ? t / d : -((-t + d - 1) / d);
}

} // namespace

CellEdit grainStamp(GrytAdmin& world, int x, int y, const CellPen& pen, int size,
                    int& placementCounter) {
    // Every grain lies in the world, so the clipped square holds the same grains.
    const CellArea block = grainBlock(world, x, y, pen.erases(), size);
    if (!world.getCells() || block.empty()) return {};
    GrainPen grains(pen.colour, placementCounter);
    return grainPenOver(world, block, true, pen, [&grains](int, int) { return grains.next(); });
}

CellEdit strokeSegment(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen,
                       int size, int& placementCounter) {
    if (!world.getCells()) return {};
    if (pen.mask == DrawGryt)
        return grainStamp(world, squareCorner(x2, size), squareCorner(y2, size), pen, size,
                          placementCounter);
    CellEdit edit;
    edit.cells = world.stampLine(x1, y1, x2, y2, pen.value(), size, pen.keepMask());
    return edit;
}

CellArea filledRectangleArea(int x1, int y1, int x2, int y2, int width, int height) {
    return writableArea(CellArea::fromCorners(x1, y1, x2, y2), width, height);
}

CellEdit grainLine(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen, int size) {
    uint8_t* cells = world.getCells();
    const int width = world.getWidth();
    const int height = world.getHeight();
    if (!cells || width <= 0 || height <= 0) return {};
    // Far beyond any world (at most 2^24 cells wide), and small enough that no product
    // below can overflow.
    const auto bounded = [](int v) {
        return std::clamp<int64_t>(v, -(int64_t{1} << 26), int64_t{1} << 26);
    };
    const int64_t ax = bounded(x1), ay = bounded(y1), dx = bounded(x2) - ax, dy = bounded(y2) - ay;
    const int64_t n = std::max(std::abs(dx), std::abs(dy));
    const auto cellOf = [&](int64_t i, int64_t from, int64_t d) {
        return static_cast<int>(n == 0 ? from : from + roundedQuotient(i * d, n));
    };
    const auto blockAt = [&](int64_t i) {
        return grainBlock(world, squareCorner(cellOf(i, ax, dx), size),
                          squareCorner(cellOf(i, ay, dy), size), pen.erases(), size);
    };
    if (!pen.erases()) {
        const GrainShades shades(pen.colour);
        CellEdit edit;
        for (int64_t i = 0; i <= n; ++i) {
            const CellArea block = blockAt(i);
            if (!block.empty())
                edit += grainPenOver(world, block, true, pen,
                                     [&shades](int x, int y) { return shades.at(x, y); });
        }
        return edit;
    }
    // The eraser: the cells of all the squares, then one pass over the grain list.
    std::vector<bool> covered;
    try {
        covered.assign(static_cast<size_t>(width) * static_cast<size_t>(height), false);
    } catch (const std::bad_alloc&) {
        return {};
    }
    for (int64_t i = 0; i <= n; ++i) {
        const CellArea block = blockAt(i);
        for (int y = block.y; y < block.y + block.height; ++y)
            for (int x = block.x; x < block.x + block.width; ++x)
                covered[static_cast<size_t>(y) * width + x] = true;
    }
    const int count = world.getGrainCount();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t entry = world.getGrain(i);
        const int position = static_cast<int>(entry & 0xFFFFFF);
        if (static_cast<size_t>(position) < covered.size() && covered[position]) {
            cells[position] &= 0xF0;
            continue;
        }
        if (kept != i) world.setGrain(kept, entry);
        ++kept;
    }
    world.truncateGrains(kept);
    CellEdit edit;
    edit.grainsRemoved = count - kept;
    edit.cells = edit.grainsRemoved;
    return edit;
}

CellEdit fillRectangle(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen) {
    uint8_t* cells = world.getCells();
    const int width = world.getWidth();
    const CellArea area = filledRectangleArea(x1, y1, x2, y2, width, world.getHeight());
    if (!cells || area.empty()) return {};
    if (pen.mask == DrawGryt) {
        const GrainShades shades(pen.colour);
        return grainPenOver(world, area, false, pen,
                            [&shades](int x, int y) { return shades.at(x, y); });
    }
    CellEdit edit;
    const int before = world.getGrainCount();
    if (pen.mask != DrawBackground)
        edit.grainsRemoved = before - world.deleteGrains(area.x, area.y, area.width, area.height);
    for (int row = area.y; row < area.y + area.height; ++row) {
        uint8_t* line = cells + static_cast<size_t>(row) * width;
        for (int col = area.x; col < area.x + area.width; ++col)
            line[col] = pen.apply(line[col]);
    }
    edit.cells = int64_t{area.width} * area.height;
    return edit;
}

void strokeRectangle(GrytAdmin& world, int x1, int y1, int x2, int y2, int value, int lineWidth,
                     int keepMask) {
    world.stampLine(x1, y1, x2, y1, value, lineWidth, keepMask);
    world.stampLine(x2, y1, x2, y2, value, lineWidth, keepMask);
    world.stampLine(x2, y2, x1, y2, value, lineWidth, keepMask);
    world.stampLine(x1, y2, x1, y1, value, lineWidth, keepMask);
}
