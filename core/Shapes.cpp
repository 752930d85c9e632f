#include "core/Shapes.h"
#include "core/Grytadmin.h"
#include <algorithm>

CellEdit fillRectangle(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen,
                       int& placementCounter) {
    uint8_t* cells = world.getCells();
    const int width = world.getWidth();
    const int height = world.getHeight();
    if (!cells) return {};
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), width - 1);
    const int top = std::max(std::min(y1, y2), 1);
    const int bottom = std::min(std::max(y1, y2), height - 2);
    if (left > right || top > bottom) return {};
    const int columns = right - left + 1;
    const int rows = bottom - top + 1;

    CellEdit edit;
    const int before = world.getGrainCount();
    if (pen.mask == DrawGryt && pen.erases()) {
        edit.cells = static_cast<int64_t>(columns) * rows;
        edit.grainsRemoved = before - world.deleteGrains(left, top, columns, rows);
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
