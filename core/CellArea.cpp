/*
 * Builds a rectangle from two corner cells and clips one to a band of rows, doing the sums in 64
 * bits so that no input can overflow an int.
 */
#include "core/CellArea.h"
#include <algorithm>
#include <cstdint>
#include <cstdlib>

CellArea CellArea::fromCorners(int x1, int y1, int x2, int y2) {
    // Corners 3 and 7, in either order, give a width of 5; a span wider than INT32_MAX is cut to
    // it.
    const int64_t w = std::abs(int64_t{x2} - x1) + 1;
    const int64_t h = std::abs(int64_t{y2} - y1) + 1;
    return {std::min(x1, x2), std::min(y1, y2), static_cast<int>(std::min<int64_t>(w, INT32_MAX)),
            static_cast<int>(std::min<int64_t>(h, INT32_MAX))};
}

CellArea clipArea(CellArea area, int width, int firstRow, int lastRow) {
    // In 64 bits, so that no rectangle can overflow.
    const int64_t left = std::max<int64_t>(area.x, 0);
    const int64_t top = std::max<int64_t>(area.y, firstRow);
    const int64_t right = std::min<int64_t>(int64_t{area.x} + area.width, width); // exclusive
    const int64_t bottom = std::min<int64_t>(int64_t{area.y} + area.height, int64_t{lastRow} + 1);
    if (area.empty() || left >= right || top >= bottom) return {};
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
            static_cast<int>(bottom - top)};
}
