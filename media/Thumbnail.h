#pragma once
#include "media/IndexedPicture.h"
#include <cstdint>
#include <vector>

/// A small picture of a world's cells, one byte per pixel with the cells' meaning, rows
/// stored one after the other.
struct Thumbnail {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

/// Shrinks cells so that the longer side is at most maxSide pixels (at least 1), keeping
/// the proportions (the shorter side rounded, at least 1 pixel). Cells whose longer side
/// already fits come back as they are: a thumbnail never enlarges.
///
/// Each pixel stands for a block of cells and shows the cell value that weighs most in it. An
/// empty cell weighs 1; an occupied one (wall, paint or grain: foreground not 0) weighs twice
/// as much as the block is cells across (its longer side), so a line one cell thick that runs
/// through half of a block or more outweighs the empty cells around it and thin walls stay
/// visible, while a few scattered grains do not colour an open area. Ties go to the lower
/// value. One pass over the cells; memory for one row of blocks besides the result.
Thumbnail makeThumbnail(const IndexedPicture& cells, int maxSide);
