#include "canvas/BrushOutline.h"
#include "canvas/Grytcanvas.h"
#include "canvas/RegionTool.h"
#include <QPainter>
#include <QRegion>
#include <algorithm>

BrushOutline::BrushOutline(TGrytCanvas& canvas)
    : canvas(canvas), solid(Qt::black, 0), dashes(Qt::white, 0, Qt::CustomDashLine) {
    dashes.setDashPattern({3, 3});
}

void BrushOutline::track(int x, int y) {
    canvas.transXY(x, y);
    hovering = true;
    hoverX = x;
    hoverY = y;
    refresh();
}

void BrushOutline::leave() {
    hovering = false;
    refresh();
}

void BrushOutline::refresh() {
    const QRect now = hovering ? brushCells(hoverX, hoverY) : QRect();
    if (now == shown) return;
    // Only the outline's own pixels change: the picture inside stays.
    const ZoomMap map = canvas.zoomMap();
    for (const QRect& cells : {shown, now}) {
        if (cells.isEmpty()) continue;
        const QRect px = map.pixelsOf(cells);
        canvas.update(QRegion(px) - QRegion(px.adjusted(1, 1, -1, -1)));
    }
    shown = now;
}

QRect BrushOutline::brushCells(int x, int y) const {
    if (!canvas.getDrawing() || !canvas.insideWorld(x, y)) return {};
    if (canvas.getRegionTool().hidesBrush())
        return {}; // Select and a region in hand paint no brush
    const TGrytCanvas::Brush brush = canvas.brush();
    const CellRect square =
        canvas.getDrawColorMask() == DrawGryt
            // the square a stroke's grain pen fills or clears around (x, y)
            ? canvas.grytSquare(x - brush.size / 2, y - brush.size / 2, brush.colour, brush.size)
            // a stroke's stamps are at least one cell wide
            : canvas.world().stampSquare(x, y, std::max(brush.size, 1));
    if (square.isEmpty()) return {};
    return QRect(QPoint(square.left, square.top), QPoint(square.right, square.bottom));
}

void BrushOutline::draw(QPainter& painter) const {
    if (shown.isEmpty()) return;
    const QRect px = canvas.zoomMap().pixelsOf(shown);
    if (px.isEmpty()) return;
    const QRect border = px.adjusted(0, 0, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(solid);
    painter.drawRect(border);
    painter.setPen(dashes);
    painter.drawRect(border);
}
