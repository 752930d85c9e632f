/*
 * Paints a 16 x 16 square with a white outline, centred on a point; moving or wiping it repaints
 * only the old and new squares, so a drag redraws little of the window.
 */
#include "tools/ColorMarker.h"

#include "tools/ToolSupport.h"

#include <QPainter>

TColorMarker::TColorMarker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // With no system background only the marker's square is painted, and the rest of the window
    // shows through.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TColorMarker::showAt(int x, int y, const QColor& color) {
    // The old square must be taken before centre changes, or its stale pixels would stay on
    // screen.
    const QRect old = area();
    centre = QPoint(x, y);
    fill = color;
    shown = true;
    update(old);
    update(area());
}

void TColorMarker::wipe() {
    if (shown) {
        shown = false;
        update(area());
    }
}

void TColorMarker::paintEvent(QPaintEvent*) {
    if (!shown) return;
    QPainter painter(this);
    tools::drawRectangle(painter, centre.x() - 8, centre.y() - 8, centre.x() + 8, centre.y() + 8,
                         Qt::white, fill);
}
