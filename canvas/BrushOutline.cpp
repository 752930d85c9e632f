/*
 * Keeps the outlined square in step with the pointer. track and leave record the hover state.
 * refresh asks the host for the brush square and repaints only the frame rings of the old and new
 * squares. draw paints the square last stored.
 */
#include "canvas/BrushOutline.h"
#include "canvas/DashedFrame.h"
#include "canvas/ToolHost.h"
#include <QRegion>
#include <utility>

BrushOutline::BrushOutline(ToolHost& host, std::function<bool()> hidden)
    : host(host), hidden(std::move(hidden)) {}

void BrushOutline::track(QPoint cell) {
    hovering = true;
    hover = cell;
    refresh();
}

void BrushOutline::leave() {
    hovering = false;
    refresh();
}

void BrushOutline::refresh() {
    const QRect now = hovering ? brushCells(hover) : QRect();
    // An unchanged square repaints nothing, so moves within one cell cost no update.
    if (now == shown) return;
    // Only the outline's own pixels change: the picture inside stays.
    const ZoomMap map = host.zoomMap();
    // The old ring is repainted to erase its frame and the new one to draw it, so shown must still
    // hold the old square here.
    for (const QRect& cells : {shown, now}) {
        if (cells.isEmpty()) continue;
        host.updatePixels(dashedFrameRing(map.pixelsOf(cells)));
    }
    shown = now;
}

QRect BrushOutline::brushCells(QPoint cell) const {
    const QRect world(QPoint(0, 0), host.zoomMap().cells);
    if (!host.getDrawing() || !world.contains(cell)) return {};
    if (hidden()) return {}; // Select and a region in hand paint no brush
    return host.brushCells(cell, host.brush());
}

void BrushOutline::draw(QPainter& painter) const {
    if (!shown.isEmpty()) drawDashedFrame(painter, host.zoomMap().pixelsOf(shown));
}
