#include "canvas/ZoomMap.h"
#include "core/Grytadmin.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

int clampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}

// floor(a / b) for b > 0.
int64_t floorQuotient(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// floor(v) held within +-2^31, where no product below can overflow; NaN is far to the left.
int64_t heldFloor(qreal v) {
    constexpr qreal kFar = 2147483648.0;
    if (!(std::abs(v) < kFar)) return v > 0 ? int64_t{1} << 31 : -(int64_t{1} << 31);
    return static_cast<int64_t>(std::floor(v));
}

} // namespace

QPoint ZoomMap::cellAt(QPointF p) const {
    // The picture's device pixels and the cells over them, as the renderer lays them out:
    // the world's cells 1:1 without zoom, stretched over the control with it.
    const bool stretched = zoomed && pixels.width() > 0 && pixels.height() > 0;
    const QSize span = stretched ? pixels : cells;
    const qreal r = ratio > 0 ? ratio : 1.0;
    const auto cell = [r](qreal v, int spanPixels, int count) {
        const int64_t deviceSpan = std::llround(spanPixels * r);
        if (count <= 0 || deviceSpan <= 0) return clampToInt(heldFloor(v));
        // Device pixel d arrives as d / r: the allowance keeps its rounding from giving d - 1.
        const int64_t d = heldFloor(v * r + 1e-6);
        return clampToInt(floorQuotient(d * count, deviceSpan));
    };
    return {cell(p.x(), span.width(), cells.width()), cell(p.y(), span.height(), cells.height())};
}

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
