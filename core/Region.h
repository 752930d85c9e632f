#pragma once
#include "core/CellArea.h"
#include "core/CellEdit.h"
#include <cstdint>
#include <vector>

class GrytAdmin;

/// Cells taken out of a world, as the clipboard holds them. Only the bytes travel: a cell
/// whose foreground is a grain value (12..15) becomes a grain where the region is placed.
struct Region {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> cells; // width x height bytes, row 0 first, each row left to right

    bool empty() const { return width <= 0 || height <= 0; }
    /// Whether the sizes are positive and the bytes are exactly width x height.
    bool wellFormed() const;
};

/// The cells of the part of rect inside the world, rows 0 and height-1 included. Empty when
/// nothing of rect lies inside the world, or without memory for the copy.
Region copyRegion(const GrytAdmin& world, CellArea rect);

/// Empties the part of rect inside the world, rows 0 and height-1 left as they are (no
/// drawing writes them): every cell becomes 0 and the grains there leave the list, the
/// others keeping their order. One pass over the grain list.
CellEdit deleteRegion(GrytAdmin& world, CellArea rect);

/// copyRegion into `into`, then deleteRegion. Nothing is deleted when the copy cannot be made
/// (into is then empty).
CellEdit cutRegion(GrytAdmin& world, CellArea rect, Region& into);

/// The cells placeRegion(world, region, x, y) writes in a world of width x height cells.
CellArea placedRegionArea(const Region& region, int x, int y, int width, int height);

/// Writes every cell of the region whose place, with the region's top left cell at (x, y),
/// lies inside the world and off rows 0 and height-1; the rest is dropped. The grains that
/// were on the written cells leave the list, and every written cell with a grain value gets
/// a grain of that value, appended row by row. Nothing for a region that is not well formed.
CellEdit placeRegion(GrytAdmin& world, const Region& region, int x, int y);

/// Turns the region a quarter clockwise: width and height swap, the left column becomes the
/// top row. False, leaving it as it was, without memory for the turned copy.
bool rotate90(Region& region);
/// Mirrors the region left to right (each row reversed).
void mirrorLeftRight(Region& region);
/// Mirrors the region top to bottom (the order of the rows reversed).
void mirrorTopBottom(Region& region);
