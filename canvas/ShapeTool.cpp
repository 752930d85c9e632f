/*
 * Turns pointer drags into lines and rectangles and presses into fills, each written through
 * host.editCells as one edit. A press records the button, the shape and the start cell; moves
 * carry end and repaint the preview; the release calls apply, which writes the shape and ends the
 * drag. shape holding Freehand means no drag, so resetting it is how apply and cancel end one. The
 * button chosen at the press picks the brush through brushOf for both the preview and the write.
 */
#include "canvas/ShapeTool.h"
#include "canvas/DashedFrame.h"
#include "core/FloodFill.h"
#include "core/Shapes.h"
#include <QPainter>
#include <QRegion>

namespace {

// Other buttons, such as extra side buttons, never start a shape.
bool isDrawingButton(Qt::MouseButton b) {
    return b == Qt::LeftButton || b == Qt::RightButton || b == Qt::MiddleButton;
}

} // namespace

ShapeTool::ShapeTool(ToolHost& host) : host(host) {}

// --- Pointer events -------------------------------------------------------------------------

bool ShapeTool::press(const ToolEvent& e) {
    if (isDragging()) return true; // the first button's shape goes on
    const DrawTool tool = host.getDrawTool();
    if (tool == DrawTool::Select) return false; // the region tool's
    if (tool == DrawTool::Freehand && !e.modifiers.testFlag(Qt::ShiftModifier)) return false;
    if (!isDrawingButton(e.button) || !host.getDrawing()) return false; // the pen ignores it too
    // A press while another button is held starts nothing; with a shape tool chosen the
    // freehand pen must not start either.
    if (e.held != Qt::NoButton) return tool != DrawTool::Freehand;
    button = e.button;
    // Fill writes at once and leaves shape at Freehand, so no drag starts and the release
    // declines.
    if (tool == DrawTool::Fill) {
        const ToolBrush brush = host.brushOf(button);
        host.editCells([&](GrytAdmin& world, int&) {
            return FloodFill().fill(world, e.cell.x(), e.cell.y(), brush.pen);
        });
        return true;
    }
    const QRect before = previewPixels();
    // Shift in Freehand draws a straight line.
    shape = tool == DrawTool::Freehand ? DrawTool::Line : tool;
    start = end = e.cell;
    previewChanged(before);
    return true;
}

bool ShapeTool::move(const ToolEvent& e) {
    if (!isDragging()) return false;
    // Repaints only when the pointer reaches another cell.
    if (e.cell != end) {
        const QRect before = previewPixels();
        end = e.cell;
        previewChanged(before);
    }
    return true;
}

bool ShapeTool::release(const ToolEvent& e) {
    if (!isDragging()) return false;
    // The release cell counts, even if no move reached it.
    end = e.cell;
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

// ends and filled are read before shape is reset, since lineEnds depends on shape; with shape
// reset first, previewPixels is empty afterwards, so previewChanged repaints only the old preview.
void ShapeTool::apply() {
    const QRect before = previewPixels();
    const std::vector<QPoint> ends = lineEnds();
    const bool filled = shape == DrawTool::FilledRectangle;
    shape = DrawTool::Freehand;
    // Drawing switched off during the drag: the shape is dropped, as a freehand stroke stops.
    if (host.getDrawing()) {
        const ToolBrush brush = host.brushOf(button);
        host.editCells([&](GrytAdmin& world, int& placementCounter) {
            if (filled)
                return fillRectangle(world, start.x(), start.y(), end.x(), end.y(), brush.pen);
            CellEdit done;
            // Ends come in pairs: one pair for a line, four for a rectangle.
            for (size_t i = 0; i + 1 < ends.size(); i += 2) {
                const QPoint from = ends[i], to = ends[i + 1];
                // In grain mode each line is drawn by grainLine alone, without the press step.
                if (brush.pen.mask == DrawGryt) {
                    done +=
                        grainLine(world, from.x(), from.y(), to.x(), to.y(), brush.pen, brush.size);
                    continue;
                }
                // Each line as a freehand drag writes it: the press, then one move.
                done += strokeSegment(world, from.x(), from.y(), from.x(), from.y(), brush.pen,
                                      brush.size, placementCounter);
                done += strokeSegment(world, from.x(), from.y(), to.x(), to.y(), brush.pen,
                                      brush.size, placementCounter);
            }
            return done;
        });
    }
    previewChanged(before);
}

// --- Preview --------------------------------------------------------------------------------

std::vector<QPoint> ShapeTool::lineEnds() const {
    // Start (1,1) and end (4,3) give corners (1,1), (4,1), (4,3), (1,3), paired as four sides
    // going round.
    if (shape == DrawTool::Line) return {start, end};
    if (shape != DrawTool::Rectangle) return {};
    const QPoint a = start, b(end.x(), start.y()), c = end, d(start.x(), end.y());
    return {a, b, b, c, c, d, d, a};
}

QRect ShapeTool::filledCells() const {
    const QSize world = host.zoomMap().cells;
    const CellArea area =
        filledRectangleArea(start.x(), start.y(), end.x(), end.y(), world.width(), world.height());
    return QRect(area.x, area.y, area.width, area.height);
}

QRect ShapeTool::pixelsOf(const QRect& cells) const {
    return host.zoomMap().pixelsOf(cells);
}

// The centre pixel of the cell's pixel block, where preview lines start and end.
QPoint ShapeTool::centreOf(QPoint cell) const {
    return pixelsOf(QRect(cell, QSize(1, 1))).center();
}

// Covers the brush's cells at each end and each end's centre pixel, or the filled block, then
// widens by one pixel and clips to the control.
QRect ShapeTool::previewPixels() const {
    if (!isDragging()) return {};
    QRect covered;
    if (shape == DrawTool::FilledRectangle) {
        covered = pixelsOf(filledCells());
    } else {
        const ToolBrush brush = host.brushOf(button);
        for (const QPoint c : lineEnds())
            covered |= pixelsOf(host.brushCells(c, brush)) | QRect(centreOf(c), QSize(1, 1));
    }
    // The lines between cell centres lie within the centres' bounds.
    const ZoomMap map = host.zoomMap();
    return covered.adjusted(-1, -1, 1, 1) & QRect(QPoint(0, 0), map.pixels);
}

void ShapeTool::previewChanged(const QRect& before) {
    const QRect now = previewPixels();
    // The old and new areas are repainted separately rather than as one bounding rectangle.
    if (!before.isEmpty()) host.updatePixels(before);
    if (!now.isEmpty()) host.updatePixels(now);
}

void ShapeTool::paint(QPainter& painter, const QRect&) {
    if (!isDragging()) return;
    painter.save();
    // A filled rectangle previews as its dashed frame only.
    if (shape == DrawTool::FilledRectangle) {
        drawDashedFrame(painter, pixelsOf(filledCells()));
        painter.restore();
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    const std::vector<QPoint> ends = lineEnds();
    const ToolBrush brush = host.brushOf(button);
    // Each pen over the whole shape, so that white dashes lie on top everywhere.
    for (const QPen& p : dashedPens()) {
        painter.setPen(p);
        for (size_t i = 0; i + 1 < ends.size(); i += 2)
            painter.drawLine(centreOf(ends[i]), centreOf(ends[i + 1]));
        for (const QPoint c : ends) {
            const QRect px = pixelsOf(host.brushCells(c, brush));
            // Shrunk by one because a one-pixel pen's rectangle outline reaches one pixel past the
            // right and bottom edges.
            if (!px.isEmpty()) painter.drawRect(px.adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
}
