#include "core/Shapes.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <cstdint>

namespace {

// The grain pen over a block of cells inside the world: the eraser removes the grains in it;
// placing gives each empty cell a grain by the grain pen's rule, column by column (each from
// the top) or row by row (each from the left).
CellEdit grainPenOver(GrytAdmin& world, CellArea block, bool byColumns, const CellPen& pen,
                      int& placementCounter) {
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
    GrainPen grains(pen.colour, placementCounter);
    const auto place = [&](int column, int row) {
        const int position = row * width + column;
        if ((cells[position] & 0x0F) == 0) world.addGrain(grains.next(), position);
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

} // namespace

CellEdit grainStamp(GrytAdmin& world, int x, int y, const CellPen& pen, int size,
                    int& placementCounter) {
    const CellRect square = world.grainSquare(x, y, pen.erases(), size);
    if (!world.getCells() || square.isEmpty()) return {};
    // Every grain lies in the world, so the clipped square holds the same grains.
    const CellArea block{square.left, square.top, square.right - square.left + 1,
                         square.bottom - square.top + 1};
    return grainPenOver(world, block, true, pen, placementCounter);
}

CellEdit strokeSegment(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen,
                       int size, int& placementCounter) {
    if (!world.getCells()) return {};
    if (pen.mask == DrawGryt) {
        // In 64 bits: no corner of a square may wrap an int.
        const auto corner = [size](int at) {
            return static_cast<int>(
                std::clamp<int64_t>(int64_t{at} - size / 2, INT32_MIN, INT32_MAX));
        };
        return grainStamp(world, corner(x2), corner(y2), pen, size, placementCounter);
    }
    CellEdit edit;
    edit.cells = world.stampLine(x1, y1, x2, y2, pen.value(), size, pen.keepMask());
    return edit;
}

CellArea filledRectangleArea(int x1, int y1, int x2, int y2, int width, int height) {
    return writableArea(CellArea::fromCorners(x1, y1, x2, y2), width, height);
}

CellEdit fillRectangle(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen,
                       int& placementCounter) {
    uint8_t* cells = world.getCells();
    const int width = world.getWidth();
    const CellArea area = filledRectangleArea(x1, y1, x2, y2, width, world.getHeight());
    if (!cells || area.empty()) return {};
    if (pen.mask == DrawGryt) return grainPenOver(world, area, false, pen, placementCounter);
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
