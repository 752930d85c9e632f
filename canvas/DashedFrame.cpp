/*
 * Draws the frame as solid black under white dashes, both one-pixel cosmetic pens, and gives the
 * ring of pixels it covers.
 */
#include "canvas/DashedFrame.h"
#include <QPainter>

const QPen (&dashedPens())[2] {
    static const QPen pens[2] = {QPen(Qt::black, 0), [] {
                                     QPen dashes(Qt::white, 0, Qt::CustomDashLine);
                                     dashes.setDashPattern({3, 3});
                                     return dashes;
                                 }()};
    return pens;
}

void drawDashedFrame(QPainter& painter, const QRect& pixels) {
    if (pixels.isEmpty()) return;
    // For a QRect, drawRect with a cosmetic pen also covers one pixel past the right and bottom
    // edges, so shrinking by one keeps the frame on the outermost pixels.
    const QRect border = pixels.adjusted(0, 0, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const QPen& pen : dashedPens()) {
        painter.setPen(pen);
        painter.drawRect(border);
    }
}

QRegion dashedFrameRing(const QRect& pixels) {
    // For a block one or two pixels wide the inner rectangle is empty, so the whole block is
    // returned.
    return QRegion(pixels) - QRegion(pixels.adjusted(1, 1, -1, -1));
}
