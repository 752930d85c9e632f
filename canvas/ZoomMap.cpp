#include "canvas/ZoomMap.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

int clampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

} // namespace

QPoint ZoomMap::cellAt(int x, int y) const {
    if (!zoomed || pixels.width() <= 0 || pixels.height() <= 0) return {x, y};
    return {clampToInt(static_cast<int64_t>(cells.width()) * x / pixels.width()),
            clampToInt(static_cast<int64_t>(cells.height()) * y / pixels.height())};
}

QRect ZoomMap::pixelsOf(const QRect& block) const {
    if (!zoomed || cells.width() <= 0 || cells.height() <= 0) return block;
    // The first pixel that cellAt maps to cell c or beyond.
    const auto px = [](int64_t c, int64_t pixelCount, int64_t cellCount) {
        return static_cast<int>((c * pixelCount + cellCount - 1) / cellCount);
    };
    const int x1 = px(block.left(), pixels.width(), cells.width());
    const int y1 = px(block.top(), pixels.height(), cells.height());
    const int x2 = px(block.right() + int64_t{1}, pixels.width(), cells.width());
    const int y2 = px(block.bottom() + int64_t{1}, pixels.height(), cells.height());
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

int ZoomMap::factor() const {
    if (!zoomed || cells.width() <= 0) return 1;
    return std::max(1, pixels.width() / cells.width());
}

int fittingZoom(QSize cells, int zoom) {
    zoom = std::max(zoom, 1);
    while (zoom > 1 && static_cast<int64_t>(cells.width()) * zoom * cells.height() * zoom >
                           GrytAdmin::kMaxCells)
        zoom /= 2;
    return zoom;
}
