#pragma once
#include "core/CellEdit.h"
#include "core/CellPen.h"
#include <cstddef>

class GrytAdmin;

/// Fills the region of a clicked cell with a pen, as the Fill tool does. The region is the
/// clicked cell and every cell joined to it through its four side neighbours (never
/// diagonally) that passes the mode's test; it never wraps (neither across the vertical wrap
/// of the step nor from one row's end to the next) and never includes rows 0 and height-1,
/// which no drawing writes.
///
/// What the pen's mode makes of it:
/// - DrawForeground: cells with the clicked cell's foreground take the pen's foreground, the
///   background kept; the eraser (colour 0) empties them, walls included, as the freehand
///   eraser does in this mode. A grain cell is not a start: grains are filled and erased in
///   grain mode, so the grain list never loses track of a cell here.
/// - DrawBackground: cells with the clicked cell's background take the pen's background
///   (the eraser: background 0); foregrounds and grains stay.
/// - DrawDirect: cells whose whole byte equals the clicked cell's take the pen's byte; not
///   from a grain cell either.
/// - DrawGryt: from an empty cell (foreground 0), every empty cell of the region gets a grain,
///   in the order the fill reaches them, shade b where GrainShades::secondShadeAt says so; the
///   eraser, from a grain cell, empties every grain cell of the region (walls, painted foregrounds
///   and backgrounds stay) and their grains leave the list, the others keeping their order.
///
/// Cost: one bit per cell for the cells reached, and a stack of at most stackLimit spans.
/// When the stack is full the fill drops spans and afterwards sweeps the rows it reached for
/// unreached neighbours, so a maze of any shape is filled completely in bounded memory.
class FloodFill {
  public:
    static constexpr size_t kStackLimit = size_t{1} << 16;

    explicit FloodFill(size_t stackLimit = kStackLimit) : stackLimit(stackLimit ? stackLimit : 1) {}

    /// Fills from cell (x, y). Nothing happens outside the world, on rows 0 and height-1,
    /// from a start the mode refuses, without cells, or when the memory for the marks cannot
    /// be had.
    CellEdit fill(GrytAdmin& world, int x, int y, const CellPen& pen) const;

  private:
    size_t stackLimit;
};
