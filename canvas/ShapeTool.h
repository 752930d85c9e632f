#pragma once
#include "canvas/CanvasTool.h"
#include "canvas/ToolHost.h"
#include <QPoint>
#include <QRect>
#include <vector>

/// The pointer tools beside the freehand pen: straight lines, rectangle outlines, filled
/// rectangles and fills, each one edit that Undo takes back whole.
///
/// With Freehand chosen and Shift not held at the press it declines everything, so the classic
/// drawing stays as it is. It takes, while drawing is on:
/// - a press of the left, right or middle button with Line, Rectangle or Filled rectangle, or
///   with Shift held in Freehand (a line), when no other button is held on the canvas: a shape
///   drag starts at that cell. Moves carry its far end and the preview along; other presses
///   are swallowed, the first button's tool staying; the first release applies the shape with
///   its far end at the release cell. cancel() (Escape) drops the drag: nothing changes.
/// - a press with Fill: the region under the pointer is filled at once (see FloodFill).
/// The left button paints the drawing tool's choice, the right and middle ones erase in the
/// same mode, with the pen's and the eraser's sizes read when the shape is applied.
///
/// What a shape writes:
/// - Line from A to B: exactly what a freehand drag pressed at A, moved to B in one move and
///   released there writes (strokeSegment); in grain mode, the grain pen's square at every
///   cell of the line (grainLine), as the freehand grain pen leaves grains only where the
///   pointer is.
/// - Rectangle: its four sides as four such lines, corner to corner around it.
/// - Filled rectangle: fillRectangle between the two corners.
/// Grains of the shapes and fills take the second shade by their cell's position, so blocks
/// of them show no stripes; the freehand pen's counter runs on untouched.
class ShapeTool : public CanvasTool {
  public:
    explicit ShapeTool(ToolHost& host);

    bool press(const ToolEvent& event) override;
    bool move(const ToolEvent& event) override;
    bool release(const ToolEvent& event) override;
    void paint(QPainter& painter, const QRect& exposed) override;
    /// Drops the shape drag in progress, with its preview; false when there was none.
    bool cancel() override;
    bool hidesBrush() const override { return false; }
    bool holdsPointer() const override { return isDragging(); }

    bool isDragging() const { return shape != DrawTool::Freehand; }

  private:
    /// The ends of the lines that make the shape in progress (two per line).
    std::vector<QPoint> lineEnds() const;
    /// The rectangle of cells a filled rectangle writes.
    QRect filledCells() const;
    /// Control pixels covered by a rectangle of cells, and the centre of a cell.
    QRect pixelsOf(const QRect& cells) const;
    QPoint centreOf(QPoint cell) const;
    /// The control pixels the preview covers; empty without one.
    QRect previewPixels() const;
    /// Repaints what the preview covered and now covers.
    void previewChanged(const QRect& before);
    void apply();

    ToolHost& host;
    DrawTool shape = DrawTool::Freehand;   // the shape drag in progress; Freehand: none
    Qt::MouseButton button = Qt::NoButton; // the button that started it
    QPoint start;                          // its cells: where it was pressed
    QPoint end;                            // and where the pointer is now
};
