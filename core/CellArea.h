#pragma once

/// A rectangle of cells by its top left cell and its size (CellRect gives its corner cells).
struct CellArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The rectangle between two corner cells, both included, given in any order.
    static CellArea fromCorners(int x1, int y1, int x2, int y2);
};

/// The part of area inside columns 0..width-1 and rows firstRow..lastRow; empty (all zero)
/// when nothing is left. No area, however far out, can overflow it.
CellArea clipArea(CellArea area, int width, int firstRow, int lastRow);

/// The part of area that drawing writes in a world of width x height cells: inside the world
/// and off its first and last rows, which no drawing writes.
inline CellArea writableArea(CellArea area, int width, int height) {
    return clipArea(area, width, 1, height - 2);
}
