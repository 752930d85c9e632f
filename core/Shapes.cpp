#include "core/Shapes.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <cstdint>

CellEdit grainStamp(GrytAdmin& world, int x, int y, const CellPen& pen, int size,
                    int& placementCounter) {
    uint8_t* cells = world.getCells();
    const CellRect square = world.grainSquare(x, y, pen.erases(), size);
    if (!cells || square.isEmpty()) return {};
    CellEdit edit;
    const int before = world.getGrainCount();
    if (pen.erases()) {
        // Every grain lies in the world, so the clipped square holds the same grains.
        edit.grainsRemoved =
            before - world.deleteGrains(square.left, square.top, square.right - square.left + 1,
                                        square.bottom - square.top + 1);
        edit.cells = edit.grainsRemoved;
        return edit;
    }
    const int width = world.getWidth();
    GrainPen grains(pen.colour, placementCounter);
    for (int column = square.left; column <= square.right; ++column)
        for (int row = square.top; row <= square.bottom; ++row) {
            const int position = row * width + column;
            if ((cells[position] & 0x0F) != 0) continue; // only empty cells
            world.addGrain(grains.next(), position);
        }
    edit.grainsAdded = world.getGrainCount() - before;
    edit.cells = edit.grainsAdded;
    return edit;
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
    const int left = area.x, top = area.y;
    const int right = area.x + area.width - 1, bottom = area.y + area.height - 1;
    const int columns = right - left + 1;
    const int rows = bottom - top + 1;

    CellEdit edit;
    const int before = world.getGrainCount();
    if (pen.mask == DrawGryt && pen.erases()) {
        edit.grainsRemoved = before - world.deleteGrains(left, top, columns, rows);
        edit.cells = edit.grainsRemoved; // the cells the eraser emptied
        return edit;
    }
    if (pen.mask == DrawGryt) {
        GrainPen grains(pen.colour, placementCounter);
        for (int row = top; row <= bottom; ++row)
            for (int col = left; col <= right; ++col) {
                const int position = row * width + col;
                if ((cells[position] & 0x0F) != 0) continue; // only empty cells
                world.addGrain(grains.next(), position);
            }
        edit.grainsAdded = world.getGrainCount() - before;
        edit.cells = edit.grainsAdded;
        return edit;
    }
    if (pen.mask != DrawBackground)
        edit.grainsRemoved = before - world.deleteGrains(left, top, columns, rows);
    for (int row = top; row <= bottom; ++row) {
        uint8_t* line = cells + static_cast<size_t>(row) * width;
        for (int col = left; col <= right; ++col)
            line[col] = pen.apply(line[col]);
    }
    edit.cells = static_cast<int64_t>(columns) * rows;
    return edit;
}

void strokeRectangle(GrytAdmin& world, int x1, int y1, int x2, int y2, int value, int lineWidth,
                     int keepMask) {
    world.stampLine(x1, y1, x2, y1, value, lineWidth, keepMask);
    world.stampLine(x2, y1, x2, y2, value, lineWidth, keepMask);
    world.stampLine(x2, y2, x1, y2, value, lineWidth, keepMask);
    world.stampLine(x1, y2, x1, y1, value, lineWidth, keepMask);
}
