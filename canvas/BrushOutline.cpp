#include "canvas/BrushOutline.h"
#include "canvas/DashedFrame.h"
#include "canvas/Grytcanvas.h"
#include "canvas/RegionTool.h"

BrushOutline::BrushOutline(TGrytCanvas& canvas) : canvas(canvas) {}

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
        canvas.update(dashedFrameRing(map.pixelsOf(cells)));
    }
    shown = now;
}

QRect BrushOutline::brushCells(int x, int y) const {
    if (!canvas.getDrawing() || !canvas.insideWorld(x, y)) return {};
    if (canvas.getRegionTool().hidesBrush())
        return {}; // Select and a region in hand paint no brush
    return canvas.brushCells(x, y, canvas.brush());
}

void BrushOutline::draw(QPainter& painter) const {
    if (!shown.isEmpty()) drawDashedFrame(painter, canvas.zoomMap().pixelsOf(shown));
}
