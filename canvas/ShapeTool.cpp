#include "canvas/ShapeTool.h"
#include "canvas/DashedFrame.h"
#include "canvas/Grytcanvas.h"
#include "core/FloodFill.h"
#include "core/Shapes.h"
#include <QPainter>
#include <algorithm>
#include <cstdint>

namespace {

bool isDrawingButton(Qt::MouseButton b) {
    return b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton;
}

QRect cellRect(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    if (right < left || bottom < top) return {};
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

} // namespace

ShapeTool::ShapeTool(TGrytCanvas& canvas) : canvas(canvas) {}

// --- Pointer events -------------------------------------------------------------------------

bool ShapeTool::mouseDown(Qt::MouseButton b, Qt::KeyboardModifiers shift, int x, int y) {
    const bool othersHeld = held != Qt::NoButton;
    if (isDrawingButton(b)) held |= b;
    if (isDragging()) return true;              // the first button's shape goes on
    if (tool == DrawTool::Select) return false; // the region tool's
    if (tool == DrawTool::Freehand && !shift.testFlag(Qt::ShiftModifier)) return false;
    if (!isDrawingButton(b) || !canvas.getDrawing()) return false; // the canvas ignores it too
    // A press while another button is held starts nothing; with a shape tool chosen the
    // freehand pen must not start either.
    if (othersHeld) return tool != DrawTool::Freehand;
    canvas.transXY(x, y);
    button = b;
    if (tool == DrawTool::Fill) {
        const CellPen fillPen = pen();
        canvas.editCells([&](GrytAdmin& world, int& placementCounter) {
            return FloodFill().fill(world, x, y, fillPen, placementCounter);
        });
        return true;
    }
    const QRect before = previewPixels();
    shape = tool == DrawTool::Freehand ? DrawTool::Line : tool;
    start = end = QPoint(x, y);
    previewChanged(before);
    return true;
}

bool ShapeTool::mouseMove(Qt::KeyboardModifiers, int x, int y) {
    if (!isDragging()) return false;
    canvas.transXY(x, y);
    if (QPoint(x, y) != end) {
        const QRect before = previewPixels();
        end = QPoint(x, y);
        previewChanged(before);
    }
    return true;
}

bool ShapeTool::mouseUp(Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    held &= ~Qt::MouseButtons(b);
    if (!isDragging()) return false;
    canvas.transXY(x, y);
    end = QPoint(x, y);
    apply(); // any button ends the drag, as it ends a freehand one
    return true;
}

bool ShapeTool::cancel() {
    if (!isDragging()) return false;
    const QRect before = previewPixels();
    shape = DrawTool::Freehand;
    previewChanged(before);
    return true;
}

void ShapeTool::apply() {
    const QRect before = previewPixels();
    const std::vector<QPoint> ends = lineEnds();
    const bool filled = shape == DrawTool::FilledRectangle;
    shape = DrawTool::Freehand;
    // Drawing switched off during the drag: the shape is dropped, as a freehand stroke stops.
    if (canvas.getDrawing()) {
        if (filled) {
            const CellPen fillPen = pen();
            canvas.editCells([&](GrytAdmin& world, int& placementCounter) {
                return fillRectangle(world, start.x(), start.y(), end.x(), end.y(), fillPen,
                                     placementCounter);
            });
        } else {
            // Through the freehand pen's own operations, so that a line is a freehand stroke.
            canvas.editCells([&](GrytAdmin&, int&) {
                for (size_t i = 0; i + 1 < ends.size(); i += 2)
                    strokeLine(ends[i], ends[i + 1]);
                return CellEdit{};
            });
        }
    }
    previewChanged(before);
}

// --- Drawing as the freehand pen ------------------------------------------------------------

CellPen ShapeTool::pen() const {
    return {canvas.getDrawColorMask(), canvas.brushOf(button).colour};
}

void ShapeTool::strokeLine(QPoint from, QPoint to) const {
    const TGrytCanvas::Brush brush = canvas.brushOf(button);
    canvas.stroke(from, from, brush); // the press
    canvas.stroke(from, to, brush);   // the one move
}

// --- Preview --------------------------------------------------------------------------------

std::vector<QPoint> ShapeTool::lineEnds() const {
    if (shape == DrawTool::Line) return {start, end};
    if (shape != DrawTool::Rectangle) return {};
    const QPoint a = start, b(end.x(), start.y()), c = end, d(start.x(), end.y());
    return {a, b, b, c, c, d, d, a};
}

QRect ShapeTool::stampCells(QPoint c) const {
    return canvas.brushCells(c.x(), c.y(), canvas.brushOf(button));
}

QRect ShapeTool::filledCells() const {
    const int w = canvas.getInnerWidth();
    const int h = canvas.getInnerHeight();
    return cellRect(std::max(std::min(start.x(), end.x()), 0),
                    std::max(std::min(start.y(), end.y()), 1),
                    std::min(std::max(start.x(), end.x()), w - 1),
                    std::min(std::max(start.y(), end.y()), h - 2));
}

QRect ShapeTool::pixelsOf(const QRect& cells) const {
    return canvas.zoomMap().pixelsOf(cells);
}

QPoint ShapeTool::centreOf(QPoint cell) const {
    return pixelsOf(QRect(cell, QSize(1, 1))).center();
}

QRect ShapeTool::previewPixels() const {
    if (!isDragging()) return {};
    QRect covered;
    if (shape == DrawTool::FilledRectangle) {
        covered = pixelsOf(filledCells());
    } else {
        for (const QPoint c : lineEnds())
            covered |= pixelsOf(stampCells(c)) | QRect(centreOf(c), QSize(1, 1));
    }
    // The lines between cell centres lie within the centres' bounds.
    return covered.adjusted(-1, -1, 1, 1) & canvas.rect();
}

void ShapeTool::previewChanged(const QRect& before) {
    const QRect now = previewPixels();
    if (!before.isEmpty()) canvas.update(before);
    if (!now.isEmpty()) canvas.update(now);
}

void ShapeTool::paint(QPainter& painter) const {
    if (!isDragging()) return;
    painter.save();
    if (shape == DrawTool::FilledRectangle) {
        drawDashedFrame(painter, pixelsOf(filledCells()));
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const std::vector<QPoint> ends = lineEnds();
    // Each pen over the whole shape, so that white dashes lie on top everywhere.
    for (const QPen& p : dashedPens()) {
        painter.setPen(p);
        for (size_t i = 0; i + 1 < ends.size(); i += 2)
            painter.drawLine(centreOf(ends[i]), centreOf(ends[i + 1]));
        for (const QPoint c : ends) {
            const QRect px = pixelsOf(stampCells(c));
            if (!px.isEmpty()) painter.drawRect(px.adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
}
