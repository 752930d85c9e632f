#include "canvas/ShapeTool.h"
#include "canvas/Grytcanvas.h"
#include "core/FloodFill.h"
#include "core/Shapes.h"
#include <QPainter>
#include <QPen>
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
    return {canvas.getDrawColorMask(), button == Qt::LeftButton ? canvas.getDrawColorIndex() : 0};
}

int ShapeTool::penSize() const {
    return button == Qt::LeftButton ? canvas.getPenWidth() : canvas.getEraserWidth();
}

void ShapeTool::strokeLine(QPoint from, QPoint to) const {
    stroke(from, from); // the press
    stroke(from, to);   // the one move
}

void ShapeTool::stroke(QPoint last, QPoint at) const {
    const CellPen p = pen();
    const int size = penSize();
    if (p.mask == DrawGryt)
        canvas.drawGryt(at.x() - size / 2, at.y() - size / 2, p.colour, size);
    else
        canvas.drawLine(last.x(), last.y(), at.x(), at.y(), p.colour, size, p.mask);
}

// --- Preview --------------------------------------------------------------------------------

std::vector<QPoint> ShapeTool::lineEnds() const {
    if (shape == DrawTool::Line) return {start, end};
    if (shape != DrawTool::Rectangle) return {};
    const QPoint a = start, b(end.x(), start.y()), c = end, d(start.x(), end.y());
    return {a, b, b, c, c, d, d, a};
}

QRect ShapeTool::stampCells(QPoint c) const {
    const int64_t size = penSize();
    const int64_t w = canvas.getInnerWidth();
    const int64_t h = canvas.getInnerHeight();
    if (canvas.getDrawColorMask() == DrawGryt) {
        const int64_t x0 = c.x() - size / 2;
        const int64_t y0 = c.y() - size / 2;
        if (button != Qt::LeftButton) // the eraser's square: size cells a side
            return cellRect(std::max<int64_t>(x0, 0), std::max<int64_t>(y0, 0),
                            std::min(x0 + size - 1, w - 1), std::min(y0 + size - 1, h - 1));
        // The grain pen's: size + 1 cells a side; above the world it starts at row 1.
        return cellRect(std::max<int64_t>(x0, 0), y0 < 0 ? 1 : y0, std::min(x0 + size, w - 1),
                        std::min(y0 + size, h - 1));
    }
    // A stamp: centred, at least one cell, clamped onto columns 0..w-1 and rows 1..h-2.
    const int64_t s = std::max<int64_t>(size, 1);
    const int64_t lastRow = std::max<int64_t>(h - 2, 1);
    return cellRect(std::clamp<int64_t>(c.x() - (s - 1) / 2, 0, w - 1),
                    std::clamp<int64_t>(c.y() - (s - 1) / 2, 1, lastRow),
                    std::clamp<int64_t>(c.x() + s / 2, 0, w - 1),
                    std::clamp<int64_t>(c.y() + s / 2, 1, lastRow));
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
    const int64_t w = canvas.getInnerWidth();
    const int64_t h = canvas.getInnerHeight();
    if (!canvas.getAllowZoom() || w <= 0 || h <= 0) return cells;
    // The first pixel that transXY maps to cell c or beyond.
    const auto px = [](int64_t c, int64_t pixels, int64_t count) {
        return static_cast<int>((c * pixels + count - 1) / count);
    };
    const int x1 = px(cells.left(), canvas.width(), w);
    const int y1 = px(cells.top(), canvas.height(), h);
    const int x2 = px(cells.right() + int64_t{1}, canvas.width(), w);
    const int y2 = px(cells.bottom() + int64_t{1}, canvas.height(), h);
    return QRect(x1, y1, x2 - x1, y2 - y1);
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
    // As the brush outline: black under white dashes shows on any colour.
    QPen dashes(Qt::white, 0, Qt::CustomDashLine);
    dashes.setDashPattern({3, 3});
    const QPen pens[] = {QPen(Qt::black, 0), dashes};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    for (const QPen& p : pens) {
        painter.setPen(p);
        if (shape == DrawTool::FilledRectangle) {
            const QRect px = pixelsOf(filledCells());
            if (!px.isEmpty()) painter.drawRect(px.adjusted(0, 0, -1, -1));
            continue;
        }
        const std::vector<QPoint> ends = lineEnds();
        for (size_t i = 0; i + 1 < ends.size(); i += 2)
            painter.drawLine(centreOf(ends[i]), centreOf(ends[i + 1]));
        for (const QPoint c : ends) {
            const QRect px = pixelsOf(stampCells(c));
            if (!px.isEmpty()) painter.drawRect(px.adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
}
