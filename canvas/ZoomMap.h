#pragma once
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

/// How the world's cells lie on the canvas: 1:1 from the control's top left, or, zoomed,
/// stretched over the whole control, where pixel x shows column cells.width * x /
/// pixels.width (rows alike) and a cell covers every pixel that shows it. The pointer finds
/// its cell here, and whatever is drawn over the picture (the brush outline, previews) its
/// pixels. A plain value, made afresh from the canvas when needed.
struct ZoomMap {
    QSize cells;  // the world's size
    QSize pixels; // the control's size
    bool zoomed = false;
    qreal ratio = 1.0; // device pixels per control pixel, as the picture is drawn

    /// The cell that control pixel (x, y) shows. Positions outside the control give cells
    /// outside the world; without zoom, or without a control size, (x, y) is kept.
    QPoint cellAt(int x, int y) const;
    /// The cell under the pointer at control position p, in fractional control pixels as
    /// pointer events give it: the cell the picture shows at the device pixel there, whatever
    /// the zoom and the device pixel ratio. A screen's device pixel d arrives as d / ratio,
    /// which is taken as pixel d, not d - 1. Positions outside give cells outside the world.
    QPoint cellAt(QPointF p) const;
    /// The control pixels that show a block of cells.
    QRect pixelsOf(const QRect& block) const;
    /// Whole control pixels per cell across: 1 without zoom.
    int factor() const;
};

/// The zoom a picture of cells takes when asked for zoom (at least 1): halved while the
/// picture, each cell zoom x zoom pixels, would have more pixels than the largest world has
/// cells. A big world at a high zoom would otherwise make a picture of gigabytes, which would
/// hold the program up for many seconds or end it for want of memory.
int fittingZoom(QSize cells, int zoom);
