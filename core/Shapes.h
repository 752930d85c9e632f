#pragma once
#include "core/CellArea.h"
#include "core/CellEdit.h"
#include "core/CellPen.h"

class GrytAdmin;

/// The grain pen on its square with corner (x, y) (GrytAdmin::grainSquare): placing gives each
/// empty cell of it a grain by the grain pen's rule, column by column from the left, each from
/// the top; the eraser removes the grains in it, walls and paint staying.
CellEdit grainStamp(GrytAdmin& world, int x, int y, const CellPen& pen, int size,
                    int& placementCounter);

/// What a freehand drag writes when the pointer goes from cell (x1, y1) to cell (x2, y2) with
/// pen, size cells wide; the press itself is the move from its cell to that cell.
/// - DrawGryt: grainStamp with the square's corner size / 2 cells up and left of (x2, y2).
///   (x1, y1) plays no part: the grain pen leaves grains only where the pointer is.
/// - The other modes: stampLine from (x1, y1) to (x2, y2) with the pen's byte and keep mask.
/// placementCounter is the grain pen's counter (see GrainPen).
CellEdit strokeSegment(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen,
                       int size, int& placementCounter);

/// The grain pen along the line from cell (x1, y1) to cell (x2, y2), as the Line and Rectangle
/// tools draw in grain mode: the grain pen's square (strokeSegment's, its corner size / 2
/// cells up and left of the cell) at every cell of the line, both ends included; the line's
/// cells are those nearest to it, one per step along its longer axis.
/// - Placing: every empty cell of those squares gets a grain, square by square from
///   (x1, y1), each column by column from the left, each from the top; it takes shade b where
///   GrainShades::secondShadeAt says so. The freehand pen's counter plays no part.
/// - The eraser: the grains in those squares leave the list, the others keeping their order;
///   walls and paint stay.
/// Nothing happens without cells or when the eraser cannot have one bit per cell.
CellEdit grainLine(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen, int size);

/// The cells fillRectangle(world, x1, y1, x2, y2, ...) writes in a world of width x height.
CellArea filledRectangleArea(int x1, int y1, int x2, int y2, int width, int height);

/// A filled rectangle between the corner cells (x1, y1) and (x2, y2), both included, in any
/// order. It is clipped to the world; rows 0 and height-1 are never written. Every cell in it
/// changes as the pen would change it at that cell:
/// - DrawForeground, DrawBackground, DrawDirect: the cell takes the pen's byte under the
///   mode's keep mask. Where that replaces the foreground, the grains on those cells leave the
///   list first (the freehand pen would leave them listed under paint).
/// - DrawGryt: every empty cell gets a grain, row by row from the top, each row from the left,
///   shade b where GrainShades::secondShadeAt says so; the eraser removes the grains inside,
///   walls and paint staying.
CellEdit fillRectangle(GrytAdmin& world, int x1, int y1, int x2, int y2, const CellPen& pen);

/// The outline of the rectangle between the corner cells (x1, y1) and (x2, y2) drawn as one
/// freehand drag of the pen around it: the core's stampLine from (x1, y1) to (x2, y1), on to
/// (x2, y2), (x1, y2) and back to (x1, y1), each segment's missing end cell covered by the
/// next one's start, with value and keepMask as the canvas gives them to stampLine.
void strokeRectangle(GrytAdmin& world, int x1, int y1, int x2, int y2, int value, int lineWidth,
                     int keepMask);
